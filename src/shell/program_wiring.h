#pragma once
// Connects the program's parts once, before the main window loads: the shell's start-up
// hooks to the settings, constellation, place-list and daily-path procedures, the dialogs'
// services to the main window, and the registry's tool windows (time and date, add/subtract
// time, time lapse, places, viewing orientation, preferences), pane commands and the update
// check, and the rule that lifts the windows the user brings forward above the windows kept on
// top. Each hook looks the main window up when it runs, so it always reaches the one in
// force.
namespace bq {

void WireProgram();

}  // namespace bq
