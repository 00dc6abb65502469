#pragma once
// The world map picture behind the map window's drawings: equirectangular, 778 by 390 pixels
// (180° W at the left, 90° N at the top), without the terminator's light grey.
#include <QImage>

namespace bq {

// The picture, loaded once; a null image when the program carries none.
const QImage& WorldMapPicture();

}  // namespace bq
