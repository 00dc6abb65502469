/*
 * Tests the moladim list file Moladim.txt. The records written for a year read back through
 * ReadMoladListRecord and match the year table and list lines. Writing replaces the file in one
 * step, and line-feed-only files read too. Each missing, short or damaged file yields exactly one
 * message. Each test starts from a fresh ProgramState, a temporary program folder and a collector
 * whose texts hold the messages shown.
 */
#include "calendar/molad_list_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "calendar/year_table.h"
#include "common/program_state.h"
#include "fake_text_list.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

class MoladListFileTest : public ::testing::Test {
 protected:
  // Resets the shared program state so no preference or result from an earlier test reaches this
  // one.
  void SetUp() override { programState() = ProgramState{}; }
  test::TempProgramFolder folder_;
  test::ScopedMessageCollector messages_;
};

TEST_F(MoladListFileTest, EveryMonthOfTheYearRoundTrips) {
  test::FakeTextList moladim, yearInfo;
  Moladim(5784, 0, YearTableLists{&moladim, &yearInfo, nullptr, nullptr});
  const YearTableTexts texts = BuildYearTable(5784);
  // 5784 is a leap year, so its table has 13 months and the file must hold 13 records.
  ASSERT_EQ(texts.records.size(), 13u);
  for (std::size_t i = 0; i < texts.records.size(); ++i) {
    const std::optional<MoladListRecord> record = ReadMoladListRecord(i);
    ASSERT_TRUE(record) << i;
    EXPECT_EQ(record->date, texts.records[i].date);
    EXPECT_EQ(record->time, texts.records[i].time);
    // The list line of the same index shows the same molad.
    EXPECT_NE(moladim.items[i].find(record->date + "  " + record->time), std::string::npos);
  }
  // A read that succeeds shows no message.
  EXPECT_TRUE(messages_->texts.empty());
}

// The list is written as a new file that takes the old one's place: a reader of the old file
// (or a kill half-way) never meets a half-written list.
TEST_F(MoladListFileTest, WritingReplacesTheFileInOneStep) {
  folder_.write("Moladim.txt", "\"Sep-15-2023\",\"05:49:00\"\r\n");
  // The reader is opened before the write, so it holds on to the old file.
  std::ifstream oldReader(folder_.path() / "Moladim.txt", std::ios::binary);
  WriteMoladListFile({{"Oct-14-2023", "18:33:03"}, {"Nov-13-2023", "07:17:06"}});
  std::string oldLine;
  // The open reader still sees the old record; the \r stays because getline stops only at \n.
  std::getline(oldReader, oldLine);
  EXPECT_EQ(oldLine, "\"Sep-15-2023\",\"05:49:00\"\r");
  const auto record = ReadMoladListRecord(1);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->date, "Nov-13-2023");
  // Exactly one entry remains in the folder, so no second file is left beside the list.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(MoladListFileTest, ReadsLineFeedOnlyFiles) {
  folder_.write("Moladim.txt", "\"Sep-15-2023\",\"05:49:00\"\n\"Oct-14-2023\",\"18:33:03\"\n");
  const auto record = ReadMoladListRecord(1);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->date, "Oct-14-2023");
  EXPECT_EQ(record->time, "18:33:03");
}

TEST_F(MoladListFileTest, MissingShortOrDamagedFilesGetAClearMessage) {
  struct Case {
    const char* content;  // nullptr: no file
    std::size_t index;
    const char* message;
  };
  // Every message ends with this same remedy.
  const char* remedy = " Choose the Hebrew year again to write it anew.";
  const Case cases[] = {
      {nullptr, 0, "The moladim list file \"Moladim.txt\" is missing."},
      {"\"Sep-15-2023\",\"05:49:00\"\r\n", 4,
       "The moladim list file \"Moladim.txt\" holds 1 months, not the one chosen."},
      {"\"Sep-15-2023\",\"05:49:00\"\r\n\"Oct-14-2023\",\"18:3", 0,
       "The moladim list file \"Moladim.txt\" is damaged at line 2."},
      {"\"Sep-15-2023\",\"05:49:00\"\r\n\r\n\"Oct-14-2023\",\"18:33:03\"\r\n", 0,
       "The moladim list file \"Moladim.txt\" is damaged at line 2."},
      {"Sep-15-2023,05:49:00\r\n", 0,
       "The moladim list file \"Moladim.txt\" is damaged at line 1."},
      {"\"Sep-45-2023\",\"05:49:00\"\r\n", 0,
       "The moladim list file \"Moladim.txt\" is damaged at line 1."},
  };
  for (const Case& c : cases) {
    // Removing the file first makes the nullptr case truly fileless and starts every other case
    // from its own content.
    std::filesystem::remove(folder_.path() / "Moladim.txt");
    if (c.content) folder_.write("Moladim.txt", c.content);
    // Earlier texts are cleared so each case must add exactly one message.
    messages_->texts.clear();
    EXPECT_FALSE(ReadMoladListRecord(c.index)) << c.message;
    ASSERT_EQ(messages_->texts.size(), 1u) << c.message;
    EXPECT_EQ(messages_->texts[0], std::string(c.message) + remedy);
  }
}

}  // namespace
}  // namespace bq
