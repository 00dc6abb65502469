// Appending to the script buffer, and the size at which a recording is full.
#include "common/script_buffer.h"

#include <gtest/gtest.h>

#include "common/program_state.h"

namespace bq {
namespace {

// The size of the file that saving the buffer writes.
std::uintmax_t SavedBytes() {
  // Passes RecordingSavedInWindows1255() so the size is counted in the encoding the save will use.
  return programState().script.savedSize.bytes(RecordingSavedInWindows1255());
}

// numScriptLines counts two lines while scriptLines holds three elements, the last an empty slot.
TEST(ScriptBuffer, LineNIsElementNMinusOneWithAnEmptySlotAfterTheLast) {
  // programState() is shared by every test, so each test starts from a fresh state.
  programState() = ProgramState{};
  AppendScriptLine("[Toolbar]");
  AppendScriptLine("Zoom");
  const ScriptState& script = programState().script;
  EXPECT_EQ(script.numScriptLines, 2);
  EXPECT_EQ(std::vector<std::string>(script.scriptLines.begin(), script.scriptLines.end()),
            (std::vector<std::string>{"[Toolbar]", "Zoom", ""}));
}

TEST(ScriptBuffer, RecordsOnlyWhileRecording) {
  programState() = ProgramState{};
  // recordingScript is 0 after the reset, so the block is refused and nothing is appended. Setting
  // it to -1 turns recording on.
  EXPECT_FALSE(RecordScriptLines({"[Toolbar]", "SplitScreen"}));
  EXPECT_EQ(programState().script.numScriptLines, 0);
  programState().script.recordingScript = -1;
  EXPECT_TRUE(RecordScriptLines({"[Toolbar]", "SplitScreen"}));
  EXPECT_EQ(programState().script.numScriptLines, 2);
  EXPECT_EQ(programState().script.scriptLines[1], "SplitScreen");
}

TEST(ScriptBuffer, CountsTheBytesOfTheSavedFile) {
  programState() = ProgramState{};
  ClearScriptBuffer();
  // "BrellQuarnet Script File" and CR LF.
  EXPECT_EQ(SavedBytes(), 26u);
  AppendScriptLine("[Comments]");
  AppendScriptLine("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");  // four Hebrew letters, 8 bytes in UTF-8
  AppendScriptLine("Look west\r\nafter sunset");        // a comment of two lines is one line
  // The three lines add 12 = 10 + 2 for "[Comments]", 10 = 8 + 2 for the letters, and 25 = 23
  // bytes of text with its inner CR LF, plus 2.
  EXPECT_EQ(SavedBytes(), 26u + 12 + 10 + 25);
  ClearScriptBuffer();
  EXPECT_EQ(SavedBytes(), 26u);
}

// A "[Timer]" entry takes 9 + 12 + 10 + 7 = 38 bytes; the lines that end a recording,
// "[Toolbar]" and "stop_timelapse", 11 + 16 = 27.
class FullRecording : public ::testing::Test {
 protected:
  // Each test starts with an empty buffer and recording on, and counts how often the full handler
  // fires.
  void SetUp() override {
    programState() = ProgramState{};
    ClearScriptBuffer();
    programState().script.recordingScript = -1;
    SetRecordingFullHandler([this](const std::vector<std::string>&) { ++fullCalls; });
  }
  // The handler captures this, so it is cleared before the fixture goes away.
  void TearDown() override { SetRecordingFullHandler({}); }
  static bool RecordTimer() {
    return RecordScriptLines({"[Timer]", "03/15/2024", "18:30:00", " 1000"});
  }
  int fullCalls = 0;
};

// The limit leaves room for exactly this entry and the end, so the saved file reaches
// maxScriptBytes exactly. The end lands at elements 4 and 5, after the entry's four lines.
TEST_F(FullRecording, AnEntryIsRecordedWhenTheEndStillFitsAfterIt) {
  programState().script.maxScriptBytes = 26 + 38 + 27;
  EXPECT_TRUE(RecordTimer());
  EXPECT_EQ(SavedBytes(), 26u + 38);
  EXPECT_EQ(fullCalls, 0);
  AppendRecordingEnd();
  EXPECT_EQ(SavedBytes(), programState().script.maxScriptBytes);
  EXPECT_EQ(programState().script.scriptLines[5], "stop_timelapse");
}

// After the 24-byte block, 26 + 24 + 38 + 27 = 115 exceeds the limit of 114, so the timer is
// refused and recordingFull becomes -1. A later 24-byte block would total 101, yet it is refused
// too, because the full state sticks until ClearScriptBuffer. The end still goes in, at 77 bytes.
TEST_F(FullRecording, AnEntryOneByteTooLargeIsNotRecordedAndNothingIsAfterIt) {
  programState().script.maxScriptBytes = 26 + 24 + 38 + 27 - 1;
  ASSERT_TRUE(RecordScriptLines({"[Toolbar]", "Orbit_lines"}));  // 11 + 13 = 24
  EXPECT_FALSE(RecordTimer());
  EXPECT_EQ(programState().script.recordingFull, -1);
  EXPECT_EQ(fullCalls, 1);
  EXPECT_FALSE(RecordScriptLines({"[Toolbar]", "SplitScreen"}));  // it would have fitted
  EXPECT_EQ(fullCalls, 1) << "told once";
  EXPECT_EQ(programState().script.numScriptLines, 2) << "no part of a refused block";
  AppendRecordingEnd();
  EXPECT_EQ(programState().script.numScriptLines, 4);
  EXPECT_LE(SavedBytes(), programState().script.maxScriptBytes);
  ClearScriptBuffer();
  EXPECT_EQ(programState().script.recordingFull, 0) << "a new recording starts empty";
}

// Only 26 bytes are left after the loaded line, fewer than the end's 27, so neither the timer nor
// the end is appended.
TEST_F(FullRecording, AnAddedScriptWithNoRoomLeftTakesNoEnd) {
  AppendScriptLine(std::string(100, 'x'));  // loaded: 26 + 102 bytes
  programState().script.maxScriptBytes = 26 + 102 + 26;
  EXPECT_FALSE(RecordTimer());
  AppendRecordingEnd();
  EXPECT_EQ(programState().script.numScriptLines, 1);
}

}  // namespace
}  // namespace bq
