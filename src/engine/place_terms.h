#pragma once
// The terms of an observer's place that do not change with the instant, kept for the last
// place asked about: the daily paths and the display ask for the same place thousands of
// times in a row.
#include "engine/multiple_angles.h"

namespace bq {

struct PlaceTerms {
  double rhoSinPhi = 0, rhoCosPhi = 0;  // Earth radii, ObserverGeocentricRho
  SinCos latitude;                      // of the geodetic latitude
};

// The terms for latitude `latitudeDeg` (degrees) and height `heightM` (metres), the same
// bits as computing them afresh. The reference holds until the next call.
const PlaceTerms& TermsOfPlace(double latitudeDeg, double heightM);

}  // namespace bq
