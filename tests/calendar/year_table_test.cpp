/*
 * Tests Moladim, which builds the molad table of one Hebrew year into text lists given by the
 * caller. Mode 0 fills the molad and year-information lists and writes Moladim.txt in the program
 * folder. Mode 1 fills only a month-start list, and mode 2 writes to the fourth list slot. The
 * tests check line texts, the zone label written after UT, reading lines back by position, refused
 * calls and a failed file write. Each test starts from a default program state in a temporary
 * folder and collects message boxes instead of showing them.
 */
#include "calendar/year_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "calendar/zone_label.h"
#include "common/date_texts.h"
#include "common/program_state.h"
#include "fake_text_list.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

// A space and 86 hyphens, the tail of each month's heading line in the year-information list.
const std::string kHyphens = " " + std::string(86, '-');

class YearTableTest : public ::testing::Test {
 protected:
  void SetUp() override { programState() = ProgramState{}; }
  // Leaves both month-start slots null; mode 1 with these lists is refused.
  YearTableLists timeDateLists() { return YearTableLists{&moladim_, &yearInfo_, nullptr, nullptr}; }
  bool hasLine(const std::string& line) const {
    return std::find(yearInfo_.items.begin(), yearInfo_.items.end(), line) !=
           yearInfo_.items.end();
  }
  std::string fileText() const {
    // Binary mode keeps the CRLF line ends that the file check compares.
    std::ifstream file(folder_.path() / "Moladim.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  test::TempProgramFolder folder_;
  test::ScopedMessageCollector messages_;
  test::FakeTextList moladim_, yearInfo_, monthStart_;
};

TEST_F(YearTableTest, Year5784InTheTimeDateWindowAndTheFile) {
  // Seeded so the test shows that the call replaces the list rather than appending to it.
  moladim_.items = {"stale"};
  Moladim(5784, 0, timeDateLists());
  EXPECT_TRUE(messages_->texts.empty());

  // 13 lines because 5784 has 13 months.
  ASSERT_EQ(moladim_.items.size(), 13u);
  EXPECT_EQ(moladim_.items[0], "Molad of Tishrey 5784: Friday Sep-15-2023  05:49:00 UT+2.35");
  EXPECT_EQ(moladim_.items[1], "Molad of Cheshvan 5784: Shabbos Oct-14-2023  18:33:03 UT+2.35");

  const std::vector<std::string> opening = {
      "Molad of Tishrey" + kHyphens,
      "molad of Tishrey is on Friday at 05:49 and 0 chalokim",
      "First day of Rosh Hashanoh is on Shabbos Sep-16-2023",
      "The Hebrew year, 5784, is a leapyear",
      "The Hebrew year, 5784, is choser, 383 days long",
      "",
      "Kiddush Hachodesh (Blessing of the New Month)",
      "(1) can say in nightime after Yom Kippur",
      "(2) must say in nightime before the date, time:",
      "   (Ashkenazim) Shabbos, Sep-30-2023, 00:11:01 UT+2.35",
      "   (Sefardim) Shabbos, Sep-30-2023, 05:49:00 UT+2.35",
      "",
      "",
      "Molad of Cheshvan" + kHyphens,
      "molad of Cheshvan is on Shabbos at 18:33 and 1 chalokim",
      "Rosh Chodesh is on Sunday and Monday",
      "First day of new month has the civil date: Oct-16-2023",
      "",
      "Kiddush Hachodesh (Blessing of the New Month)",
      "(1) can say in nightime after the date, time:",
      "   (Ashkenazim) Tuesday, Oct-17-2023, 18:33:03 UT+2.35",
  };
  ASSERT_GE(yearInfo_.items.size(), opening.size());
  for (std::size_t i = 0; i < opening.size(); ++i)
    EXPECT_EQ(yearInfo_.items[i], opening[i]) << "line " << i;

  EXPECT_TRUE(hasLine("First day of Pesach is on Tuesday"));
  EXPECT_TRUE(hasLine("(1) can say in nightime after Tisha b'Av"));
  EXPECT_TRUE(hasLine("The last day of 5784 has the civil date: Oct-2-2024"));
  EXPECT_TRUE(hasLine("Summary of the dates of the Hebrew year: 5784 follow:"));
  EXPECT_TRUE(hasLine("Civil dates of Tishrey are from Sep-16-2023 to Oct-15-2023"));
  EXPECT_EQ(yearInfo_.items.back(), "Civil dates of Elul are from Sep-4-2024 to Oct-2-2024");

  const std::string text = fileText();
  // rfind from position 0 can only match at 0, so this checks that the file starts with quoted
  // date and time pairs ending in CRLF. The 13 newlines give one line per month.
  EXPECT_EQ(text.rfind("\"Sep-15-2023\",\"05:49:00\"\r\n\"Oct-14-2023\",\"18:33:03\"\r\n", 0), 0u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13);
}

// The window reads a blessing line back by position: date and time before "UT", the zone
// after it. Every such line must give a date and time that read as such.
TEST_F(YearTableTest, EveryTimedReportLineReadsBackByPosition) {
  for (double meridian : {35.21667, -75.0, 150.0}) {
    // The zone after UT is meridian / 15: 35.21667 gives 2.35 and -75 gives -5.00.
    programState().prefs.meridian = meridian;
    Moladim(5784, 0, timeDateLists());
    int timed = 0;
    for (const std::string& line : yearInfo_.items) {
      const std::optional<ListedInstant> instant = YearInfoLineInstant(line);
      // Lines without UT must not read as an instant.
      if (line.find("UT") == std::string::npos) {
        EXPECT_FALSE(instant) << line;
        continue;
      }
      ASSERT_TRUE(instant) << line;
      ++timed;
      EXPECT_NO_THROW(ReadDateText(instant->date)) << line;
      EXPECT_NO_THROW(ReadTimeText(instant->time)) << line;
      EXPECT_NEAR(instant->zone, meridian / 15, 0.005) << line;
    }
    EXPECT_EQ(timed, 13 * 4 - 2 * 2);  // Tishrey and Av have no earliest times
    EXPECT_NEAR(*ZoneAfterUT(moladim_.items[0]), meridian / 15, 0.005);
  }
  const auto cheshvan =
      YearInfoLineInstant("   (Ashkenazim) Tuesday, Oct-17-2023, 18:33:03 UT+2.35");
  ASSERT_TRUE(cheshvan);
  EXPECT_EQ(cheshvan->date, "Oct-17-2023");
  EXPECT_EQ(cheshvan->time, "18:33:03");
}

TEST_F(YearTableTest, ZoneLabelWritesItsSignOnce) {
  struct Case {
    int fixed;
    double meridian;
    const char* label;
  };
  const Case cases[] = {{-1, 35.21667, " UT+2.35"}, {-1, -75, " UT-5.00"}, {-1, 0, " UT+2.35"},
                        {-1, 5, " UT+.33"},         {-1, 180, " UT+12.00"}, {0, -75, " UT+2"}};
  for (const Case& c : cases) {
    // With -1 the label is meridian / 15 with two decimals and no leading zero (5 / 15 gives .33).
    // A meridian of 0 is labelled like the default 35.21667. With 0 the label is UT+2 whatever the
    // meridian.
    programState().prefs.fixedSynodicPeriod = static_cast<Flag>(c.fixed);
    programState().prefs.meridian = c.meridian;
    EXPECT_EQ(ZoneLabel(), c.label) << c.meridian;
  }
  // Lists written with the older doubled sign still read.
  EXPECT_EQ(ZoneAfterUT("Molad of Av 5784: Monday Aug-5-2024  01:53:36 UT+-5.00"), -5.0);
  // The number may start at the decimal point; UT+ with no number after it gives no zone.
  EXPECT_EQ(ZoneAfterUT("x UT+.33"), 0.33);
  EXPECT_FALSE(ZoneAfterUT("no zone here"));
  EXPECT_FALSE(ZoneAfterUT("UT+"));
}

TEST_F(YearTableTest, ChangingPeriodLabelsEveryTimeUtPlus2) {
  // With the period not fixed, the Tishrey molad moves to 03:50:06, and every timed line in both
  // lists ends in UT+2.
  programState().prefs.fixedSynodicPeriod = 0;
  Moladim(5784, 0, timeDateLists());
  ASSERT_EQ(moladim_.items.size(), 13u);
  EXPECT_EQ(moladim_.items[0], "Molad of Tishrey 5784: Friday Sep-15-2023  03:50:06 UT+2");
  for (const auto* list : {&moladim_.items, &yearInfo_.items}) {
    for (const std::string& line : *list) {
      if (line.find("UT") != std::string::npos) {
        EXPECT_EQ(line.substr(line.size() - 5), " UT+2") << line;
      }
    }
  }
}

TEST_F(YearTableTest, SearchMonthListGetsOneItemPerMonthAndNothingElseChanges) {
  yearInfo_.items = {"kept"};
  // Mode 1 fills 13 name,date,time items, enables the list and records the selection at count 13.
  // The year-information list, the molad list and the file stay as they were.
  Moladim(5784, 1, YearTableLists{&moladim_, &yearInfo_, &monthStart_, nullptr});
  ASSERT_EQ(monthStart_.items.size(), 13u);
  EXPECT_EQ(monthStart_.items[0], "Tishrey,Sep-15-2023,05:49:00");
  EXPECT_EQ(monthStart_.items[5], "Adar I,Feb-9-2024,21:29:16");
  EXPECT_TRUE(monthStart_.enabled);
  EXPECT_EQ(monthStart_.selectedAtCount, 13);
  EXPECT_EQ(yearInfo_.items, std::vector<std::string>{"kept"});
  EXPECT_TRUE(moladim_.items.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "Moladim.txt"));

  // 5785 has 12 months; mode 2 finds its list in the fourth slot.
  Moladim(5785, 2, YearTableLists{nullptr, nullptr, nullptr, &monthStart_});
  ASSERT_EQ(monthStart_.items.size(), 12u);
  // Six calendar months after Thursday Oct-3-2024 03:21 and 13 chalokim: 177 days later at
  // 07:46 and 1 chalokim.
  EXPECT_EQ(monthStart_.items[6], "Nisan,Mar-29-2025,07:46:03");
}

TEST_F(YearTableTest, RefusedCallsChangeNothing) {
  moladim_.items = {"kept"};
  // Years just outside 5362 through 6000 are refused, one message each.
  for (int year : {5361, 6001}) Moladim(year, 0, timeDateLists());
  Moladim(5784, 1, timeDateLists());  // no month list given for mode 1
  EXPECT_EQ(moladim_.items, std::vector<std::string>{"kept"});
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "Moladim.txt"));
  // Three messages: two range refusals and the mode 1 error.
  ASSERT_EQ(messages_->texts.size(), 3u);
  EXPECT_EQ(messages_->texts[0], "The Hebrew year must lie between 5362 and 6000.");
  EXPECT_EQ(messages_->texts[2],
            "Error 5 (Invalid procedure call or argument) in procedure Moladim of Module Module1");
}

TEST_F(YearTableTest, AFileThatCannotBeWrittenIsReportedAndTheListsStayFilled) {
  // A folder that does not exist makes the file write fail with error 75, yet the lists are still
  // filled.
  SetProgramFolder(folder_.path() / "missing folder");
  Moladim(5784, 0, timeDateLists());
  EXPECT_EQ(moladim_.items.size(), 13u);
  ASSERT_EQ(messages_->texts.size(), 1u);
  EXPECT_EQ(messages_->texts[0],
            "Error 75 (Path/File access error) in procedure Moladim of Module Module1");
}

TEST_F(YearTableTest, WeekdayNamesOfTheYearTable) {
  // Both 0 and 7 name Shabbos, and 8 wraps to Sunday.
  EXPECT_EQ(YearTableWeekdayName(7), "Shabbos");
  EXPECT_EQ(YearTableWeekdayName(0), "Shabbos");
  EXPECT_EQ(YearTableWeekdayName(8), "Sunday");
  EXPECT_EQ(YearTableWeekdayName(6), "Friday");
}

}  // namespace
}  // namespace bq
