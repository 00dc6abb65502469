#pragma once
// The drag of a sky pane with the mouse: element 0 for the first place, 1 for the second.
#include <array>
#include <cstdint>

namespace bq {

struct MouseDragState {
  std::array<std::int16_t, 2> dragActive{};  // -1 while that place's pane is dragged; one at most
  std::array<std::int32_t, 2> dragLastX{}, dragLastY{};  // twips, at the drag's last event
  // The fractions of a degree that whole-degree views have not taken up yet, so that a slow
  // drag still turns the view.
  std::array<double, 2> azimuthCarry{}, altitudeCarry{};
};

}  // namespace bq
