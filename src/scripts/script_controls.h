#pragma once
// The main window's script controls as the script commands set them: toolbar buttons by
// number (36 play, 37 pause, 38 stop, 39 record), menu items by name, and the pressed states
// of toolbarStates. Without a main window the enabling does nothing.
#include <cstdint>
#include <initializer_list>

namespace bq {

std::int16_t& ToolbarState(int button);
void EnableButtons(std::initializer_list<int> buttons, bool enabled);
void EnableItems(std::initializer_list<const char*> items, bool enabled);

// The recording is off and nothing plays: the record, pause and play states 0, the stop, play
// and pause buttons and Scripts > Run, Pause and Stop disabled, File > Edit Script enabled.
void ResetScriptControls();

}  // namespace bq
