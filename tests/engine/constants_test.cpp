/*
 * Tests InitializeConstants, which fills the engine tables with built-in values and, when
 * BrellQuarnet_Constants.txt is in the program folder, overrides named sections from it.
 * InitializeWeatherRegions then picks each place's season days from the world zones. The file
 * opens with a header line and a version line; a value that cannot be read ends the read with one
 * message naming the error and the line, and values read before it are kept. After every load the
 * lunar series must still hold its built-in values, even when the file supplies series sections.
 */
#include "engine/constants.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/program_state.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

// Several checks compare with EXPECT_EQ, so the expected radians must be formed with this exact
// factor.
constexpr double kDeg = 0.017453292519943278;
constexpr const char* kFile = "BrellQuarnet_Constants.txt";

class ConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override { programState() = ProgramState{}; }
  EngineTables& tables() { return programState().tables; }
  // Values that every load must end with: 60 lunar terms with known first and last entries, the
  // second sun mean longitude, the sixth moon orbit element, and refraction method 1, even when a
  // test cleared it first.
  void expectAlwaysLoadedTables() {
    const auto& m = tables().moonSeries;
    EXPECT_EQ(m.moonTermCount, 60);
    ASSERT_EQ(m.moonLTerms.size(), 60u);
    EXPECT_EQ(m.moonLTerms[0], 6288774);
    EXPECT_EQ(m.moonRTerms[0], -20905355);
    EXPECT_EQ(m.moonRTerms[59], 8752);
    EXPECT_EQ(m.moonBTerms[59], 107);
    EXPECT_NEAR(tables().sun.sunMeanLongitudes[1], 278.9874 * kDeg, 1e-12);
    EXPECT_NEAR(tables().moonOrbitElements[5], 60.2666, 1e-12);
    EXPECT_EQ(programState().prefs.refractionMethod, 1);
  }
  test::TempProgramFolder folder_;
  test::ScopedMessageCollector messages_;
};

TEST_F(ConstantsTest, BuiltInSeriesMatchesTheBookChecksums) {
  InitializeConstants();
  const auto& m = tables().moonSeries;
  // Sums over all 60 terms make a compact fingerprint of the built-in series: one wrong
  // coefficient changes them.
  auto sum = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); };
  EXPECT_EQ(sum(m.moonLTerms), 8279751);
  EXPECT_EQ(sum(m.moonRTerms), -28257908);
  EXPECT_EQ(sum(m.moonBTerms), 6044003);
  EXPECT_EQ(m.moonLRMultipliers.front(), (std::array<double, 4>{0, 0, 1, 0}));
  EXPECT_EQ(m.moonLRMultipliers.back(), (std::array<double, 4>{2, 0, -1, -2}));
  EXPECT_EQ(m.moonBMultipliers.front(), (std::array<double, 4>{0, 0, 0, 1}));
  EXPECT_EQ(m.moonBMultipliers.back(), (std::array<double, 4>{2, -2, 0, 1}));
}

TEST_F(ConstantsTest, DefaultsWithoutAFile) {
  // Cleared beforehand, so the later check shows that initialisation sets it back to 1.
  programState().prefs.refractionMethod = 0;
  InitializeConstants();
  // Zone 1 is the 30-degree band, whose season runs from day 85 to day 290.
  EXPECT_EQ(tables().worldZones[1].bound, 30);
  EXPECT_EQ(tables().worldZones[1].seasonStart, 85);
  EXPECT_EQ(tables().worldZones[1].seasonEnd, 290);
  EXPECT_EQ(tables().sun.sunMeanLongitudes[0], 280.46061837 * kDeg);
  EXPECT_EQ(tables().sun.sunEccentricities[0], 0.01670826);
  EXPECT_EQ(tables().summerHorizon.shift, 8.899);
  EXPECT_EQ(tables().winterHorizon.coefficients[7], -0.003454047139);
  EXPECT_EQ(tables().almanacMoonConstants[32], 0.9508 * kDeg);
  expectAlwaysLoadedTables();
  EXPECT_TRUE(messages_->texts.empty());
}

TEST_F(ConstantsTest, TwoLineFileKeepsBuiltInValues) {
  // A header and version line with no sections change nothing and raise no message.
  folder_.write(kFile, "header\r\nversion: 0\r\n");
  InitializeConstants();
  EXPECT_TRUE(messages_->texts.empty());
  EXPECT_EQ(tables().worldZones[3].bound, 50);
  EXPECT_EQ(tables().sun.sunMeanLongitudes[0], 280.46061837 * kDeg);
  expectAlwaysLoadedTables();
}

TEST_F(ConstantsTest, SectionsHeadersRepeatsAndConversions) {
  std::string lunar;
  // Builds 45 lunar constants, nine per line, the first 180 and the rest 1, so the conversion of
  // the first entry to radians shows plainly.
  for (int i = 0; i < 45; ++i) lunar += (i == 0 ? "180" : "1") + std::string(i % 9 == 8 ? "\n" : ", ");
  // Section headers match only in this lowercase form, trimmed of blanks, so [World Zones] is
  // skipped; zone values may be split by commas or blanks over two lines; words after them raise
  // no error; and a repeated section overwrites the earlier one.
  folder_.write(kFile,
                "any\nversion: 3\n"
                "  [world zones]  \n"
                "10,1,2,0,0, 11,3,4,0,0\n12,5,6,0,0 13,7,8,0,0 trailing words\n"
                "[World Zones]\n99,99,99,0,0,99,99,99,0,0,99,99,99,0,0,99,99,99,0,0\n"
                "[menatsum/win.ren]\n1,2,3,4,5,6,7,8,9\n10,11,12,13,14,15,16,17,18\n"
                "[menatsum/win.ren]\n1.5,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,1.2E-09\n"
                "[lunar astron. constants - Astron. Almanac]\n" + lunar +
                "[astron. constants - Astron. Almanac]\n"
                "1,2,3,4,5,6,0.5,7,8,9,10,11,12.5\n");
  InitializeConstants();
  EXPECT_TRUE(messages_->texts.empty()) << messages_->texts.front();
  EXPECT_EQ(tables().worldZones[0].bound, 10) << "a header with blanks around it opens it";
  EXPECT_EQ(tables().worldZones[3].seasonEnd, 8) << "other capitals do not";
  EXPECT_EQ(tables().summerHorizon.shift, 1.5) << "the later section stands";
  EXPECT_EQ(tables().winterHorizon.coefficients[7], 1.2E-09) << "stored as read";
  EXPECT_EQ(tables().almanacMoonConstants[0], 180 * kDeg);
  // Of the astronomical section's 13 values, the first goes to the perihelion longitudes, the
  // seventh (0.5) to the eccentricities and the twelfth (11) to the second centre terms.
  EXPECT_EQ(tables().sun.sunPerihelionLongitudes[0], 1 * kDeg);
  EXPECT_EQ(tables().sun.sunEccentricities[0], 0.5) << "eccentricity not converted";
  EXPECT_EQ(tables().sun.sunCentreTerms2[0], 11 * kDeg);
}

TEST_F(ConstantsTest, ShortSeriesSectionsLoadAndAreReplaced) {
  // The file gives 10 lunar terms with ten-row multiplier and term sections, yet afterwards the
  // built-in 60-term series is back in force.
  std::string file = "x\nv: 1\n[highmoon_Nterms]\n10\n";
  for (const char* h : {"[lrCoeff: Coefficients for L and R terms]",
                        "[bCoeff: Coefficients for B terms]"}) {
    file += std::string(h) + "\n";
    for (int i = 0; i < 10; ++i) file += "1,2,3,4\n";
  }
  for (const char* h : {"[lTerms]", "[rTerms]", "[bTerms]"}) {
    file += std::string(h) + "\n";
    for (int i = 0; i < 10; ++i) file += "5\n";
  }
  folder_.write(kFile, file);
  InitializeConstants();
  EXPECT_TRUE(messages_->texts.empty());
  expectAlwaysLoadedTables();
}

TEST_F(ConstantsTest, BadInputStopsReadingWithTheMessage) {
  const struct {
    const char* name;
    const char* content;
    const char* error;  // start of the message, up to the line it names
  } cases[] = {
      {"word in world zones", "x\nv: 1\n[world zones]\n21,1,2,0,0,31,3,4,0,word\n",
       "Error 13 (Type mismatch at line 4 of BrellQuarnet_Constants.txt)"},
      {"no number after the colon", "x\nversion: none\n",
       "Error 13 (Type mismatch at line 2 of"},
      {"one line", "only\n", "Error 62 (Input past end of file at line 1 of"},
      {"file ends inside a section", "x\nv: 1\n[world zones]\n21,1,2\n",
       "Error 62 (Input past end of file at line 4 of"},
      {"16-bit overflow", "x\nv: 1\n[adhoc shift]\n40000\n", "Error 6 (Overflow at line 4 of"},
      {"beyond a double", "x\nv: 1\n[menatsum/win.ren]\n8.9\n1e400\n",
       "Error 6 (Overflow at line 5 of"},
      {"negative term count", "x\nv: 1\n[highmoon_Nterms]\n-5\n",
       "Error 9 (Subscript out of range at line 4 of"},
      {"absurd term count", "x\nv: 1\n[highmoon_Nterms]\n30000\n",
       "Error 9 (Subscript out of range at line 4 of"},
  };
  // Each case starts from a fresh state, so one failed load cannot leak into the next.
  for (const auto& c : cases) {
    programState() = ProgramState{};
    messages_->texts.clear();
    folder_.write(kFile, c.content);
    InitializeConstants();
    // Exactly one message per bad file, because reading stops at the first error.
    ASSERT_EQ(messages_->texts.size(), 1u) << c.name;
    EXPECT_NE(messages_->texts[0].find(") in procedure InitializeConstants of Module Module1"),
              std::string::npos)
        << c.name;
    // rfind from position 0 can match only at the start, so this checks that the message begins
    // with the expected error and line.
    EXPECT_EQ(messages_->texts[0].rfind(c.error, 0), 0u) << c.name << ": " << messages_->texts[0];
    // The built-in lunar and sun tables survive every failed read.
    expectAlwaysLoadedTables();
  }
  // The zone read before the bad word stays in force.
  folder_.write(kFile, "x\nv: 1\n[world zones]\n21,1,2,0,0,31,3,4,0,word\n");
  InitializeConstants();
  EXPECT_EQ(tables().worldZones[0].bound, 21);
  EXPECT_EQ(tables().worldZones[1].seasonEnd, 4);
}

TEST_F(ConstantsTest, SeasonDaysByLatitudeBand) {
  InitializeConstants();
  const struct {
    double latitude;
    int start, end;
  } cases[] = {{-45, 115, 260}, {31.78333, 85, 290}, {50, 145, 230}, {89, 145, 230},
               {30, 85, 290},   {-40, 115, 260},     {20, 55, 320}};
  // Place 2 gets the mirrored latitude, so each band must give the same days in both hemispheres;
  // 30 and 31.78333 both land in the 30-degree band, so a latitude equal to a bound belongs to
  // that zone.
  for (const auto& c : cases) {
    programState().place1.latitude = c.latitude;
    programState().place2.latitude = -c.latitude;
    InitializeWeatherRegions();
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(tables().seasonStartDays[p], c.start) << c.latitude;
      EXPECT_EQ(tables().seasonEndDays[p], c.end) << c.latitude;
    }
  }
  // Nearer the equator than every zone: no season, whatever place came before.
  programState().place1.latitude = 10;
  InitializeWeatherRegions();
  EXPECT_EQ(tables().seasonStartDays[0], 0);
  EXPECT_EQ(tables().seasonEndDays[0], 0);
}

}  // namespace
}  // namespace bq
