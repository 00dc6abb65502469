#pragma once
// The search window SearchWindow in the program: its controller for the whole run, its
// services on the main window and the time and date window, the recompute cycle's stop
// hooks, and the registry's entry "BrellSearchfm".
namespace bq {

class SearchController;

// The program's search controller.
SearchController& searchController();

// Makes the controller afresh with its services, fills the cycle's search hooks and the
// time and date window's search stop, and registers "BrellSearchfm". Runs from WireProgram, after the time and date
// window is wired.
void WireSearch();

}  // namespace bq
