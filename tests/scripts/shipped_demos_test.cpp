// The shipped demonstrations say what the program shows: each is played from the menu, and
// every comment is compared with the display at the moment it is read out, whatever place
// and view the user had chosen before.
#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "calendar/year_table.h"
#include "platform/panel_status_bar.h"
#include "scripts/demo_menu.h"
#include "shell/main_window.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

// What the first place's pane and status bars show.
struct Shown {
  std::string date, time;
  QStringList sunBar, moonBar;  // panels 1 to 7 of the sun bar, 1 to 8 of the moon bar
  double number(const QStringList& bar, int panel) const {
    const QString text = bar.value(panel - 1);
    return text.mid(text.indexOf('=') + 1).remove("deg.").trimmed().toDouble();
  }
  double moonAzimuth() const { return number(moonBar, 1); }
  double moonAltitude() const { return number(moonBar, 2); }
  double sunAzimuth() const { return number(sunBar, 1); }
  double sunAltitude() const { return number(sunBar, 2); }
  double lunarPhase() const { return number(sunBar, 5); }
  // Right ascensions as "hh:mm:ss", which order as texts.
  QString sunRightAscension() const { return sunBar.value(2).section(' ', 3, 3); }
  QString moonRightAscension() const { return moonBar.value(2).section(' ', 3, 3); }
  QString weekday() const { return moonBar.value(4).section(' ', 0, 0); }
};

// Notes, for each line it reads out, what the display shows.
struct WatchingVoice : CommentVoice {
  const MainWindow* main = nullptr;
  std::map<std::string, Shown> shownAt;  // by the line read out
  void speak(const std::string& text, std::function<void(bool)> done) override {
    Shown shown{programState().instant.displayedDate, programState().instant.displayedTime, {},
                {}};
    for (int panel = 1; panel <= kSunBarPanels; ++panel)
      shown.sunBar << main->statusBarNumber(1)->panelText(panel);
    for (int panel = 1; panel <= kMoonBarPanels; ++panel)
      shown.moonBar << main->statusBarNumber(2)->panelText(panel);
    shownAt.emplace(text, shown);
    done(true);
  }
};

// The comment blocks of a script file, each as its lines (place code and closing line left
// out).
std::vector<std::vector<std::string>> CommentBlocks(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<std::vector<std::string>> blocks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "[Comments]") continue;
    blocks.emplace_back();
    for (std::size_t j = i + 2; j < lines.size() && lines[j].rfind('[', 0) != 0; ++j)
      if (lines[j].rfind("(You can close", 0) != 0) blocks.back().push_back(lines[j]);
  }
  return blocks;
}

// Seconds after midnight of "hh:mm:ss".
int ClockSeconds(const std::string& time) {
  const QStringList parts = QString::fromStdString(time).split(':');
  return parts.value(0).toInt() * 3600 + parts.value(1).toInt() * 60 + parts.value(2).toInt();
}

// The molad that a block names, "h:mm am|pm and n chalakim", in seconds after midnight.
std::optional<double> NamedMolad(const std::vector<std::string>& block) {
  static const QRegularExpression molad(R"((\d{1,2}):(\d\d) (am|pm) and (\d+) chalakim)");
  for (const std::string& line : block) {
    const QRegularExpressionMatch m = molad.match(QString::fromStdString(line));
    if (!m.hasMatch()) continue;
    const int hour = m.captured(1).toInt() % 12 + (m.captured(3) == "pm" ? 12 : 0);
    return hour * 3600.0 + m.captured(2).toInt() * 60 + m.captured(4).toInt() * 10.0 / 3;
  }
  return std::nullopt;
}

class ShippedDemonstrations : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    setCommentVoice(voice);
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
    voice->main = window.get();
    UseScrolling(true);
    // A user far from the calendar's meridian, whose first pane follows Mars.
    ProgramState& state = programState();
    state.place1 = PlaceRecord{};
    state.place1.name = "New York";
    state.place1.longitude = -74.006;
    state.place1.latitude = 40.7128;
    state.place1.timeZone = -5;
    state.views[0].followsBody = -1;
    state.views[0].bodyIndex = 3;
    state.views[0].viewMode = -5;
    for (int k = 1; k <= demoMenu().demoMenuCount(); ++k) {
      demoMenu().runDemo(k);
      ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }, 20000));
    }
  }

  // What the display showed while the block's first line was read out.
  const Shown& ShownFor(const std::vector<std::string>& block) {
    const auto at = voice->shownAt.find(block.front());
    if (at == voice->shownAt.end()) {
      ADD_FAILURE() << "not read out: " << block.front();
      static const Shown none;
      return none;
    }
    return at->second;
  }
  std::vector<std::vector<std::string>> Blocks(const char* file) {
    return CommentBlocks(programFolder.path() / file);
  }

  std::shared_ptr<WatchingVoice> voice = std::make_shared<WatchingVoice>();
};

TEST_F(ShippedDemonstrations, EachCommentNamesTheShownWeekdayAndTimeAtJerusalem) {
  // The weekday a comment may name, and as the status bar shows it.
  static const std::pair<const char*, const char*> kWeekdays[] = {
      {"Sunday", "Sunday"},     {"Monday", "Monday"}, {"Tuesday", "Tuesday"},
      {"Wednesday", "Wednesday"}, {"Thursday", "Thursday"}, {"Friday", "Friday"},
      {"Shabbos", "Saturday"}};
  int blocks = 0;
  for (const char* file : {"Moladim_5785.sci", "Molad_and_Conjunction.sci",
                           "Young_Crescent.sci", "New_Moon_Time_Lapse.sci"}) {
    for (const std::vector<std::string>& block : Blocks(file)) {
      ++blocks;
      const Shown& shown = ShownFor(block);
      const std::string& first = block.front();
      EXPECT_EQ(shown.moonBar.value(7).toStdString(), "Jerusalem") << first;
      EXPECT_NE(first.find(shown.time.substr(0, 5)), std::string::npos)
          << first << ": shown at " << shown.time;
      for (const auto& [named, weekday] : kWeekdays) {
        if (first.find(named) != std::string::npos) {
          EXPECT_EQ(shown.weekday().toStdString(), weekday) << first;
        }
      }
    }
  }
  EXPECT_EQ(blocks, 10);
}

// The molad a block names, in Jerusalem mean time (the calendar's meridian, 35.21667 degrees
// east, UT + 2 h 20 min 52 s), is the one of the program's list of moladim, and the display
// shows that instant in the first place's standard time, UT + 2.
TEST_F(ShippedDemonstrations, TheMoladimNamedAreTheCalendarsAndShownAtTheirInstant) {
  const YearTableTexts year = BuildYearTable(5785);
  int named = 0;
  for (const char* file : {"Moladim_5785.sci", "Molad_and_Conjunction.sci"}) {
    for (const std::vector<std::string>& block : Blocks(file)) {
      const std::optional<double> molad = NamedMolad(block);
      if (!molad) continue;
      ++named;
      const Shown& shown = ShownFor(block);
      EXPECT_NEAR(ClockSeconds(shown.time) + 20 * 60 + 52, *molad, 1) << block.front();
      const QDate date = QDate::fromString(QString::fromStdString(shown.date), "MM/dd/yyyy");
      const QString listed = date.toString("MMM-d-yyyy");
      bool found = false;
      for (const std::string& line : year.moladimLines) {
        const QString text = QString::fromStdString(line);
        if (!text.contains(" " + listed + " ")) continue;
        found = true;
        const std::string time = text.section("  ", 1, 1).left(8).toStdString();
        EXPECT_NEAR(ClockSeconds(time) + 0.5, *molad, 1) << block.front() << ": listed " << line;
      }
      EXPECT_TRUE(found) << block.front() << ": no molad listed on " << listed.toStdString();
    }
  }
  EXPECT_EQ(named, 5);
}

TEST_F(ShippedDemonstrations, TheSkyIsAsTheCommentsTellIt) {
  // The true conjunction: the least lunar phase, the moon beside the sun, below the western
  // horizon.
  const Shown& conjunction = ShownFor(Blocks("Molad_and_Conjunction.sci").at(1));
  EXPECT_LE(conjunction.lunarPhase(), 0.0001);
  EXPECT_LT(std::fabs(conjunction.moonAzimuth() - conjunction.sunAzimuth()), 1);
  for (double altitude : {conjunction.moonAltitude(), conjunction.sunAltitude()})
    EXPECT_LT(altitude, 0);
  EXPECT_GT(conjunction.moonAzimuth(), 225);
  EXPECT_LT(conjunction.moonAzimuth(), 315);

  // The young crescent, after sunset in the west: 3 degrees high and 2 percent lit, then 14
  // degrees and 7 percent.
  const auto crescent = Blocks("Young_Crescent.sci");
  const struct {
    const Shown& shown;
    int degreesHigh, percentLit;
  } evenings[] = {{ShownFor(crescent.at(0)), 3, 2}, {ShownFor(crescent.at(1)), 14, 7}};
  for (const auto& e : evenings) {
    EXPECT_EQ(std::lround(e.shown.moonAltitude()), e.degreesHigh) << e.shown.date;
    EXPECT_EQ(std::lround(e.shown.lunarPhase() * 100), e.percentLit) << e.shown.date;
    EXPECT_LT(e.shown.sunAltitude(), 0) << e.shown.date;
    EXPECT_GT(e.shown.moonAzimuth(), 225) << e.shown.date;
    EXPECT_LT(e.shown.moonAzimuth(), 315) << e.shown.date;
  }

  // The time lapse: the moon west of the sun in right ascension at the start, east at the end.
  const auto lapse = Blocks("New_Moon_Time_Lapse.sci");
  EXPECT_LT(ShownFor(lapse.at(0)).moonRightAscension(), ShownFor(lapse.at(0)).sunRightAscension());
  EXPECT_GT(ShownFor(lapse.at(1)).moonRightAscension(), ShownFor(lapse.at(1)).sunRightAscension());
}

}  // namespace
}  // namespace bq::test
