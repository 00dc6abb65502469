#pragma once
// Restoring the saved state: at start-up (mode 0) and after a played script (mode 1).
#include <cstdint>

#include "dialogs/display_applier.h"

namespace bq {

// Reads the orientation file (at start-up over the built-in instant, places and views, which
// stay where a damaged field ended the reading; without a file those alone), then
// section "Options" of the store and "Automatic Updates", then sets the clock step, the
// search criteria in force, the clock timer's interval, and the place list with the places'
// names (a place not from the list takes the name kept beside its coordinates, KeptPlaceName).
// Mode 0 (start-up) also raises the splash window; a later reading also renews the places'
// season days. A damaged value keeps its default and reading goes on: values out of range are
// reported once; missing values are reported once (except at start-up) and the section is
// then written whole.
void ReadSavedPreferences(std::int16_t mode, DisplayApplier& window);

}  // namespace bq
