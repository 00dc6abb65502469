#pragma once
// The viewing-orientation window BrellViewOrientfm and the preferences window
// brellPreferencesfm in the program: their services on the main window and the registry's
// entries.
namespace bq {

// Fills displayDialogHooks() and registers "BrellViewOrientfm" and "brellPreferencesfm".
void WireDisplayDialogs();

}  // namespace bq
