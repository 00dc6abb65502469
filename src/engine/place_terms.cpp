#include "engine/place_terms.h"

#include <bit>
#include <cstdint>

#include "common/angles.h"
#include "common/astro_constants.h"

namespace bq {
namespace {

// Bit for bit, so that -0 and 0, or two NaNs, are never taken for each other.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct KeptPlace {
  bool valid = false;
  double latitudeDeg = 0, heightM = 0;
  PlaceTerms terms;
};

}  // namespace

const PlaceTerms& TermsOfPlace(double latitudeDeg, double heightM) {
  thread_local KeptPlace kept;
  if (!kept.valid || !SameBits(kept.latitudeDeg, latitudeDeg) || !SameBits(kept.heightM, heightM)) {
    ObserverGeocentricRho(latitudeDeg, heightM, kept.terms.rhoSinPhi, kept.terms.rhoCosPhi);
    kept.terms.latitude = SinCosOf(latitudeDeg * kDeg);
    kept.latitudeDeg = latitudeDeg;
    kept.heightM = heightM;
    kept.valid = true;
  }
  return kept.terms;
}

}  // namespace bq
