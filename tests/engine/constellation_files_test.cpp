#include "engine/constellation_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/errors.h"
#include "common/program_state.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

// Header lines that would read as records if they were not skipped.
const std::string kNamesHeader = "1,2,A\r\n3,4,B\r\n5,6,C\r\n7,8,D\r\n9,10,E\r\n";
const std::string kLinesHeader = "H,1,2,3,4\r\nH,1,2,3,4\r\nH,1,2,3,4\r\n"
                                 "H,1,2,3,4\r\nH,1,2,3,4\r\nH,1,2,3,4\r\n";

const ConstellationCatalogue& Catalogue() { return programState().constellations; }

void ExpectEmpty(const ConstellationCatalogue& c) {
  EXPECT_TRUE(c.constellationNames.empty());
  EXPECT_TRUE(c.constellationLabelPositions.empty());
  EXPECT_TRUE(c.constellationNamesHebrew.empty());
  EXPECT_TRUE(c.constellationLines.empty());
  EXPECT_TRUE(c.constellationLineAbbrevs.empty());
}

class ConstellationFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    // A stale catalogue shows whether a failed load leaves anything behind.
    programState().constellations.constellationNames = {"stale"};
  }
  void WriteAll(const std::string& names, const std::string& hebrew,
                const std::string& lines) {
    folder_.write("Cnames.csv", kNamesHeader + names);
    folder_.write("CnamesHebrew.csv", kNamesHeader + hebrew);
    folder_.write("Conlines.csv", kLinesHeader + lines);
  }
  test::TempProgramFolder folder_;
};

TEST_F(ConstellationFilesTest, RecordsAreScaledAndUnderscoresBecomeBlanks) {
  WriteAll("675,-975,Canis_Major\r\n2180,2281,Aries",  // last line without its line end
           "675,-975,Canis_Major\n2180,2281,\"T'leh, the ram\"\n\n",  // LF, blank line
           "ORI,592,740,524,631\r\nARI, 2119 , 2346 ,1994,2281\r\n");
  OpenConstData();
  const auto& c = Catalogue();
  EXPECT_EQ(c.constellationDataLoaded, -1);
  ASSERT_EQ(c.constellationNames, (std::vector<std::string>{"Canis Major", "Aries"}));
  EXPECT_EQ(c.constellationLabelPositions[0][0], 0.675f);
  EXPECT_EQ(c.constellationLabelPositions[0][1], -9.75f);
  EXPECT_EQ(c.constellationNamesHebrew,
            (std::vector<std::string>{"Canis Major", "T'leh, the ram"}));
  ASSERT_EQ(c.constellationLineAbbrevs, (std::vector<std::string>{"ORI", "ARI"}));
  EXPECT_EQ(c.constellationLines[0], (std::array<float, 4>{0.592f, 7.40f, 0.524f, 6.31f}));
  EXPECT_EQ(c.constellationLines[1], (std::array<float, 4>{2.119f, 23.46f, 1.994f, 22.81f}));
}

TEST_F(ConstellationFilesTest, HeaderLinesAloneGiveALoadedEmptyCatalogue) {
  WriteAll("", "", "");
  OpenConstData();
  EXPECT_EQ(Catalogue().constellationDataLoaded, -1);
  ExpectEmpty(Catalogue());
}

TEST_F(ConstellationFilesTest, AnyMissingFileLoadsNothing) {
  for (const char* missing : {"Cnames.csv", "CnamesHebrew.csv", "Conlines.csv"}) {
    WriteAll("675,-975,Canis_Major\r\n", "675,-975,Canis_Major\r\n", "ORI,592,740,524,631\r\n");
    std::filesystem::remove(folder_.path() / missing);
    programState().constellations.constellationNames = {"stale"};
    OpenConstData();
    EXPECT_EQ(Catalogue().constellationDataLoaded, 0) << missing;
    ExpectEmpty(Catalogue());
  }
}

// The first record that does not fit ends the loading: the records before it stay, the files
// read after it (Cnames.csv, then CnamesHebrew.csv, then Conlines.csv) give nothing, and the
// error names its line.
TEST_F(ConstellationFilesTest, ADamagedRecordEndsTheLoadingAndKeepsTheRecordsBefore) {
  const std::string names = "675,-975,Canis_Major\r\n2180,2281,Aries\r\n";
  const std::string hebrew = "675,-975,Canis_Major\r\n2180,2281,T'leh\r\n";
  const std::string lines = "ORI,592,740,524,631\r\nARI,2119,2346,1994,2281\r\n";
  const struct {
    std::string names, hebrew, lines;
    std::size_t labels, segments;
    std::string error;
  } cases[] = {
      // The last segment cut short by the file's end (lines 7 and 8 are whole).
      {names, hebrew, lines + "SCO,17", 2, 2,
       "Input past end of file in line 9 of Conlines.csv"},
      // A long line appended after the records.
      {names, hebrew, lines + std::string(100000, 'x') + "\r\n", 2, 2,
       "Input past end of file in line 9 of Conlines.csv"},
      {names, hebrew, lines + "ORI,592,740,524,631,7\r\n", 2, 2,
       "Type mismatch in line 9 of Conlines.csv"},  // a field too many
      {names, hebrew, "ORI,592,740,524,631\r\nORI,592,740,524\r\n" + lines, 2, 1,
       "Type mismatch in line 8 of Conlines.csv"},  // a field short, not at the end
      {names, hebrew, "ARI,2119,2346,\"19,94\",2281\r\n", 2, 0,
       "Type mismatch in line 7 of Conlines.csv"},  // a quoted text for a number
      {names, hebrew, lines + "ORI,592,1e40,524,631\r\n", 2, 2,
       "Overflow in line 9 of Conlines.csv"},  // beyond single precision
      // The last label cut inside a field: the lines, read after the names, give nothing.
      {"675,-975,Canis_Major\r\n2180,22", hebrew, lines, 1, 0,
       "Input past end of file in line 7 of Cnames.csv"},
      {"675,-975,Canis_Major\r\n\"Aries", hebrew, lines, 1, 0,
       "Input past end of file in line 7 of Cnames.csv"},  // inside a quoted name
      {"675,-975,Canis_Major\r\n675,x,Orion\r\n2180,2281,Aries\r\n", hebrew, lines, 1, 0,
       "Type mismatch in line 7 of Cnames.csv"},
      {names, "675,-975,Canis_Major\r\n2180,", lines, 2, 0,
       "Input past end of file in line 7 of CnamesHebrew.csv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    WriteAll(c.names, c.hebrew, c.lines);
    try {
      OpenConstData();
      ADD_FAILURE() << "no error";
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.description(), c.error);
    }
    const ConstellationCatalogue& read = Catalogue();
    EXPECT_EQ(read.constellationDataLoaded, -1);
    ASSERT_EQ(read.constellationNames.size(), c.labels);
    EXPECT_EQ(read.constellationLabelPositions.size(), c.labels);
    EXPECT_EQ(read.constellationNames[0], "Canis Major");
    // Every label keeps a Hebrew name, Aries the zodiac table's where its record was not read.
    const std::vector<std::string> hebrewNames = {"Canis Major", "T'leh"};
    EXPECT_EQ(read.constellationNamesHebrew,
              std::vector<std::string>(hebrewNames.begin(), hebrewNames.begin() + c.labels));
    ASSERT_EQ(read.constellationLines.size(), c.segments);
    EXPECT_EQ(read.constellationLineAbbrevs.size(), c.segments);
    if (c.segments == 2) {
      EXPECT_EQ(read.constellationLineAbbrevs, (std::vector<std::string>{"ORI", "ARI"}));
      EXPECT_EQ(read.constellationLines[1],
                (std::array<float, 4>{2.119f, 23.46f, 1.994f, 22.81f}));
    }
  }
}

TEST_F(ConstellationFilesTest, AFileEndingInsideItsHeaderGivesNothingFromIt) {
  WriteAll("675,-975,Canis_Major\r\n", "675,-975,Canis_Major\r\n", "");
  folder_.write("Conlines.csv", "only\r\nthree\r\nlines\r\n");
  try {
    OpenConstData();
    ADD_FAILURE() << "no error for a cut header";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), kErrPastEndOfFile);
    EXPECT_EQ(e.description(), "Input past end of file in line 4 of Conlines.csv");
  }
  EXPECT_EQ(Catalogue().constellationDataLoaded, -1);
  EXPECT_EQ(Catalogue().constellationNames, (std::vector<std::string>{"Canis Major"}));
  EXPECT_TRUE(Catalogue().constellationLines.empty());
}

// A Hebrew record missing, moved or added gives no label another constellation's name: each
// label takes the Hebrew record standing at its place, else a zodiac sign's name from the
// table, else its English name.
TEST_F(ConstellationFilesTest, EachLabelTakesTheHebrewNameStandingAtItsPlace) {
  WriteAll("22439,-650,Aquarius\r\n2180,2281,Aries\r\n5596,137,Orion\r\n"
           "6918,-2396,Canis_Major\r\n100,200,Twin_A\r\n100,200,Twin_B\r\n",
           // D'li's record and Canis Major's missing, Orion's moved, one standing nowhere.
           "2180,2281,T'leh\r\n100,200,Twin_a\r\n9999,0,Nowhere\r\n100,200,Twin_b\r\n"
           "5596.0, 137 ,Orion_H\r\n",
           "");
  OpenConstData();
  EXPECT_EQ(Catalogue().constellationNamesHebrew,
            (std::vector<std::string>{"D'li", "T'leh", "Orion H", "Canis Major", "Twin a",
                                      "Twin b"}));
  EXPECT_EQ(Catalogue().constellationNames[0], "Aquarius");
}

// The files the program ships, loaded as the program loads them.
class ShippedConstellationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    for (const char* name : {"Cnames.csv", "CnamesHebrew.csv", "Conlines.csv"}) {
      std::filesystem::copy_file(std::filesystem::path(BQ_TEST_DATA_DIR) / "program" / name,
                                 folder_.path() / name);
    }
    OpenConstData();
  }
  test::TempProgramFolder folder_;
};

TEST_F(ShippedConstellationFiles, EveryZodiacSignHasAFigureAndItsNamesInBothFiles) {
  const auto& c = Catalogue();
  ASSERT_EQ(c.constellationDataLoaded, -1);
  ASSERT_EQ(c.constellationNamesHebrew.size(), c.constellationNames.size());
  for (std::size_t j = 0; j < zodiacNames.size(); ++j) {
    const auto& abbrevs = c.constellationLineAbbrevs;
    EXPECT_GE(std::count(abbrevs.begin(), abbrevs.end(), kZodiacAbbreviations[j]), 3)
        << kZodiacAbbreviations[j];
    const auto it = std::find(c.constellationNames.begin(), c.constellationNames.end(),
                              zodiacNames[j]);
    ASSERT_NE(it, c.constellationNames.end()) << zodiacNames[j];
    EXPECT_EQ(c.constellationNamesHebrew[it - c.constellationNames.begin()],
              zodiacNamesHebrew[j]);
  }
}

TEST_F(ShippedConstellationFiles, FiguresJoinTheCataloguedStarsAwayFromThePoles) {
  // J2000 places of bright stars (the Bright Star Catalogue's, rounded to 0.1 s and 1").
  const struct { const char* abbrev; double ra, dec; } stars[] = {
      {"LEO", 10 + 8 / 60.0 + 22.3 / 3600, 11 + 58 / 60.0 + 2 / 3600.0},     // Regulus
      {"VIR", 13 + 25 / 60.0 + 11.6 / 3600, -(11 + 9 / 60.0 + 41 / 3600.0)},  // Spica
      {"TAU", 4 + 35 / 60.0 + 55.2 / 3600, 16 + 30 / 60.0 + 33 / 3600.0},    // Aldebaran
      {"SCO", 16 + 29 / 60.0 + 24.4 / 3600, -(26 + 25 / 60.0 + 55 / 3600.0)},  // Antares
  };
  constexpr double kHourTol = 0.0006, kDegreeTol = 0.006;  // the files' units, halved, and more
  const auto& c = Catalogue();
  for (const auto& star : stars) {
    bool found = false;
    for (std::size_t i = 0; i < c.constellationLines.size(); ++i) {
      const auto& s = c.constellationLines[i];
      for (int end : {0, 2}) {
        found |= c.constellationLineAbbrevs[i] == star.abbrev &&
                 std::fabs(s[end] - star.ra) < kHourTol &&
                 std::fabs(s[end + 1] - star.dec) < kDegreeTol;
      }
    }
    EXPECT_TRUE(found) << star.abbrev;
  }
  // The display's linear precession holds only away from the poles.
  for (const auto& s : c.constellationLines) {
    EXPECT_LE(std::max(std::fabs(s[1]), std::fabs(s[3])), 65.0f);
    EXPECT_TRUE(s[0] >= 0 && s[0] < 24 && s[2] >= 0 && s[2] < 24);
  }
}

}  // namespace
}  // namespace bq
