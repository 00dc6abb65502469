#include "orrery_map/map_picture.h"

// The resource must be registered from the global namespace, once, before the first use;
// a static library gives the linker no reason to keep its initializer otherwise.
static void InitMapResources() { Q_INIT_RESOURCE(images); }

namespace bq {

const QImage& WorldMapPicture() {
  static const QImage picture = [] {
    InitMapResources();
    return QImage(":/images/world_map.png").convertToFormat(QImage::Format_RGB32);
  }();
  return picture;
}

}  // namespace bq
