#pragma once
// The tilt of the moon's lit limb on the canvas.
#include "sky/panel_frame.h"

namespace bq {

// Tilt of the crescent in radians (it may exceed 2 pi), counter-clockwise from the canvas's
// +x axis with y taken upwards: the direction, in the moon's own frame turned onto the
// canvas, on which the lit limb lies. From the moon's motion across the frame over the next
// 15 minutes (present and later azimuth and altitude, degrees) and the direction of the sun
// seen from the moon (sun's and moon's azimuth and altitude, degrees); where the two differ
// by 90 to 270 degrees a fixed table picks the tilt from the motion. Both moon points are
// mapped by the frame's X, so a moon passing north within the 15 minutes moves the short way.
double CrescentTilt(const PanelFrame& frame, double sunAzimuth, double sunAltitude,
                    double moonAzimuth, double moonAltitude, double laterMoonAzimuth,
                    double laterMoonAltitude);

}  // namespace bq
