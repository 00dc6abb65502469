/*
 * One GpsHooks for the whole program, built at first use.
 */
#include "gps/gps_hooks.h"

namespace bq {

GpsHooks& gpsHooks() {
  static GpsHooks hooks;
  return hooks;
}

}  // namespace bq
