#pragma once
// The four HUD pictures of the main window with their line controls: the sun and moon HUDs
// of the first place and of the second.
#include <array>

#include "platform/hud_picture.h"

namespace bq {

struct HudPictureSet {
  HudPicture* firstSunHud = nullptr;
  HudPicture* firstMoonHud = nullptr;
  HudPicture* secondSunHud = nullptr;
  HudPicture* secondMoonHud = nullptr;
  std::array<HudLine*, 10> lines{};  // lines 1 to 10 at 0 .. 9
};

// Makes the pictures as children of `parent` (which places and shows them), with lines 1 red
// and 2 blue in the first sun HUD; 3 red, 4 blue and 9 cyan in the first moon HUD; 6 red and
// 5 blue in the second sun HUD; 8 red, 7 blue and 10 cyan in the second moon HUD.
HudPictureSet CreateHudPictures(QWidget* parent);

}  // namespace bq
