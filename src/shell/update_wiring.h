#pragma once
// Connects the update service: start-up's update check hook and the update window's entry in
// the window registry, whose unloading (the splash's OK button) aborts the check, and the
// splash hooks of the update windows.
namespace bq {

void WireUpdateService();

}  // namespace bq
