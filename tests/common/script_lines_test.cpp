// The script's lines held as one text: each line reads back as it was added, whatever lines
// were cut off or added empty before it.
#include "common/script_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bq {
namespace {

std::vector<std::string> All(const ScriptLines& lines) { return {lines.begin(), lines.end()}; }

TEST(ScriptLines, EveryLineReadsBackAsAddedEmptyLinesIncluded) {
  ScriptLines lines{"", "[Timer]", ""};
  lines.push_back("03/15/2024");
  lines.push_back("");
  EXPECT_EQ(lines.size(), 5u);
  EXPECT_EQ(All(lines), (std::vector<std::string>{"", "[Timer]", "", "03/15/2024", ""}));
  EXPECT_EQ(lines[1], "[Timer]");
  EXPECT_EQ(lines[3], "03/15/2024");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 2),
            std::vector<std::string>{"[Timer]"});
}

// Cutting off lines drops their text too, so a line added afterwards holds only its own.
TEST(ScriptLines, ResizeCutsOffOrAddsEmptyLines) {
  const struct {
    std::size_t count;
    std::vector<std::string> then;  // after resize(count) and push_back("new")
  } cases[] = {
      {0, {"new"}},
      {1, {"one", "new"}},
      {2, {"one", "", "new"}},
      {3, {"one", "", "three", "new"}},
      {5, {"one", "", "three", "", "", "new"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    ScriptLines lines{"one", "", "three"};
    lines.reserve(100, 10);
    lines.resize(c.count);
    EXPECT_EQ(lines.size(), c.count);
    lines.push_back("new");
    EXPECT_EQ(All(lines), c.then);
  }
}

}  // namespace
}  // namespace bq
