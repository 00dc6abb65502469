// The demonstration list and menu: where the list comes from, the items, and running one.
#include "scripts/demo_menu.h"

#include <sys/stat.h>

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <algorithm>
#include <filesystem>

#include "platform/settings_store.h"
#include "scripts/demo_list.h"
#include "scripts/recent_files.h"
#include "scripts/script_loader.h"
#include "scripts/script_player.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;
constexpr const char* kHeader = "Brell Quarnet Demo File List, do not erase!";
constexpr const char* kScriptHeader = "BrellQuarnet Script File";

class DemoMenuTest : public ScriptsTest {
 protected:
  std::string Script(const std::string& name, std::vector<std::string> lines = {}) {
    lines.insert(lines.begin(), kScriptHeader);
    return WriteLines(name, lines);
  }
  static std::string Stored(const std::string& section, const std::string& name) {
    return GetSetting(kProjectSettings, section, name);
  }
  // The demonstration items: caption and enabled state, item 1 first.
  std::vector<std::pair<std::string, bool>> Items() const {
    std::vector<std::pair<std::string, bool>> items;
    for (QAction* action : window->menu("mnuGemoraDemos")->actions())
      if (action->objectName().startsWith("mnuDemos"))
        items.emplace_back(action->text().replace("&&", "&").toStdString(), action->isEnabled());
    return items;
  }
  static bool Ended() { return programState().script.playingScript == 0; }
  // Plays the four shipped demonstrations from the menu, with comments read out, each to its
  // end without an error and with the main window unlocked afterwards, nothing left at its
  // foot under the sky panes. `started` runs once the program has started.
  void PlayEveryShippedDemonstration(const std::function<void()>& started = {}) {
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
    if (started) started();
    UseScrolling(true);
    const QString caption = window->windowTitle();
    // What lies between the sky panes and the foot of the window.
    const auto footHeight = [this] {
      return window->height() - window->centralWidget()->geometry().bottom();
    };
    const int foot = footHeight();
    ASSERT_EQ(demoMenu().demoMenuCount(), 4);
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(demoMenu().demoPaths()[std::size_t(k - 1)]);
      const std::size_t before = messages->texts.size();
      demoMenu().runDemo(k);
      EXPECT_FALSE(Ended());
      ASSERT_TRUE(WaitUntil(Ended, 20000));
      EXPECT_EQ(messages->texts.size(), before);  // no script error
      EXPECT_EQ(window->windowTitle(), caption);
      EXPECT_TRUE(window->menuItem("mnuGemoraDemos")->isEnabled());
      const QStatusBar* noteLine = window->findChild<QStatusBar*>();
      EXPECT_TRUE(noteLine == nullptr || noteLine->isHidden());
      EXPECT_TRUE(WaitUntil([&] { return footHeight() == foot; }, 2000))
          << footHeight() << " pixels under the panes, were " << foot;
    }
  }
};

TEST_F(DemoMenuTest, TheListFileGivesTheItems) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // after the header
    std::vector<std::pair<std::string, bool>> items;
    int count;
  };
  const std::vector<Case> cases = {
      {"only the header", {}, {{"", false}}, 0},
      {"an empty line ends the list", {"One, one.sci", "", "Two, one.sci"}, {{"One", true}}, 1},
      {"a line without a comma ends the list", {"One, one.sci", "Two"}, {{"One", true}}, 1},
      {"a missing file disables its item only",
       {"One, one.sci", "Gone, gone.sci", "Three & more,  sub\\three.sci, ignored"},
       {{"One", true}, {"Gone", false}, {"Three & more", true}},
       3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Script("one.sci");
    std::filesystem::create_directories(programFolder.path() / "sub");
    Script("sub/three.sci");
    std::vector<std::string> lines = test.lines;
    lines.insert(lines.begin(), "any header text");
    WriteLines("Demos.txt", lines);
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(Items(), test.items);
    EXPECT_EQ(demoMenu().demoMenuCount(), test.count);
    EXPECT_TRUE(Stored("NumDemos", "1").empty());  // a list from the file leaves the store alone
    if (test.count == 3) {
      EXPECT_EQ(demoMenu().demoPaths()[2], PathOf("sub/three.sci"));
    }
    TearDown();
    SetUp();
  }
}

TEST_F(DemoMenuTest, WithoutFileOrStoredListTheBuiltInFilesPresentAreTaken) {
  Script("Tavrin_20b_2a.sci");
  ASSERT_TRUE(StartProgram());
  EXPECT_EQ(Items(), (std::vector<std::pair<std::string, bool>>{
                         {"Rosh Hashono 20b - 6 hours for them of the new - Tavrin", true}}));
  EXPECT_EQ(Stored("Demos_Names", "1"), "Rosh Hashono 20b - 6 hours for them of the new - Tavrin");
  EXPECT_EQ(Stored("Demos_Paths", "1"), "Tavrin_20b_2a.sci");
  EXPECT_EQ(Stored("NumDemos", "1"), "1");
  EXPECT_EQ(
      ReadAll(PathOf("Demos.txt")),
      std::string(kHeader) +
          "\r\nRosh Hashono 20b - 6 hours for them of the new - Tavrin, Tavrin_20b_2a.sci\r\n");
}

TEST_F(DemoMenuTest, AStoredListRewritesTheFile) {
  Script("a.sci");
  SaveSetting(kProjectSettings, "Demos_Names", "1", "A");
  SaveSetting(kProjectSettings, "Demos_Paths", "1", "a.sci");
  SaveSetting(kProjectSettings, "Demos_Names", "2", "B");
  SaveSetting(kProjectSettings, "Demos_Paths", "2", "b.sci");
  SaveSetting(kProjectSettings, "NumDemos", "1", "2");
  ASSERT_TRUE(StartProgram());
  EXPECT_EQ(Items(), (std::vector<std::pair<std::string, bool>>{{"A", true}, {"B", false}}));
  EXPECT_EQ(ReadAll(PathOf("Demos.txt")), std::string(kHeader) + "\r\nA, a.sci\r\nB, b.sci\r\n");
}

TEST_F(DemoMenuTest, AStoredCountThatIsNoWholeNumberIsReported) {
  for (const char* count : {"x", "-1", "1001", "1.5"}) {
    SaveSetting(kProjectSettings, "Demos_Names", "1", "A");
    SaveSetting(kProjectSettings, "NumDemos", "1", count);
    ASSERT_TRUE(StartProgram());
    EXPECT_NE(std::find(messages->texts.begin(), messages->texts.end(),
                        "Error 13 (Type mismatch) in procedure MakeDemoMenu of Module Demos"),
              messages->texts.end())
        << count;
    EXPECT_EQ(Items().size(), 1u);
    TearDown();
    SetUp();
  }
}

TEST_F(DemoMenuTest, ADemonstrationPlaysUnderTheFirstCaptionOfItsFileAndUnlocksAtTheEnd) {
  Script("one.sci", {"[DateTime]", "03/15/2024", "18:30:00", "0"});
  WriteLines("Demos.txt", {kHeader, "First, one.sci", "Second, one.sci"});
  ASSERT_TRUE(StartProgram());
  const QString caption = window->windowTitle();
  bool lockedWhilePlaying = false;
  QString playingCaption;
  QObject::connect(window.get(), &QWidget::windowTitleChanged, [&](const QString& title) {
    if (title != caption) {
      playingCaption = title;
      lockedWhilePlaying = !window->menuItem("mnuFile")->isEnabled() &&
                           !window->toolbarButton(1)->isEnabled() &&
                           window->menuItem("mnuScriptS")->isEnabled();
    }
  });
  window->menu("mnuGemoraDemos")->findChild<QAction*>("mnuDemos2")->trigger();
  EXPECT_EQ(playingCaption, caption + " -- running gemorah demo: First");
  EXPECT_TRUE(lockedWhilePlaying);
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_EQ(window->windowTitle(), caption);
  EXPECT_TRUE(window->menuItem("mnuFile")->isEnabled());
  EXPECT_EQ(recentFiles().captions().front(), PathOf("one.sci"));
}

TEST_F(DemoMenuTest, ADemonstrationThatDoesNotLoadChangesNothingButTheRecentFiles) {
  Script("good.sci", {"[DateTime]", "03/15/2024", "18:30:00", "0"});
  WriteLines("bad.sci", {"not a script"});
  WriteLines("Demos.txt", {kHeader, "Bad, bad.sci"});
  ASSERT_TRUE(StartProgram());
  LoadScriptFile(PathOf("good.sci"));  // an earlier script stays loaded
  const QString caption = window->windowTitle();
  for (Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
    messages->answers = {answer};
    demoMenu().runDemo(1);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(window->menuItem("mnuFile")->isEnabled());
    EXPECT_TRUE(window->toolbarButton(1)->isEnabled());
    EXPECT_EQ(recentFiles().captions().front(), PathOf("bad.sci"));
  }
}

// A list saved in the encoding it was read in reads back with the same captions and paths, and
// a save removes what an interrupted earlier save of the list left beside it.
TEST_F(DemoMenuTest, ASavedListReadsBackAsItWasSaved) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<DemoEntry> entries;
  };
  const std::vector<Case> cases = {
      // Windows-1255 only for the byte after the header, which a save drops; the caption's
      // Windows-1255 bytes E4 96 94 are valid UTF-8 too.
      {"a code page read for a dropped byte",
       std::string(kHeader) + " \xC1\r\nCaption \xE4\x96\x94, demo.sci\r\n",
       {{"Caption \xD7\x94\xE2\x80\x93\xE2\x80\x9D", "demo.sci"}}},
      {"a caption that needs the code page",
       std::string(kHeader) + "\r\n\xF9\xEC\xE5\xED, \xF9.sci\r\n",
       {{"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9.sci"}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    programFolder.write("Demos.txt", test.bytes);
    programFolder.write("Demos.txt.~k4Lm9Q", "half");
    ScriptEncoding encoding = ScriptEncoding::Utf8;
    ASSERT_EQ(ReadDemoList(&encoding), test.entries);
    ASSERT_EQ(encoding, ScriptEncoding::Windows1255);
    std::vector<std::string> lines;
    for (const DemoEntry& entry : test.entries) lines.push_back(DemoLine(entry));
    WriteDemoList(lines, encoding);
    EXPECT_EQ(ReadDemoList(), test.entries);
    EXPECT_FALSE(std::filesystem::exists(PathOf("Demos.txt.~k4Lm9Q")));
  }
}

TEST_F(DemoMenuTest, AFileGoneSinceStartUpIsReported) {
  Script("one.sci");
  WriteLines("Demos.txt", {kHeader, "One, one.sci"});
  ASSERT_TRUE(StartProgram());
  std::filesystem::remove(PathOf("one.sci"));
  demoMenu().runDemo(1);
  EXPECT_EQ(messages->texts.back(), "Can't find the script file: " + PathOf("one.sci") + "!");
  EXPECT_TRUE(Ended());
}

// A file name the file system cannot even look up (a name part over 255 bytes) costs its
// own item only: one message at start-up, the other items in place, and choosing it says
// that its file cannot be found.
TEST_F(DemoMenuTest, AFileNameTheSystemCannotLookUpIsReportedOnceAndKeepsTheOtherItems) {
  Script("one.sci");
  Script("three.sci");
  const std::string longName = std::string(300, 'x') + ".sci";
  WriteLines("Demos.txt", {kHeader, "One, one.sci", "Long, " + longName, "Three, three.sci"});
  ASSERT_TRUE(StartProgram());
  const std::string missing = "Can't find the script file: ";
  const auto reports = [&] {
    return std::count_if(messages->texts.begin(), messages->texts.end(),
                         [&](const std::string& text) { return text.rfind(missing, 0) == 0; });
  };
  EXPECT_EQ(reports(), 1);
  EXPECT_EQ(Items(), (std::vector<std::pair<std::string, bool>>{
                         {"One", true}, {"Long", true}, {"Three", true}}));
  EXPECT_EQ(demoMenu().demoPaths()[2], PathOf("three.sci"));

  window->menu("mnuGemoraDemos")->findChild<QAction*>("mnuDemos2")->trigger();
  EXPECT_EQ(reports(), 2);
  const std::string& shown = messages->texts.back();
  EXPECT_EQ(shown.rfind(missing + PathOf("x"), 0), 0u);
  EXPECT_LT(shown.size(), 400u) << "the name is cut for the message";
  EXPECT_TRUE(Ended());
}

// Only a regular file of a script's size is read: a device, a pipe or a file larger than any
// script is refused by the loader at once, with its message.
TEST_F(DemoMenuTest, ADeviceAPipeOrAHugeFileIsRefusedByTheLoader) {
  ASSERT_EQ(::mkfifo(PathOf("pipe.sci").c_str(), 0600), 0);
  std::filesystem::resize_file(Script("huge.sci"), kMaxScriptBytes + 1);  // sparse
  WriteLines("Demos.txt", {kHeader, "Zero, /dev/zero", "Pipe, pipe.sci", "Huge, huge.sci"});
  ASSERT_TRUE(StartProgram());
  const std::string loader = ") in procedure LoadScriptFile of Module RUF";
  const std::string notRegular = "Error 75 (Path/File access error: not a regular file" + loader;
  const std::string tooLarge = "Error 75 (Path/File access error: larger than 16 MB" + loader;
  for (const auto& [item, message] : {std::pair{1, notRegular}, {2, notRegular}, {3, tooLarge}}) {
    SCOPED_TRACE(item);
    demoMenu().runDemo(item);
    EXPECT_EQ(messages->texts.back(), message);
    EXPECT_TRUE(Ended());
  }
}

TEST_F(DemoMenuTest, EachShippedDemonstrationPlaysToItsEnd) {
  PlayEveryShippedDemonstration();
  EXPECT_FALSE(voice->spoken.empty());
}

// With no speech engine the comments are read in silence (at a short pace here), and every
// demonstration plays to its end with no user action.
TEST_F(DemoMenuTest, EachShippedDemonstrationPlaysToItsEndWithoutAVoice) {
  struct MissingVoice : CommentVoice {
    void speak(const std::string&, std::function<void(bool)>) override {
      throw ProgramError(kErrInvalidCall, "no voice");
    }
  };
  setCommentVoice(std::make_shared<MissingVoice>());
  scriptPlayer().setReadingPace({1000, 20});
  std::vector<std::string> notes;
  PlayEveryShippedDemonstration([&notes] {
    auto& show = scriptWindowServices().showStatusText;
    show = [&notes, shown = show](const std::string& text) {
      if (!text.empty()) notes.push_back(text);
      shown(text);
    };
  });
  scriptPlayer().setReadingPace({});
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.front(), kSpeechUnavailable);
}

}  // namespace
}  // namespace bq::test
