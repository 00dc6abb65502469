// Appending to the script buffer.
#include "common/script_buffer.h"

#include <gtest/gtest.h>

#include "common/module1.h"

namespace bq {
namespace {

TEST(ScriptBuffer, LineNIsElementNMinusOneWithAnEmptySlotAfterTheLast) {
  module1() = Module1State{};
  AppendScriptLine("[Toolbar]");
  AppendScriptLine("Zoom");
  const ScriptState& script = module1().script;
  EXPECT_EQ(script.numScriptLines, 2);
  EXPECT_EQ(script.scriptLines, (std::vector<std::string>{"[Toolbar]", "Zoom", ""}));
}

TEST(ScriptBuffer, RecordsOnlyWhileRecording) {
  module1() = Module1State{};
  EXPECT_FALSE(RecordScriptLines({"[Toolbar]", "SplitScreen"}));
  EXPECT_EQ(module1().script.numScriptLines, 0);
  module1().script.recordingScript = -1;
  EXPECT_TRUE(RecordScriptLines({"[Toolbar]", "SplitScreen"}));
  EXPECT_EQ(module1().script.numScriptLines, 2);
  EXPECT_EQ(module1().script.scriptLines[1], "SplitScreen");
}

}  // namespace
}  // namespace bq
