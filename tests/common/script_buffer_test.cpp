// Appending to the script buffer.
#include "common/script_buffer.h"

#include <gtest/gtest.h>

#include "common/program_state.h"

namespace bq {
namespace {

TEST(ScriptBuffer, LineNIsElementNMinusOneWithAnEmptySlotAfterTheLast) {
  programState() = ProgramState{};
  AppendScriptLine("[Toolbar]");
  AppendScriptLine("Zoom");
  const ScriptState& script = programState().script;
  EXPECT_EQ(script.numScriptLines, 2);
  EXPECT_EQ(script.scriptLines, (std::vector<std::string>{"[Toolbar]", "Zoom", ""}));
}

TEST(ScriptBuffer, RecordsOnlyWhileRecording) {
  programState() = ProgramState{};
  EXPECT_FALSE(RecordScriptLines({"[Toolbar]", "SplitScreen"}));
  EXPECT_EQ(programState().script.numScriptLines, 0);
  programState().script.recordingScript = -1;
  EXPECT_TRUE(RecordScriptLines({"[Toolbar]", "SplitScreen"}));
  EXPECT_EQ(programState().script.numScriptLines, 2);
  EXPECT_EQ(programState().script.scriptLines[1], "SplitScreen");
}

}  // namespace
}  // namespace bq
