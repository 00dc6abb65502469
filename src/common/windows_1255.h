#pragma once
// The single-byte Hebrew code page Windows-1255, in which older versions wrote their text
// files. Every byte is one character: bytes below 128 are ASCII, the bytes above are the code
// page's characters. Of the bytes it leaves undefined, those from 80 to 9F are the control
// characters of the same number (U+0081 ...) and the others (CA, D9 to DF, FB, FC and FF) the
// private-use characters U+F700 plus the byte, so that every file read in this code page is
// written back byte for byte.
#include <optional>
#include <string>
#include <string_view>

namespace bq {

// `bytes` read as Windows-1255, in UTF-8.
std::string Windows1255ToUtf8(std::string_view bytes);

// The UTF-8 `text` in Windows-1255; nothing when `text` is not valid UTF-8 or holds a character
// that has no byte there.
std::optional<std::string> Utf8ToWindows1255(std::string_view text);

}  // namespace bq
