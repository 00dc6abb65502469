// Constellation files damaged by a hand edit, on the wired main window: the sky shows the
// figures and names of the records read before the damage, exactly as files holding only
// those records show them; start-up tells the damaged line once; a Hebrew names file one
// record short gives no label another constellation's name, and a time lapse runs through it
// without a message.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/time_lapse_dialog.h"
#include "platform/sky_canvas.h"
#include "platform/window_tools.h"
#include "support/png_for_viewing.h"
#include "support/sky_scene.h"
#include "support/widget_clicks.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kTimeLapseButton = 6, kPlayButton = 9, kStopButton = 10, kCompassButton = 28;
constexpr int kAquarius = 7;  // body row of the zodiac sign
const QColor kZodiacFigure(183, 176, 242), kOtherFigure(100, 90, 192);
const QColor kName(255, 255, 192), kFollowedName(252, 11, 91);

// The lines of a shipped constellation file, each with its line end.
std::vector<std::string> ShippedLines(const char* name) {
  std::ifstream file(std::filesystem::path(BQ_TEST_DATA_DIR) / "program" / name,
                     std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line + "\n");
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += lines[i];
  return text;
}

std::string LoadReport(const std::string& description) {
  return "Error " + description + " in procedure MDIForm_Load of Form BrellQuarnetfm";
}

bool Shows(const QImage& sky, const QColor& colour) {
  return Centroid(sky, colour, sky.rect(), true).has_value();
}

class DamagedConstellationFilesTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    InstallShippedFiles();
  }

  void Write(const char* file, const std::string& text) { programFolder.write(file, text); }

  // A key pressed in the main window, made the active window first.
  void PressKey(Qt::Key key) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    QTest::keyClick(window.get(), key);
  }

  void ClickToolbarButton(int index) {
    QTest::mouseClick(window->toolbar()->widgetForAction(window->toolbarButton(index)),
                      Qt::LeftButton);
  }

  // The start-up's messages other than the small screen's question.
  std::vector<std::string> Reports() {
    if (messages->texts.empty()) return {};
    return {messages->texts.begin() + 1, messages->texts.end()};
  }

  // The zoom box stepped with the arrow keys to `text`.
  void ZoomTo(const QString& text) {
    QComboBox* zoom = window->cmbZoom();
    QTest::mouseClick(zoom, Qt::LeftButton);
    QTest::keyClick(zoom, Qt::Key_Escape);  // the list closed, the box keeps the focus
    for (int step = 0; step < zoom->count() && zoom->currentText() != text; ++step)
      QTest::keyClick(zoom, zoom->currentText() < text ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(zoom->currentText(), text);
  }

  // Hebrew names turned on or off in the options (F9), as the user does.
  void UseHebrewNames(bool on) {
    if ((programState().prefs.useHebrewNames != 0) == on) return;
    PressKey(Qt::Key_F9);
    QWidget* options = FindLoadedWindow("brellPreferencesfm");
    ASSERT_NE(options, nullptr);
    ClickIndicator(Child<QCheckBox>(options, "chkHebrewNames"));
    options->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(programState().prefs.useHebrewNames != 0, on);
  }

  // An October evening in Jerusalem at a zoom of 6 %, the first place following Aquarius, high
  // in the south (its label at 22.439 h, -6.50 degrees against a sidereal time near 22.9 h),
  // painted afresh by Refresh (F8): the sky canvas as painted.
  QImage AquariusEvening(const QString& name) {
    WaitUntilLaidOut();
    ZoomTo("   6%");
    ClickToolbarButton(kCompassButton);
    QWidget* orientation = FindLoadedWindow("BrellViewOrientfm");
    EXPECT_NE(orientation, nullptr);
    if (!orientation) return {};
    ClickIndicator(Child<QRadioButton>(orientation, "optPlanet1"));
    auto* planets = Child<QComboBox>(orientation, "cmbPlanets1");
    planets->setCurrentIndex(kAquarius);
    emit planets->activated(kAquarius);
    orientation->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(programState().views[0].bodyIndex, kAquarius);
    programState().instant.displayedDate = "10/15/2023";
    programState().instant.displayedTime = "21:00:00";
    // The first painting places the sign, the second centres the pane on it.
    PressKey(Qt::Key_F8);
    PressKey(Qt::Key_F8);
    QApplication::processEvents();
    const QImage sky = window->skyCanvas()->canvas().image();
    SaveForViewing(sky, name);
    return sky;
  }

  // The sky of the files as they stand, after a fresh start.
  QImage SkyAfterRestart(const QString& name) {
    EXPECT_TRUE(ExitAndStartAgain());
    return AquariusEvening(name);
  }
};

// A cut last record costs that record, a line appended after the records costs nothing, and
// a damaged names file leaves the figures of the lines file, which is read after it, out.
TEST_F(DamagedConstellationFilesTest, TheSkyShowsTheRecordsReadBeforeTheDamage) {
  const std::vector<std::string> names = ShippedLines("Cnames.csv");
  const std::vector<std::string> lines = ShippedLines("Conlines.csv");
  const struct {
    const char* what;
    const char* file;
    std::string damaged;
    std::string namesReadAs, linesReadAs;  // the files as the damaged one is read
    std::string report;
  } cases[] = {
      {"last segment cut", "Conlines.csv", Joined(lines, lines.size() - 1) + "SCO,17",
       Joined(names, names.size()), Joined(lines, lines.size() - 1),
       LoadReport("62 (Input past end of file in line " + std::to_string(lines.size()) +
                  " of Conlines.csv)")},
      {"long line appended", "Conlines.csv",
       Joined(lines, lines.size()) + [] {
         std::string line;
         for (int i = 0; i < 20000; ++i) line += "SCO,17,";
         return line + "\r\n";
       }(),
       Joined(names, names.size()), Joined(lines, lines.size()),
       LoadReport("13 (Type mismatch in line " + std::to_string(lines.size() + 1) +
                  " of Conlines.csv)")},
      {"last label cut", "Cnames.csv", Joined(names, names.size() - 1) + "12382,56",
       Joined(names, names.size() - 1), Joined(lines, 6),
       LoadReport("62 (Input past end of file in line " + std::to_string(names.size()) +
                  " of Cnames.csv)")},
  };
  ASSERT_TRUE(StartProgram());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.file, c.damaged);
    messages->texts.clear();
    messages->answers.push_back(MessageBoxes::Answer::No);  // the small screen's question
    const QImage damaged = SkyAfterRestart(QString("damaged_%1").arg(c.file));
    PressKey(Qt::Key_F8);  // painted again, twice
    QApplication::processEvents();
    EXPECT_EQ(Reports(), std::vector<std::string>{c.report}) << "told once, at start-up";

    Write("Cnames.csv", c.namesReadAs);
    Write("Conlines.csv", c.linesReadAs);
    messages->answers.push_back(MessageBoxes::Answer::No);
    const QImage whole = SkyAfterRestart(QString("whole_%1").arg(c.file));
    EXPECT_TRUE(damaged == whole) << "the damaged files drawn as their records read";
    EXPECT_TRUE(Shows(whole, kName)) << "labels drawn";
    EXPECT_TRUE(Shows(whole, kFollowedName)) << "Aquarius's label drawn and followed";
    const bool figures = c.file == std::string("Conlines.csv");
    EXPECT_EQ(Shows(whole, kZodiacFigure) && Shows(whole, kOtherFigure), figures);
    Write("Cnames.csv", Joined(names, names.size()));
    Write("Conlines.csv", Joined(lines, lines.size()));
  }
}

// With D'li's record gone from the Hebrew names, the labels read as with the whole file (the
// Aquarius label "D'li", not the next record's "T'leh"), and a running time lapse moves with
// no message.
TEST_F(DamagedConstellationFilesTest, AHebrewNamesFileOneRecordShortGivesNoLabelAnothersName) {
  const std::vector<std::string> hebrew = ShippedLines("CnamesHebrew.csv");
  ASSERT_TRUE(StartProgram());
  const QImage latin = AquariusEvening("hebrew_off");
  UseHebrewNames(true);
  const QImage whole = AquariusEvening("hebrew_whole");
  EXPECT_FALSE(whole == latin) << "the Hebrew names shown";

  std::vector<std::string> shortened = hebrew;
  ASSERT_EQ(shortened[5], "22439,-650,D'li\r\n");
  shortened.erase(shortened.begin() + 5);
  Write("CnamesHebrew.csv", Joined(shortened, shortened.size()));
  messages->texts.clear();
  messages->answers.push_back(MessageBoxes::Answer::No);
  ASSERT_TRUE(ExitAndStartAgain());
  UseHebrewNames(true);
  const QImage gap = AquariusEvening("hebrew_one_short");
  EXPECT_TRUE(gap == whole) << "every label bears its own name";
  EXPECT_EQ(programState().bodies.bodyNames[kAquarius], "D'li");

  // One hour a tick, 50 ms apart: three ticks.
  ClickToolbarButton(kTimeLapseButton);
  auto* lapse = qobject_cast<TimeLapseDialog*>(FindLoadedWindow("brellTimeLapse"));
  ASSERT_TRUE(lapse);
  lapse->box(TimeLapseController::kInterval)->setText("50");
  lapse->box(TimeLapseController::kHours)->setText("1");
  QTest::mouseClick(lapse->acceptButton(), Qt::LeftButton);
  ClickToolbarButton(kPlayButton);
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return programState().instant.displayedDate == "10/16/2023"; }, 10000))
      << "the clock stands at " << programState().instant.displayedTime;
  ClickToolbarButton(kStopButton);
  EXPECT_EQ(Reports(), std::vector<std::string>{});
}

}  // namespace
}  // namespace bq::test
