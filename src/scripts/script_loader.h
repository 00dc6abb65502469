#pragma once
// Loading a script file into the script buffer, to be played or, in add mode, to be the start
// of a new recording; and the File menu's Open Script and Add to a Script.
#include <cstdint>
#include <string>

namespace bq {

// Loads `path` (first line exactly the signature; the other lines trimmed into the buffer).
// Returns the retry flag: -1 when the file is not a script file and the user asked to try
// again, else 0. A file that cannot be read is reported ("... in procedure LoadScriptFile of
// Module RUF") and ends add mode; so is, in add mode, a script that saved again with the lines
// that end a recording would pass the script size limit, and the buffer then keeps the script
// loaded before.
std::int16_t LoadScriptFile(const std::string& path);

// The same load, saying how it went: loaded, not a script file and the user asked to try
// again, or not loaded (not a script and no retry wanted, or a read error already reported).
enum class LoadOutcome { Loaded, TryAgain, NotLoaded };
LoadOutcome LoadScript(const std::string& path);

inline constexpr const char* kEndRecordingQuestion =
    "A script is being recorded.\nEnd the recording before loading another script?";

// Before a script is loaded while a recording runs: asks to end the recording; Yes ends it
// through the normal stop (with its offer to save) and returns true, No keeps recording and
// returns false. True at once when nothing is recorded.
bool RecordingEndedForLoad();

// File > Open Script: the open dialog, then the file to the top of the recent files and
// loaded; the dialog again when the user asked to try again. Cancel ends it silently. While
// a recording runs it asks first (RecordingEndedForLoad).
void openScript();
// File > Add to a Script: the same in add mode; Cancel, or No or Cancel to "Try again?",
// withdraws add mode.
void addToScript();

}  // namespace bq
