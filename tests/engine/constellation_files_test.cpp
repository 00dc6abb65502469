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

TEST_F(ConstellationFilesTest, ADamagedFileLeavesTheCatalogueUnloaded) {
  const struct { std::string names, lines; int error; } cases[] = {
      {"675,-975,Canis_Major\r\n675,x,Orion\r\n", "", kErrTypeMismatch},
      {"675,-975\r\n", "", kErrTypeMismatch},  // a field short
      {"", "ORI,592,740,524,631\r\nORI,592,740,524\r\n", kErrTypeMismatch},
      {"", "ORI,592,740,524,631,7\r\n", kErrTypeMismatch},  // a field too many
      {"", "ARI,2119,2346,\"19,94\",2281\r\n", kErrTypeMismatch},  // a quoted text
      {"", "ORI,592,1e40,524,631\r\n", kErrOverflow},  // beyond single precision
  };
  for (const auto& c : cases) {
    WriteAll(c.names, c.names, c.lines);
    programState().constellations.constellationNames = {"stale"};
    try {
      OpenConstData();
      ADD_FAILURE() << "no error for " << c.names << c.lines;
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), c.error) << c.names << c.lines;
    }
    EXPECT_EQ(Catalogue().constellationDataLoaded, 0);
    ExpectEmpty(Catalogue());
  }
  WriteAll("", "", "");
  folder_.write("Conlines.csv", "only\r\nthree\r\nlines\r\n");  // ends inside its header
  try {
    OpenConstData();
    ADD_FAILURE() << "no error for a cut header";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), kErrPastEndOfFile);
  }
  EXPECT_EQ(Catalogue().constellationDataLoaded, 0);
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
