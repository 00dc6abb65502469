#pragma once
// The 39 buttons of the main toolbar Toolbar1, numbered from 1 as the toolbar states are: each
// button's key, tool tip and action. Buttons 5, 15, 18, 22, 25 and 35 are separators; button
// 11 is the place of the zoom box.
#include <array>
#include <string_view>

namespace bq {

inline constexpr int kToolbarButtonCount = 39;
inline constexpr int kZoomButton = 11;

enum class ButtonAction {
  Separator,
  None,          // re-applies the pressed states and nothing else
  ToggleWindow,  // opens or closes `target` with the button's state
  Command,       // runs the registered handler `target`
  Grids,         // flips both places' grids
  Orbits,        // flips the daily paths
  Search,        // shows the search window
  PlayScript,    // plays, resumes or stops a script
};

struct ToolbarButtonSpec {
  std::string_view key;
  std::string_view tooltip;  // empty: none
  ButtonAction action;
  std::string_view target;  // the registered window or command the button needs; empty: none
};

// Button i is element i - 1.
extern const std::array<ToolbarButtonSpec, kToolbarButtonCount> kToolbarButtons;

// The button with that key (compared case-sensitively), 0 when there is none.
int ToolbarButtonIndex(std::string_view key);

}  // namespace bq
