#pragma once
// Each place's rise, set and transit times of sun and moon on its path date.
#include "common/astro_constants.h"

namespace bq {

// Local clock hours (standard time of the place's zone, 0 to 24) on the place's path date;
// kNoEvent (-9999) when the event was not found that day or not searched in the last run.
struct DailyEvents {
  double sunrise = kNoEvent;
  double sunset = kNoEvent;
  double sunTransit = kNoEvent;
  double moonrise = kNoEvent;
  double moonset = kNoEvent;
  double moonTransit = kNoEvent;
};

}  // namespace bq
