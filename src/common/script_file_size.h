#pragma once
// How large a script file may be, and how large the script in the buffer will be once saved.
// The loader reads no larger file, and a recording ends before its saved file would be larger,
// so the program always opens the scripts it records.
#include <cstdint>
#include <string_view>

namespace bq {

// The first line of every script file.
inline constexpr std::string_view kScriptSignature = "BrellQuarnet Script File";

// The largest script file: some 5 days of time lapse recorded at one tick a second, or 6 hours
// at 50 ms; small enough that a script of this size loads and starts playing without holding
// the window up for more than a moment.
inline constexpr std::uintmax_t kMaxScriptBytes = 16 * 1024 * 1024;

// The size of a script file as the save writes it: every line ended by CR LF, the text in
// UTF-8, or in Windows-1255 for a script read in that code page while every line fits it and
// the file's bytes there are not valid UTF-8 (else UTF-8, as EncodeText decides). Adding a line
// costs in proportion to its length, never to the lines before it.
class SavedScriptSize {
 public:
  // The size of a file that holds only the signature.
  SavedScriptSize();

  // Counts one more line.
  void addLine(std::string_view line);

  // The file's bytes, saved in Windows-1255 where `readInWindows1255` and the lines allow it.
  std::uintmax_t bytes(bool readInWindows1255) const;

 private:
  std::uintmax_t utf8Bytes_ = 0;
  std::uintmax_t codePageBytes_ = 0;  // while every line fits Windows-1255
  bool fitsCodePage_ = true;
  bool codePageBytesAreUtf8_ = true;  // every line's Windows-1255 bytes are valid UTF-8
};

}  // namespace bq
