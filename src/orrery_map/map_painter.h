#pragma once
// Painting on the world map's canvas (twips, the map picture as its background): the place
// mark with its lines, and the day/night terminator with the night side shaded and the
// sub-solar point marked.
namespace bq {

class TwipsCanvas;

// RenewLines's drawing: a circle of 50 twips about (x, y) in palette colour 12 with a solid
// pen 2 pixels wide, then dotted lines 1 pixel wide in colour 3: the line of latitude across
// the window and the line of longitude down to y = 5800, each when asked for.
void PaintPlaceMark(TwipsCanvas& map, double x, double y, bool latitudeLine, bool longitudeLine);

// DrawTerminator's drawing for the Sun's hour angle at the first place, its declination and
// the first place's longitude (degrees): clears the drawings, draws the boundary and a frame
// outside the map in light grey (palette 7) with the canvas's line width, darkens the night
// side (each pixel to a third of its brightness, hue kept, filled up to the boundary from
// three seeds) and marks the sub-solar point with a yellow disc outlined in green. The place
// mark is not drawn.
void PaintTerminator(TwipsCanvas& map, double hourAngle, double declination,
                     double placeLongitude);

}  // namespace bq
