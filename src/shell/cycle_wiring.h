#pragma once
// Connects the recompute-and-show cycle to the main window: its canvas, HUD controls, status
// bars and the clock timer, and makes it the program's one way to recompute.
namespace bq {
void WireCycle();
}  // namespace bq
