#pragma once
// The colour of a pane's sky by the sun's altitude, and the darkened sky of a solar eclipse.
#include <QColor>
#include <optional>

namespace bq {

// Sky colour for the sun's and moon's apparent altitudes and azimuths (degrees). Empty below
// a sun altitude of -16.1 (the black canvas stays). From -1 up, when sun and moon lie within
// 0.1 degree of each other in altitude and in azimuth (azimuths compared the short way
// across north), the eclipse sky: (0, 0, 255) within 0.012 degree in both, else (0, 192, 192).
std::optional<QColor> SkyColour(double sunAltitude, double moonAltitude, double sunAzimuth,
                                double moonAzimuth);

}  // namespace bq
