/*
 * One shared set of hooks, created on first use, returned by reference.
 */
#include "orrery_map/orrery_map_services.h"

namespace bq {

OrreryMapServices& orreryMapServices() {
  static OrreryMapServices services;
  return services;
}

}  // namespace bq
