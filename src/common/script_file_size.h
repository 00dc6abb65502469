#pragma once
// How large a script file may be. The loader reads no larger file, and a recording ends before
// its saved file would be larger, so the program always opens the scripts it records.
#include <cstdint>
#include <string_view>

namespace bq {

// The first line of every script file.
inline constexpr std::string_view kScriptSignature = "BrellQuarnet Script File";

// The largest script file: some 5 days of time lapse recorded at one tick a second, or 6 hours
// at 50 ms; small enough that a script of this size loads and starts playing without holding
// the window up for more than a moment.
inline constexpr std::uintmax_t kMaxScriptBytes = 16 * 1024 * 1024;

// The bytes that `line` takes in a saved script file: its UTF-8 bytes and the CR LF after it.
// A script saved in Windows-1255 takes one byte a character, never more than in UTF-8.
constexpr std::uintmax_t SavedLineBytes(std::string_view line) { return line.size() + 2; }

}  // namespace bq
