#pragma once
// The seasonal horizon models: how far below the astronomical horizon a place's height puts
// the horizon of its sunrises and sunsets.

namespace bq {

// The zenith distance of the horizon in radians for place `placeIndex` (0 first, 1 second)
// on day `dayOfYear` of the year: pi/2 (as 1.570796326794895) plus the model's value at the
// place's height, in milliradians, divided by 1000. Inside the place's season (strictly
// between its season days) the summer model applies, else the winter one; a height of 0 or
// below contributes no height terms, only the model's shift.
double HorizonZenithDistance(int placeIndex, int dayOfYear);

}  // namespace bq
