#pragma once
// The viewing-orientation window ViewOrientationWindow and the preferences window
// PreferencesWindow in the program: their services on the main window and the registry's
// entries.
namespace bq {

// Fills displayDialogHooks() and registers "BrellViewOrientfm" and "brellPreferencesfm".
void WireDisplayDialogs();

}  // namespace bq
