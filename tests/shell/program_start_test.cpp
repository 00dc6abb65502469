// The program's own start-up with its wiring: what a first start stores and shows, the tick of
// "Check for updates" as the store keeps it, and a splash closed before the preferences are read.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/save_note.h"
#include "platform/preferences_store.h"
#include "platform/settings_store.h"
#include "platform/window_tools.h"
#include "shell/splash_window.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

std::string Stored(const std::string& name, const std::string& section = "Options") {
  return SettingsStore(kProjectSettings).value(section, name);
}

class ProgramStartTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    InstallShippedFiles();
    // Counted instead of run: no update server is set up here.
    shellHooks().runUpdateCheck = [this] { ++updateChecks; };
  }
  bool UpdatesTicked() const { return window->isItemChecked("mnuUpdatesCheck"); }
  void ClickUpdatesItem() { window->menuItem("mnuUpdatesCheck")->trigger(); }
  // Opens Options from its menu item and closes it with its close box.
  void OpenAndCloseOptions() {
    window->menuItem("mnuOptions")->trigger();
    QWidget* options = FindLoadedWindow("brellPreferencesfm");
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());
    options->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(FindLoadedWindow("brellPreferencesfm"), nullptr);
  }
  int updateChecks = 0;
};

TEST_F(ProgramStartTest, AFreshHomeStartsAtTwentyPercentWithoutAnUpdateCheck) {
  ASSERT_TRUE(StartProgram());
  EXPECT_EQ(window->cmbZoom()->currentText(), "  20%");
  EXPECT_EQ(programState().panes.zoomFactor, 0.2f);
  EXPECT_FALSE(UpdatesTicked());
  EXPECT_EQ(updateChecks, 0);
  // The preferences window's first-run values, stored before they were read.
  const std::pair<const char*, const char*> stored[] = {
      {"Zoom", "  20%"},        {"StartUp", "1"},       {"Split", "1"},
      {"Grids1", "1"},          {"Grids2", "1"},        {"Ephemerals", "1"},
      {"HUD1", "1"},            {"HUD2", "1"},          {"SynodicChazal", "1"},
      {"RecentFiles", "4"},     {"AutoRun", "0"},       {"MoladDisplay", "0"},
      {"Meridian", "35.21667"}, {"Scrolling", "1"},     {"StrictFormat", "1"},
      {"Oblateness", "0"},      {"Calculation_Method", "4"}, {"DST flag", "False"},
      {"Refraction method", "1"}, {"Mazzolos Visibility", "1"},
      {"Mazzolos Visbility in Day", "0"}, {"Hebrew Mazzolos", "0"},
      {"Automatic updates", "0"}};
  for (const auto& [name, text] : stored) EXPECT_EQ(Stored(name), text) << name;
  EXPECT_EQ(Stored("MAX_FILES", "Config"), "4");

  // The first opening of Options shows them.
  window->menuItem("mnuOptions")->trigger();
  QWidget* options = FindLoadedWindow("brellPreferencesfm");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->findChild<QComboBox*>("cmbPrefZoom")->currentText(), "  20%");
  for (const char* ticked : {"chkStartUp", "chkSplit", "chkPrefGrids1", "chkPrefGrids2",
                             "chkPrefEphemerels", "chkHUD1", "chkHUD2", "chkScroll", "chkStrict",
                             "chkMazzolos"})
    EXPECT_TRUE(options->findChild<QCheckBox*>(ticked)->isChecked()) << ticked;
  for (const char* clear : {"chkAutoRun", "chkMoladDisplay", "chkOblateness", "chkMazzolosInDay",
                            "chkHebrewNames"})
    EXPECT_FALSE(options->findChild<QCheckBox*>(clear)->isChecked()) << clear;
  EXPECT_TRUE(options->findChild<QCheckBox*>("chkMazzolosInDay")->isEnabled());
  EXPECT_TRUE(options->findChild<QCheckBox*>("chkHebrewNames")->isEnabled());
  EXPECT_TRUE(options->findChild<QRadioButton*>("optHillel")->isChecked());
  EXPECT_TRUE(options->findChild<QRadioButton*>("optMatLab")->isChecked());
  EXPECT_EQ(options->findChild<QLineEdit*>("txtRecentFiles")->text(), "4");
  EXPECT_EQ(options->findChild<QLineEdit*>("txtMeridian")->text(), "35.21667");
  options->close();
}

// However the tick was set, Options stores it as it is when it closes.
TEST_F(ProgramStartTest, TheUpdateTickIsWhatOptionsStores) {
  ASSERT_TRUE(StartProgram());
  ASSERT_FALSE(UpdatesTicked());
  for (const bool tick : {true, false, true}) {
    SCOPED_TRACE(tick);
    ClickUpdatesItem();
    EXPECT_EQ(UpdatesTicked(), tick);
    EXPECT_EQ(Stored("Automatic updates"), tick ? "1" : "0");
    OpenAndCloseOptions();
    EXPECT_EQ(UpdatesTicked(), tick);
    EXPECT_EQ(Stored("Automatic updates"), tick ? "1" : "0");
  }
  EXPECT_EQ(updateChecks, 0);
}

// A stored "1" ticks the item and checks at start-up; "0" clears it; any other number leaves
// the item as it stands at start-up, unticked; blanks tick it and are stored as "1".
struct StoredChoice {
  const char* name;
  const char* stored;
  bool ticked;
  const char* storedAfter;
};

void PrintTo(const StoredChoice& c, std::ostream* out) { *out << '"' << c.stored << '"'; }

class StoredUpdateChoiceTest : public ProgramStartTest,
                               public ::testing::WithParamInterface<StoredChoice> {};

TEST_P(StoredUpdateChoiceTest, DecidesTheCheckAtStartUp) {
  SaveTheSettings(Preferences{});
  SaveSetting(kProjectSettings, "Options", "Automatic updates", GetParam().stored);
  ASSERT_TRUE(StartProgram());
  EXPECT_EQ(UpdatesTicked(), GetParam().ticked);
  EXPECT_EQ(updateChecks, GetParam().ticked ? 1 : 0);
  EXPECT_EQ(Stored("Automatic updates"), GetParam().storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredUpdateChoiceTest,
                         ::testing::Values(StoredChoice{"One", "1", true, "1"},
                                           StoredChoice{"Zero", "0", false, "0"},
                                           StoredChoice{"Two", "2", false, "2"},
                                           StoredChoice{"Blanks", "  ", true, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramStartTest, ASplashClosedDuringItsWaitComesBackOnceWhenThePreferencesAreRead) {
  window->setSplashWait(1000);
  bool finished = false;
  QObject::connect(window.get(), &MainWindow::startupFinished, [&] { finished = true; });
  ASSERT_TRUE(StartProgram());
  SplashWindow* first = CurrentSplash();
  ASSERT_NE(first, nullptr);
  QTest::qWait(200);
  QTest::keyClick(first, Qt::Key_Escape);
  ASSERT_EQ(CurrentSplash(), nullptr);
  ASSERT_EQ(programState().windows.splashWindowOpen, 0);

  // Reading the preferences loads a fresh splash, which waits its moment before start-up ends.
  ASSERT_TRUE(QTest::qWaitFor([] { return CurrentSplash() != nullptr; }, 5000));
  EXPECT_TRUE(CurrentSplash()->isVisible());
  EXPECT_TRUE(CurrentSplash()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(programState().windows.splashWindowOpen, -1);
  EXPECT_FALSE(finished);
  EXPECT_EQ(programState().windows.startingUp, -1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
  EXPECT_EQ(programState().windows.startingUp, 0);
}

// A first start maximises the main window; the splash stands in its middle, and stays there
// when the window manager gives the main window its final frame only later.
TEST_F(ProgramStartTest, TheSplashIsCentredOnTheMaximisedMainWindow) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(window->isMaximized());
  SplashWindow* splash = CurrentSplash();
  ASSERT_NE(splash, nullptr);
  // A window not yet shown is placed with the main window's frame for its own: a few pixels.
  const int frameSlack = 8;
  const auto offCentre = [&] {
    return (window->frameGeometry().center() - splash->frameGeometry().center()).manhattanLength();
  };
  // Geometry changes reach the windows through the event loop.
  const auto expectCentred = [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return offCentre() <= frameSlack; }, 2000))
        << offCentre() << " pixels off the main window's centre";
  };
  expectCentred();
  window->setGeometry(40, 30, 1400, 900);  // as a window manager settles it
  expectCentred();
  window->move(120, 60);
  expectCentred();
}

const std::vector<std::string> kStoreFiles = {"BrellQuarnetProject.ini", "BrellQuarnet.ini"};

// A user's own copies of the settings files, whatever tail the user gave them, keep their bytes
// through a start and a normal end; what an interrupted write of the store left goes.
TEST_F(ProgramStartTest, AUsersCopiesOfTheSettingsFilesStayThroughAStartAndAnEnd) {
  const std::filesystem::path folder = settingsDir.path().toStdString();
  const char* const copies[] = {"BrellQuarnetProject.ini.backup", "BrellQuarnetProject.ini.before",
                                "BrellQuarnetProject.ini.BACKUP", "BrellQuarnetProject.ini.Backup",
                                "BrellQuarnetProject.ini.2024ok", "BrellQuarnet.ini.latest",
                                "BrellQuarnetProject.ini.MyCopy"};
  for (const char* name : copies) std::ofstream(folder / name) << "[Config]\nnoRUF=" << name;
  NoteSaveStarting(folder, kStoreFiles);  // a write of the store, then killed
  std::ofstream(folder / "BrellQuarnetProject.ini.qWxYzA") << "[Con";
  ASSERT_TRUE(StartProgram());
  Exit();
  for (const char* name : copies) {
    std::ifstream copy(folder / name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}),
              std::string("[Config]\nnoRUF=") + name);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "BrellQuarnetProject.ini.qWxYzA"));
  EXPECT_FALSE(std::filesystem::exists(folder / "BrellQuarnetProject.ini.save-note"))
      << "the run's own writes ended, and so did their notes";
}

// An empty lock beside a settings file, as a write killed before it wrote its process number
// leaves, holds no write: a first start removes it, then writes the store, and so does its
// end. (That the writes do not wait on such a lock, as a held write does for 30 s, is timed in
// bench/gui/settings_leftovers_bench.cpp.)
TEST_F(ProgramStartTest, AnEmptyLockOfTheSettingsStoreHoldsNoWrite) {
  const std::filesystem::path folder = settingsDir.path().toStdString();
  const char* const locks[] = {"BrellQuarnetProject.ini.lock", "BrellQuarnet.ini.lock",
                               "BrellQuarnetProject.ini.lock.rmlock"};
  NoteSaveStarting(folder, kStoreFiles);  // a write, then killed
  for (const char* lock : locks) std::ofstream(folder / lock);
  ASSERT_TRUE(StartProgram());
  for (const char* lock : locks) EXPECT_FALSE(std::filesystem::exists(folder / lock)) << lock;
  EXPECT_FALSE(Stored("MAX_FILES", "Config").empty()) << "the start wrote nothing";
  Exit();
  EXPECT_FALSE(GetSetting(kTitleSettings, "Settings", "MainWidth").empty())
      << "the end wrote nothing";
}

}  // namespace
}  // namespace bq::test
