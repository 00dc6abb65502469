/*
 * Builds the four HUD pictures under one parent and gives each its numbered line controls in fixed
 * colours, collecting every line in one array by number.
 */
#include "platform/hud_pictures.h"

namespace bq {

HudPictureSet CreateHudPictures(QWidget* parent) {
  const QColor red(255, 0, 0), blue(0, 0, 255), cyan(0, 255, 255);
  HudPictureSet set;
  set.firstSunHud = new HudPicture("firstSunHud", HudIcon::Sun, parent);
  set.firstMoonHud = new HudPicture("firstMoonHud", HudIcon::HalfMoon, parent);
  set.secondSunHud = new HudPicture("secondSunHud", HudIcon::Sun, parent);
  set.secondMoonHud = new HudPicture("secondMoonHud", HudIcon::HalfMoon, parent);
  // Numbers are not in picture order, but each of 1 to 10 appears exactly once, so every slot of
  // the array is filled.
  const struct { int number; HudPicture* picture; QColor colour; } lines[] = {
      {1, set.firstSunHud, red},  {2, set.firstSunHud, blue},  {3, set.firstMoonHud, red},
      {4, set.firstMoonHud, blue}, {9, set.firstMoonHud, cyan},  {6, set.secondSunHud, red},
      {5, set.secondSunHud, blue}, {8, set.secondMoonHud, red},   {7, set.secondMoonHud, blue},
      {10, set.secondMoonHud, cyan},
  };
  for (const auto& line : lines) {
    set.lines[line.number - 1] =
        line.picture->addLine(QString("hudLine%1").arg(line.number), line.colour);
  }
  return set;
}

}  // namespace bq
