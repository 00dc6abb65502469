#pragma once
// The classic 16-colour palette by which the drawing code names its colours.
#include <QColor>

namespace bq {

// Entry 0 to 15: black, dark blue, green, dark cyan, dark red, purple, olive, light grey,
// grey, blue, light green, light cyan, red, light magenta, yellow, white. Any other index
// gives black.
QColor PaletteColour(int index);

}  // namespace bq
