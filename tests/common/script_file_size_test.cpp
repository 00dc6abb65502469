// The size of a saved script, counted line by line in the encoding its save will use.
#include "common/script_file_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bq {
namespace {

// "שלום": four Hebrew letters, 8 bytes in UTF-8, 4 in Windows-1255 (F9 EC E5 ED, which are
// not UTF-8).
const std::string kShalom = "\u05E9\u05DC\u05D5\u05DD";
// A hataf patah and a copyright sign: 4 bytes in UTF-8; in Windows-1255 C2 A9, which read as
// UTF-8 would be "©" alone, so a file of such lines is saved in UTF-8.
const std::string kPatahCopyright = "\u05B2\u00A9";

TEST(SavedScriptSizeTest, CountsEveryLineWithItsCrLfInTheEncodingTheSaveWillUse) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    bool readInWindows1255;
    std::uintmax_t bytes;  // the signature's 24 + 2 first
  } cases[] = {
      {"only the signature", {}, false, 26},
      {"UTF-8", {"[Comments]", kShalom}, false, 26 + 12 + 10},
      {"Windows-1255", {"[Comments]", kShalom}, true, 26 + 12 + 6},
      {"Windows-1255, a Greek omega makes it UTF-8", {kShalom, "\u03A9", "x"}, true,
       26 + 10 + 4 + 3},
      {"Windows-1255 bytes that would read as UTF-8", {kPatahCopyright}, true, 26 + 6},
      {"the same beside a line that is no UTF-8", {kPatahCopyright, kShalom}, true,
       26 + 4 + 6},
      {"Windows-1255, only ASCII", {"[Timer]", " 1000"}, true, 26 + 9 + 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SavedScriptSize size;
    for (const std::string& line : c.lines) size.addLine(line);
    EXPECT_EQ(size.bytes(c.readInWindows1255), c.bytes);
  }
}

}  // namespace
}  // namespace bq
