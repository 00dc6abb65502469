// Loading script files into the buffer, and the list of recent files in store and menu.
#include <QAction>
#include <QMenu>
#include <deque>
#include <optional>

#include "platform/settings_store.h"
#include "scripts/recent_files.h"
#include "scripts/script_loader.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

// Every test starts with the program already running; SetUp stops the test if the start fails.
class LoaderTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    ASSERT_TRUE(StartProgram());
  }
  // Prepends the signature line, so the given lines become the script's lines; lines is taken by
  // value, so the caller's vector is left alone.
  std::string Script(const std::string& name, std::vector<std::string> lines = {}) {
    lines.insert(lines.begin(), "BrellQuarnet Script File");
    return WriteLines(name, lines);
  }
  // One entry of the stored recent list, keyed "1", "2" and so on under Recent Files.
  static std::string Stored(const std::string& name) {
    return GetSetting(kProjectSettings, "Recent Files", name);
  }
  // The captions of the File menu's recent-file items, item 1 first.
  std::vector<std::string> MenuItems() const {
    // Only actions whose object names start with mnuRUF are counted; other File menu items are
    // skipped.
    std::vector<std::string> captions;
    for (QAction* action : window->menu("mnuFile")->actions())
      if (action->objectName().startsWith("mnuRUF"))
        captions.push_back(action->text().toStdString());
    return captions;
  }
  // The queued path is what the Open handler's file dialog returns.
  void Open(const std::string& path) {
    dialogs->answers = {path};
    Run("mnuOpen_Click");
  }
};

TEST_F(LoaderTest, LinesAreTrimmedAndTheSignatureStaysOut) {
  // Spaces around a line are trimmed, and an empty line is kept as an empty buffer line.
  const std::string path = Script("a.txt", {"  [Timer]  ", "", "x"});
  Open(path);
  const ScriptState& s = programState().script;
  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"[Timer]", "", "x"}));
  EXPECT_EQ(s.loadedScriptLength, 3);
  EXPECT_EQ(s.scriptLines.size(), 4u);  // one empty slot after the last line
  EXPECT_EQ(s.scriptPath, path);
  EXPECT_TRUE(window->menuItem("mnuRunScript")->isEnabled());
  // A successful load enables toolbar button 36 as well as the Run Script menu item.
  EXPECT_TRUE(window->toolbarButton(36)->isEnabled());
}

// However a file ends its lines, each of its lines after the signature is one buffer line.
TEST_F(LoaderTest, EveryKindOfLineEndGivesTheFilesLines) {
  const std::string signature = "BrellQuarnet Script File";
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"LF", signature + "\n[Timer]\n\nx\n", {"[Timer]", "", "x"}},
      {"CR LF, no end after the last line", signature + "\r\n[Timer]\r\n\r\n x", {"[Timer]", "", "x"}},
      {"both", signature + "\r\n\t[Timer] \n\r\n", {"[Timer]", ""}},
      {"a byte-order mark", "\xEF\xBB\xBF" + signature + "\n[Timer]", {"[Timer]"}},
      {"the signature with no line end", signature, {}},
      {"the signature and a CR", signature + "\r", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("ends.sci");
    // QFile writes the bytes as they are, so each kind of line end reaches the loader unchanged.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(c.bytes));
    file.close();
    // 0 is also returned for an empty file (see below), so the lines are checked as well.
    ASSERT_EQ(LoadScriptFile(path), 0);
    const ScriptState& s = programState().script;
    EXPECT_EQ(RecordedLines(), c.lines);
    EXPECT_EQ(s.loadedScriptLength, std::int32_t(c.lines.size()));
    // ASSERT so that the index in the next check is in range.
    ASSERT_EQ(s.scriptLines.size(), c.lines.size() + 1);
    EXPECT_EQ(s.scriptLines[c.lines.size()], "") << "the empty slot after the last line";
  }
}

TEST_F(LoaderTest, OnlyTheSignatureIsAnEmptyScript) {
  Open(Script("empty.sci"));
  EXPECT_EQ(programState().script.loadedScriptLength, 0);
  // A script with no lines still counts as loaded, so Run Script is enabled.
  EXPECT_TRUE(window->menuItem("mnuRunScript")->isEnabled());
}

TEST_F(LoaderTest, ASignatureWithATrailingBlankIsRefusedAndYesShowsTheDialogAgain) {
  // Unlike script lines, the signature is compared exactly: one trailing blank makes the file
  // invalid.
  const std::string bad = WriteLines("bad.sci", {"BrellQuarnet Script File ", "[Timer]"});
  messages->answers = {Answer::Yes};
  // Yes to "Try again?" opens the dialog a second time, and its Cancel ends the loop; two start
  // names prove it opened twice.
  dialogs->answers = {bad, std::nullopt};
  Run("mnuOpen_Click");
  EXPECT_EQ(dialogs->startNames.size(), 2u);
  EXPECT_EQ(messages->texts.back(),
            "The chosen file doesn't seem to have the appropriate format!\nTry again?");
  EXPECT_EQ(messages->iconOf[messages->texts.back()], MessageBoxes::Icon::Exclamation);
  EXPECT_EQ(programState().script.loadedScriptLength, 0);
  EXPECT_TRUE(programState().script.scriptPath.empty());
}

TEST_F(LoaderTest, AnEmptyFileIsReportedByTheLoader) {
  const std::string path = WriteLines("nothing.sci", {});
  // Set beforehand to show that the failed load resets add mode to 0.
  programState().script.addToScriptMode = -1;
  // A file with no lines at all gives error 62 instead of the format message.
  EXPECT_EQ(LoadScriptFile(path), 0);
  EXPECT_EQ(messages->texts.back(),
            "Error 62 (Input past end of file) in procedure LoadScriptFile of Module RUF");
  EXPECT_EQ(messages->titleOf[messages->texts.back()], "BrellQuarnet");
  EXPECT_EQ(programState().script.addToScriptMode, 0);
}

TEST_F(LoaderTest, AddModeStartsARecordingAfterTheLoadedLines) {
  const std::string path = Script("add.sci", {"[Toolbar]", "SplitScreen"});
  const QString caption = window->windowTitle();
  dialogs->answers = {path};
  // Add to Script puts the file's lines into the recording buffer rather than loading them for
  // playing: recording is on (-1) and loadedScriptLength stays 0.
  Run("mnuAddtoScript_Click");
  const ScriptState& s = programState().script;
  EXPECT_EQ(s.recordingScript, -1);
  EXPECT_EQ(s.loadedScriptLength, 0);
  EXPECT_EQ(window->windowTitle(),
            caption + " -- adding to script: " + QString::fromStdString(path));
  // One action recorded after the loaded lines.
  window->toggleFirstPlaceGrid();
  // Save? No: nothing written, add mode and the caption end.
  messages->answers = {Answer::No};
  Run("mnuStopScripts");
  // Stopping also records stop_timelapse, after the grid toggle.
  EXPECT_EQ(RecordedLines(),
            (std::vector<std::string>{"[Toolbar]", "SplitScreen", "[Toolbar]", "Grids_1st_place",
                                      "[Toolbar]", "stop_timelapse"}));
  EXPECT_EQ(s.addToScriptMode, 0);
  EXPECT_EQ(window->windowTitle(), caption);
}

TEST_F(LoaderTest, LoadingWhileRecordingAsksFirst) {
  const std::string path = Script("other.sci", {"[Toolbar]", "SplitScreen"});
  messages->answers = {Answer::Yes, Answer::Yes, Answer::No};  // record; small screen: No
  Run("mnuRecordScripts");
  ASSERT_EQ(programState().script.recordingScript, -1);
  const std::size_t recorded = RecordedLines().size();

  // No: the recording goes on and nothing is loaded.
  messages->texts.clear();
  messages->answers = {Answer::No};
  Open(path);
  // Only the end-recording question is asked; after No no file dialog opens.
  EXPECT_EQ(messages->texts, std::vector<std::string>{kEndRecordingQuestion});
  EXPECT_EQ(messages->iconOf[kEndRecordingQuestion], MessageBoxes::Icon::Question);
  EXPECT_TRUE(dialogs->startNames.empty()) << "no dialog";
  EXPECT_EQ(programState().script.recordingScript, -1);
  EXPECT_EQ(RecordedLines().size(), recorded);

  // Yes: the normal stop with its offer to save (declined here), then the load.
  messages->texts.clear();
  // Yes to ending the recording, then No to saving it.
  messages->answers = {Answer::Yes, Answer::No};
  Open(path);
  EXPECT_EQ(messages->texts, (std::vector<std::string>{kEndRecordingQuestion, "Save the script?"}));
  EXPECT_EQ(programState().script.recordingScript, 0);
  EXPECT_EQ(programState().script.scriptPath, path);
  // The buffer now holds the opened file's lines, not the recording.
  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"[Toolbar]", "SplitScreen"}));
}

TEST_F(LoaderTest, GivingUpInAddModeWithdrawsIt) {
  const std::string bad = WriteLines("bad.sci", {"not a script"});
  struct Case {
    std::deque<std::optional<std::string>> files;
    std::deque<Answer> answers;
  };
  // Each way of giving up clears add mode; Cancel to "Try again?" counts as giving up as well.
  const Case cases[] = {
      {{std::nullopt}, {}},     // Cancel in the dialog
      {{bad}, {Answer::No}},    // No to "Try again?"
      {{bad}, {Answer::Cancel}},
  };
  for (const Case& c : cases) {
    dialogs->answers = c.files;
    messages->answers = c.answers;
    Run("mnuAddtoScript_Click");
    EXPECT_EQ(programState().script.addToScriptMode, 0);
    EXPECT_EQ(programState().script.recordingScript, 0);
  }
  // The next script opened is played, not added to.
  Open(Script("play.sci", {"[Toolbar]", "SplitScreen"}));
  EXPECT_EQ(programState().script.recordingScript, 0);
  EXPECT_EQ(programState().script.loadedScriptLength, 2);
}

TEST_F(LoaderTest, TheFirstRunShowsOneEmptyItemThatTheFirstScriptFills) {
  // Before any script is opened, the menu shows one recent item with an empty caption.
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{""}));
  const std::string a = Script("a.sci");
  Open(a);
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{a}));
  EXPECT_EQ(Stored("1"), a);
  // The first file stores a count of 1 and the default limit of 4.
  EXPECT_EQ(GetSetting(kProjectSettings, "Config", "noRUF"), "1");
  EXPECT_EQ(GetSetting(kProjectSettings, "Config", "MAX_FILES"), "4");
}

TEST_F(LoaderTest, TheListKeepsTheMostRecentFirstUpToItsLimit) {
  const std::string a = Script("A.sci"), b = Script("B.sci"), c = Script("C.sci"),
                    d = Script("D.sci"), e = Script("E.sci");
  struct Case {
    std::string opened;
    std::vector<std::string> expected;
  };
  // Each case starts from A to D in places 1 to 4: a new file goes first and pushes out the last
  // one, and a listed file moves to the front while the others keep their order.
  const Case cases[] = {{e, {e, a, b, c}}, {c, {c, a, b, d}}, {d, {d, a, b, c}}, {a, {a, b, c, d}}};
  for (const Case& test : cases) {
    // Opened in reverse, so A is opened last and ends up first.
    for (const std::string& path : {d, c, b, a}) Open(path);  // A (1), B, C, D (4)
    ASSERT_EQ(MenuItems(), (std::vector<std::string>{a, b, c, d}));
    Open(test.opened);
    EXPECT_EQ(MenuItems(), test.expected) << test.opened;
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(Stored(std::to_string(k)), test.expected[std::size_t(k - 1)]) << test.opened;
  }
}

TEST_F(LoaderTest, PathsDifferingInCaseAreTwoEntries) {
  const std::string lower = Script("case.sci"), upper = Script("CASE.sci");
  Open(lower);
  Open(upper);
  // Paths are compared with case mattering, so both are kept; the last one opened comes first.
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{upper, lower}));
}

TEST_F(LoaderTest, AStoredListLongerThanItsLimitIsTrimmedAtTheFirstChange) {
  const std::string a = Script("A.sci"), b = Script("B.sci"), c = Script("C.sci"),
                    d = Script("D.sci"), e = Script("E.sci");
  for (const auto& [name, value] :
       {std::pair<std::string, std::string>{"1", a}, {"2", b}, {"3", c}, {"4", d}})
    SaveSetting(kProjectSettings, "Recent Files", name, value);
  SaveSetting(kProjectSettings, "Config", "noRUF", "4");
  SaveSetting(kProjectSettings, "Config", "MAX_FILES", "2");
  // A stored list of four with a limit of 2 is loaded into the menu, and loading shows all four.
  recentFiles().LoadRecentFiles(*window->menu("mnuFile"));
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{a, b, c, d}));
  Open(e);
  // The first change trims the list to the limit: E first, then A; entry 3 is cleared and the
  // stored count becomes 2.
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{e, a}));
  EXPECT_EQ(Stored("3"), "");
  EXPECT_EQ(GetSetting(kProjectSettings, "Config", "noRUF"), "2");
}

TEST_F(LoaderTest, AnOutOfRangeLimitBecomesFourAtTheFirstChange) {
  // Limits of 0 and 25 are both replaced by 4, both in the settings and in the program's prefs.
  for (const char* limit : {"0", "25"}) {
    // Each round resets the store to a single entry before the change.
    SaveSetting(kProjectSettings, "Recent Files", "1", Script("A.sci"));
    SaveSetting(kProjectSettings, "Config", "noRUF", "1");
    SaveSetting(kProjectSettings, "Config", "MAX_FILES", limit);
    recentFiles().LoadRecentFiles(*window->menu("mnuFile"));
    Open(Script("B.sci"));
    EXPECT_EQ(GetSetting(kProjectSettings, "Config", "MAX_FILES"), "4") << limit;
    EXPECT_EQ(programState().prefs.recentFiles, "4");
  }
}

TEST_F(LoaderTest, AMissingListedFileIsWarnedAboutAndTheListStays) {
  const std::string a = Script("A.sci"), b = Script("B.sci");
  Open(a);
  Open(b);
  // A is deleted after B was opened, so A is now item 2.
  std::filesystem::remove(a);
  window->menu("mnuFile")->findChild<QAction*>("mnuRUF2")->trigger();
  // The list keeps its order and still lists the missing file.
  EXPECT_EQ(MenuItems(), (std::vector<std::string>{b, a}));
  const auto& texts = messages->texts;
  ASSERT_GE(texts.size(), 2u);
  // Two messages appear, the not-found warning and then error 53, and both use the program title.
  EXPECT_EQ(texts[texts.size() - 2], "Can't find the script file: " + a + "!");
  EXPECT_EQ(texts.back(), "Error 53 (File not found) in procedure LoadScriptFile of Module RUF");
  for (const std::string& text : {texts[texts.size() - 2], texts.back()})
    EXPECT_EQ(messages->titleOf[text], "BrellQuarnet") << text;
}

TEST_F(LoaderTest, ARecentItemThatIsNoScriptSaysSoWhenTheUserTriesAgain) {
  const std::string a = Script("A.sci");
  Open(a);
  // A is overwritten with text that has no signature, so its recent item now points at a file in
  // the wrong format.
  WriteLines("A.sci", {"not a script"});
  // Yes to the first question asked; the last message shown then tells the user to edit or record
  // the script.
  messages->answers = {Answer::Yes};
  window->menu("mnuFile")->findChild<QAction*>("mnuRUF1")->trigger();
  EXPECT_EQ(messages->texts.back(),
            "Error detecting during loading of script!\nEdit the script or record it.");
}

}  // namespace
}  // namespace bq::test
