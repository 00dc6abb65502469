#include "platform/hud_pictures.h"

namespace bq {

HudPictureSet CreateHudPictures(QWidget* parent) {
  const QColor red(255, 0, 0), blue(0, 0, 255), cyan(0, 255, 255);
  HudPictureSet set;
  set.picture2 = new HudPicture("Picture2", HudIcon::Sun, parent);
  set.picture3 = new HudPicture("Picture3", HudIcon::HalfMoon, parent);
  set.picture5 = new HudPicture("Picture5", HudIcon::Sun, parent);
  set.picture6 = new HudPicture("Picture6", HudIcon::HalfMoon, parent);
  const struct { int number; HudPicture* picture; QColor colour; } lines[] = {
      {1, set.picture2, red},  {2, set.picture2, blue},  {3, set.picture3, red},
      {4, set.picture3, blue}, {9, set.picture3, cyan},  {6, set.picture5, red},
      {5, set.picture5, blue}, {8, set.picture6, red},   {7, set.picture6, blue},
      {10, set.picture6, cyan},
  };
  for (const auto& line : lines) {
    set.lines[line.number - 1] =
        line.picture->addLine(QString("Line%1").arg(line.number), line.colour);
  }
  return set;
}

}  // namespace bq
