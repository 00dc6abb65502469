#pragma once
// The four HUD pictures of the main window with their line controls: Picture2 (sun) and
// Picture3 (moon) of the first place, Picture5 (sun) and Picture6 (moon) of the second.
#include <array>

#include "platform/hud_picture.h"

namespace bq {

struct HudPictureSet {
  HudPicture* picture2 = nullptr;
  HudPicture* picture3 = nullptr;
  HudPicture* picture5 = nullptr;
  HudPicture* picture6 = nullptr;
  std::array<HudLine*, 10> lines{};  // Line1 .. Line10 at 0 .. 9
};

// Makes the pictures as children of `parent` (which places and shows them), with Line1 red
// and Line2 blue in Picture2; Line3 red, Line4 blue and Line9 cyan in Picture3; Line6 red and
// Line5 blue in Picture5; Line8 red, Line7 blue and Line10 cyan in Picture6.
HudPictureSet CreateHudPictures(QWidget* parent);

}  // namespace bq
