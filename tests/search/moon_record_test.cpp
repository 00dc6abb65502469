// The texts of a crescent found: zone labels, the work file's record read back into its seven
// fields, and the held-back lines read back into the list row they stand for.
#include "search/moon_record.h"

#include <gtest/gtest.h>

#include "moon_record_fields.h"

namespace bq {
namespace {

// The fixture is an old moon at Jerusalem in zone 2, with its instant and molad amiti instant as
// day counts; its two difference texts keep their leading ", " because the work-file test compares
// them unchanged.
MoonFound Jerusalem() {
  MoonFound m;
  m.placeName = "Jerusalem";
  m.old = true;
  m.monthLabel = "Tishrey, 5770";
  m.date = "09/17/2009";
  m.time = "05:41:00";
  m.zone = 2;
  m.t = 3547.6534722222;
  m.amitiDay = 3548.5;
  m.emsoyeeText = ", 0 days 21:41:04 hms earlier";
  m.amitiText = ", 1 day 20:02:00 hms earlier";
  return m;
}

TEST(MoonRecord, ZoneLabels) {
  // Each label starts with a blank, and a fractional zone keeps its fraction: 5.5 gives " UT+5.5",
  // while zone 0 gets no sign and no number.
  EXPECT_EQ(MoonZoneLabel(2), " UT+2");
  EXPECT_EQ(MoonZoneLabel(0), " UT");
  EXPECT_EQ(MoonZoneLabel(-5), " UT-5");
  EXPECT_EQ(MoonZoneLabel(5.5f), " UT+5.5");
}

TEST(MoonRecord, WorkFileRecordReadsBackIntoItsSevenFields) {
  const MoonFound m = Jerusalem();
  const std::string line = MoonRecordLine(m);
  const std::optional<MoonRecord> r = ParseMoonRecord(line);
  ASSERT_TRUE(r) << line;
  // The first field joins place, moon kind, month, the words "date/time" and the zone label into
  // one text; date and time stay in fields of their own.
  EXPECT_EQ(r->label, "Jerusalem Old moon of Tishrey, 5770 date/time UT+2");
  EXPECT_EQ(r->date, m.date);
  EXPECT_EQ(r->time, m.time);
  EXPECT_DOUBLE_EQ(r->instant, m.t);
  EXPECT_DOUBLE_EQ(r->amitiInstant, m.amitiDay);
  EXPECT_EQ(r->emsoyeeDifference, m.emsoyeeText);
  EXPECT_EQ(r->amitiDifference, m.amitiText);
  // Six fields, or a non-number where the instant should be, both read back as nothing.
  EXPECT_FALSE(ParseMoonRecord("\"a\",\"b\",\"c\",1,2,\"d\""));
  EXPECT_FALSE(ParseMoonRecord("\"a\",\"b\",\"c\",x,2,\"d\",\"e\""));
}

TEST(MoonRecord, HeldBackLinesReadBackIntoTheirRow) {
  // Both kinds are checked because the first held-back line words them differently: an old moon is
  // "last visible at", a new one "first visible at".
  for (bool old : {true, false}) {
    MoonFound m = Jerusalem();
    m.old = old;
    const auto lines = PendingMoonLines(m);
    EXPECT_EQ(lines[0],
              std::string("Jerusalem ") + (old ? "Old" : "New") + " moon of Tishrey, 5770" +
                  (old ? " last visible at " : " first visible at ") + "09/17/2009 05:41:00 UT+2");
    const ParsedMoonInfo parsed = ParseMoonInfo(lines[0], lines[1], lines[2], 1);
    ASSERT_TRUE(parsed.hasRow);
    const MoonListRow row = MoonRow(m);
    // The row built by MoonRow keeps a trailing blank on moon and place and a leading blank on the
    // zone, while the parsed row has none, so those blanks are put back before comparing.
    EXPECT_EQ(parsed.row.moon + " ", row.moon);
    EXPECT_EQ(parsed.row.place + " ", row.place);
    EXPECT_EQ(parsed.row.month, row.month);
    EXPECT_EQ(parsed.row.date, row.date);
    EXPECT_EQ(parsed.row.time, row.time);
    EXPECT_EQ(" " + parsed.row.zone, row.zone);
    // Differences are compared only after CleanedDifference on both sides, not as raw texts.
    EXPECT_EQ(CleanedDifference(parsed.row.diffEmsoyee), CleanedDifference(row.diffEmsoyee));
    EXPECT_EQ(CleanedDifference(parsed.row.diffAmiti), CleanedDifference(row.diffAmiti));
    EXPECT_EQ(parsed.monthLabel, "Tishrey, 5770");
  }
}

}  // namespace
}  // namespace bq
