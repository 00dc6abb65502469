#pragma once
// Loading a script file into the script buffer, to be played or, in add mode, to be the start
// of a new recording; and the File menu's Open Script and Add to a Script.
#include <cstdint>
#include <string>

namespace bq {

// Loads `path` (first line exactly the signature; the other lines trimmed into the buffer).
// Returns the retry flag: -1 when the file is not a script file and the user asked to try
// again, else 0. A file that cannot be read is reported ("... in procedure LoadScriptFile of
// Module RUF") and ends add mode.
std::int16_t LoadScriptFile(const std::string& path);

// File > Open Script: the open dialog, then the file to the top of the recent files and
// loaded; the dialog again when the user asked to try again. Cancel ends it silently.
void openScript();
// File > Add to a Script: the same in add mode.
void addToScript();

}  // namespace bq
