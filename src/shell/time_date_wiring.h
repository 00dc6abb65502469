#pragma once
// The time and date window TimeDateWindow and the add/subtract-time dialog AddTimeWindow in
// the program: their controller for the whole run, its services, and the registry's entries.
namespace bq {

class TimeDateController;

// The program's time and date controller. Its showInstant(date, time) is the
// one way the searches, the script player and the result lists move the displayed instant
// (the window is loaded hidden when it is not loaded).
TimeDateController& timeDate();

// For the recompute-and-show cycle: while the time and date window is loaded, its date and
// time pickers take the displayed instant; otherwise nothing (no hidden load).
void ShowInstantInTimeDatePickers();

// Makes the program's controller afresh with its services, registers "BrellTimedatefm" and
// "brellAddTimefm", and has the daily-path scan refresh the rise-and-set list. Runs from
// WireProgram, before the main window exists (the old controller's windows are gone).
void WireTimeDateWindows();

}  // namespace bq
