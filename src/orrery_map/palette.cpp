/*
 * Maps a colour index from the drawing code to a QColor through a fixed table of sixteen RGB
 * triplets, so drawings name colours by number rather than by value.
 */
#include "orrery_map/palette.h"

#include <array>

namespace bq {

// Looks the index up directly in the table; indexes 0 to 15 select an entry.
QColor PaletteColour(int index) {
  // Sixteen red, green, blue triplets, each component 0 to 255, in index order; the order is what
  // callers' numbers depend on.
  static constexpr std::array<std::array<int, 3>, 16> kEntries{{{0, 0, 0},
                                                                {0, 0, 128},
                                                                {0, 128, 0},
                                                                {0, 128, 128},
                                                                {128, 0, 0},
                                                                {128, 0, 128},
                                                                {128, 128, 0},
                                                                {192, 192, 192},
                                                                {128, 128, 128},
                                                                {0, 0, 255},
                                                                {0, 255, 0},
                                                                {0, 255, 255},
                                                                {255, 0, 0},
                                                                {255, 0, 255},
                                                                {255, 255, 0},
                                                                {255, 255, 255}}};
  // Negative or too large indexes, such as -1 or 16, fall back to black instead of reading past
  // the table.
  if (index < 0 || index >= int(kEntries.size())) return Qt::black;
  const auto& [r, g, b] = kEntries[std::size_t(index)];
  return QColor(r, g, b);
}

}  // namespace bq
