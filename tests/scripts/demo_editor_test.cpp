// The demonstration list editor: loading, import, edit, erase, moves, save and close.
#include <unistd.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/settings_store.h"
#include "scripts/demo_editor_window.h"
#include "scripts/demo_menu.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;
// Start puts this line in front of the given lines, so tests pass only the list lines.
constexpr const char* kHeader = "Brell Quarnet Demo File List, do not erase!";

class DemoEditorTest : public ScriptsTest {
 protected:
  // Writes three scripts so that list lines can name files that exist, writes the list file,
  // starts the program, runs the editor command and then fetches the loaded editor form by name.
  void Start(const std::vector<std::string>& listLines) {
    for (const char* name : {"a.sci", "b.sci", "c.sci"})
      WriteLines(name, {"BrellQuarnet Script File"});
    std::vector<std::string> lines = listLines;
    lines.insert(lines.begin(), kHeader);
    WriteLines("Demos.txt", lines);
    ASSERT_TRUE(StartProgram());
    Run("mnuAddDemo_Click");
    // A null from load stays null through the cast, and the next check stops the helper.
    editor = static_cast<DemoEditorWindow*>(windowRegistry().load("brellAddDemosfm"));
    ASSERT_TRUE(editor);
  }
  // Looked up by object name on each call, so it always reads the editor's current list widget.
  QListWidget* List() const { return editor->findChild<QListWidget*>("lstDemos"); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < List()->count(); ++i)
      lines.push_back(List()->item(i)->text().toStdString());
    return lines;
  }
  std::string Count() const {
    return editor->findChild<QLineEdit*>("txtNumDemoFiles")->text().toStdString();
  }
  // Takes a 1-based position, like the editor's own numbering in "Edit menu item number:  2?";
  // Select(1) picks row 0.
  void Select(int p) { List()->setCurrentRow(p - 1); }
  // The section names the value kind and the name is the 1-based index as text; the count is kept
  // under "NumDemos" with name "1".
  static std::string Stored(const std::string& section, const std::string& name) {
    return GetSetting(kProjectSettings, section, name);
  }
  // Keeps only actions whose object name starts with mnuDemos, so other actions in the
  // demonstrations menu are left out.
  std::vector<std::string> MenuCaptions() const {
    std::vector<std::string> captions;
    for (QAction* action : window->menu("mnuGemoraDemos")->actions())
      if (action->objectName().startsWith("mnuDemos"))
        captions.push_back(action->text().toStdString());
    return captions;
  }
  // The dialog answer must be queued before chooseScript consumes it; the caption is typed after
  // the file is chosen, and saveDemoLine commits the line.
  void Import(const std::string& path, const std::string& caption) {
    dialogs->answers = {path};
    editor->chooseScript();
    editor->findChild<QLineEdit*>("txtAddDemo")->setText(QString::fromStdString(caption));
    editor->saveDemoLine();
  }
  // Set by Start; null before it.
  DemoEditorWindow* editor = nullptr;
};

// The WCAG contrast ratio of two colours (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
  // Relative luminance: each sRGB channel is linearised, then weighted, with green counting most.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // Dividing the larger by the smaller makes the order of the arguments irrelevant; black on white
  // gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The count of scripts is shown for reading, not faint; the window offers only its close box.
TEST_F(DemoEditorTest, TheCountIsReadableAndTheWindowHasNoMinimiseOrMaximiseButton) {
  Start({"A, a.sci", "B, b.sci"});
  const auto* box = editor->findChild<QLineEdit*>("txtNumDemoFiles");
  EXPECT_EQ(Count(), "2");
  EXPECT_TRUE(box->isReadOnly() || !box->isEnabled());  // never typed into
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // A disabled box is painted with the Disabled group, so the contrast is measured on the
    // colours actually drawn.
    const QPalette::ColorGroup shown = box->isEnabled() ? group : QPalette::Disabled;
    EXPECT_GE(Contrast(box->palette().color(shown, QPalette::Text),
                       box->palette().color(shown, QPalette::Base)),
              4.5);
  }
  const Qt::WindowFlags flags = editor->windowFlags();
  EXPECT_EQ(editor->windowType(), Qt::Dialog);
  // With this hint, only the buttons whose hints are set appear in the title bar.
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));  // only the buttons asked for
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(DemoEditorTest, OpeningStoresTheFilesListAndShowsItsCount) {
  Start({"A, a.sci", "B, b.sci"});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A, a.sci", "B, b.sci"}));
  EXPECT_EQ(Count(), "2");
  // Keys count from 1: name "2" holds the second caption and name "1" the first path.
  EXPECT_EQ(Stored("Demos_Names", "2"), "B");
  EXPECT_EQ(Stored("Demos_Paths", "1"), "a.sci");
  EXPECT_EQ(Stored("NumDemos", "1"), "2");
  // Loading alone does not count as a change.
  EXPECT_FALSE(editor->listChanged());
}

TEST_F(DemoEditorTest, ErasingTheOnlyLineAndSavingEmptiesStoreAndMenu) {
  Start({"A, a.sci", "B, b.sci"});
  Select(1);
  messages->answers = {Answer::Yes};
  editor->eraseLine();
  // Erasing leaves an empty line at the end, while the count drops from 2 to 1.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"B, b.sci", ""}));
  EXPECT_EQ(List()->currentRow(), 0);  // the line now at the erased place
  EXPECT_EQ(Count(), "1");
  // The remaining line is now at position 1, so the second erase takes it.
  Select(1);
  messages->answers = {Answer::Yes};
  editor->eraseLine();
  ASSERT_TRUE(editor->saveList());
  EXPECT_EQ(Stored("NumDemos", "1"), "0");
  EXPECT_TRUE(Stored("Demos_Names", "1").empty());
  EXPECT_TRUE(Stored("Demos_Paths", "2").empty());
  // One item with an empty caption stays in the menu, disabled, as the next check shows.
  EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{""}));
  EXPECT_FALSE(window->menu("mnuGemoraDemos")->findChild<QAction*>("mnuDemos1")->isEnabled());
  // The list file keeps only its header, with a CRLF line end.
  EXPECT_EQ(ReadAll(PathOf("Demos.txt")), std::string(kHeader) + "\r\n");
}

TEST_F(DemoEditorTest, MovesAtTheEndsBeepAndStillMarkTheListChanged) {
  Start({"A, a.sci", "B, b.sci"});
  Select(1);
  // The first line cannot go up and the last cannot go down; each attempt beeps, so beeps reach 2
  // while the order stays the same.
  editor->moveUp();
  Select(2);
  editor->moveDown();
  EXPECT_EQ(editor->beeps(), 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A, a.sci", "B, b.sci"}));
  EXPECT_TRUE(editor->listChanged());
  Select(1);
  // Moving the first line down swaps the two lines, and the selection follows the moved line to
  // row 1.
  editor->moveDown();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"B, b.sci", "A, a.sci"}));
  EXPECT_EQ(List()->currentRow(), 1);
}

TEST_F(DemoEditorTest, NoSelectionIsReported) {
  Start({"A, a.sci"});
  // With nothing selected, moveUp shows a message instead of moving.
  List()->clearSelection();
  editor->moveUp();
  EXPECT_EQ(messages->texts.back(), "No item was selected!");
}

TEST_F(DemoEditorTest, AnEditedLineIsStoredAsTypedAndSavedAtOnce) {
  Start({"A, a.sci", "B, b.sci"});
  Select(2);
  // Yes answers the confirmation that editLine asks before loading the line into the text box.
  messages->answers = {Answer::Yes};
  editor->editLine();
  EXPECT_EQ(messages->texts.back(), "Edit menu item number:  2?");
  EXPECT_EQ(editor->findChild<QLineEdit*>("txtAddDemo")->text(), "B, b.sci");
  // Outer spaces are trimmed and the inner ",c" is kept, so the line is split at the comma into
  // the caption "New name" and the path "c.sci".
  editor->findChild<QLineEdit*>("txtAddDemo")->setText("  New name,c.sci ");
  editor->saveDemoLine();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A, a.sci", "New name,c.sci"}));
  EXPECT_EQ(Stored("Demos_Names", "2"), "New name");
  EXPECT_EQ(Stored("Demos_Paths", "2"), "c.sci");
  EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"A", "New name"}));
  // demoPaths is 0-based and holds full paths in the program folder, so index 1 is the second
  // item.
  EXPECT_EQ(demoMenu().demoPaths()[1], PathOf("c.sci"));
  EXPECT_FALSE(editor->listChanged());
}

// A line naming a file the system cannot look up (a name part over 255 bytes) is saved like
// any other: the menu gets its item and the file is reported once as not found.
TEST_F(DemoEditorTest, ALineWithAFileNameTooLongToLookUpIsSaved) {
  Start({"A, a.sci"});
  Select(1);
  messages->answers = {Answer::Yes};
  // Clicking the buttons goes through their connected slots rather than calling the editor methods
  // directly.
  editor->findChild<QPushButton*>("cmdEdit")->click();
  // 300 letters plus ".sci" makes a 304-byte name part.
  const std::string line = "Long, " + std::string(300, 'x') + ".sci";
  editor->findChild<QLineEdit*>("txtAddDemo")->setText(QString::fromStdString(line));
  editor->findChild<QPushButton*>("cmdSaveDemo")->click();
  EXPECT_EQ(ReadAll(PathOf("Demos.txt")), std::string(kHeader) + "\r\n" + line + "\r\n");
  EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"Long"}));
  // rfind(..., 0) == 0 checks for a prefix: the message begins with the text and the start of the
  // long path.
  EXPECT_EQ(messages->texts.back().rfind("Can't find the script file: " + PathOf("x"), 0), 0u);
  EXPECT_FALSE(editor->listChanged());
}

// A file name that begins with U+FEFF (the byte-order mark's character) keeps it in the
// settings store, so a list rebuilt from the store still names the file.
TEST_F(DemoEditorTest, TheStoredCopyKeepsAFileNamesLeadingByteOrderMark) {
  const std::string marked = "\xEF\xBB\xBF" "marked.sci";
  WriteLines(marked, {"BrellQuarnet Script File"});
  Start({"Marked, " + marked});
  EXPECT_EQ(Stored("Demos_Paths", "1"), marked);
  editor->close();
  // Without the list file, the next start rebuilds the list from the store, so the store's copy of
  // the name is what gets checked.
  std::filesystem::remove(PathOf("Demos.txt"));
  TearDown();  // a new start of the program, over the same folders and store
  SetUp();
  ASSERT_TRUE(StartProgram());
  EXPECT_EQ(ReadAll(PathOf("Demos.txt")), std::string(kHeader) + "\r\nMarked, " + marked + "\r\n");
  // The item is enabled only if the rebuilt path still finds the marked file.
  EXPECT_TRUE(window->menu("mnuGemoraDemos")->findChild<QAction*>("mnuDemos1")->isEnabled());
}

TEST_F(DemoEditorTest, ALongerListCreatesItemsEnabledByTheirFiles) {
  Start({"A, a.sci"});
  // Lines are added straight to the widget, since saveList reads the widget.
  List()->addItem("B, b.sci");
  List()->addItem("Gone, gone.sci");
  List()->addItem("No comma");
  ASSERT_TRUE(editor->saveList());
  // "No comma" ends the list and makes no item, while "Gone" gets an item that is disabled because
  // its file is missing.
  EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"A", "B", "Gone"}));
  EXPECT_FALSE(window->menu("mnuGemoraDemos")->findChild<QAction*>("mnuDemos3")->isEnabled());
  EXPECT_EQ(Stored("NumDemos", "1"), "3");
}

TEST_F(DemoEditorTest, ImportFromTheProgramFolderCopiesNothingAndAsksNothing) {
  Start({"A, a.sci"});
  const std::size_t before = messages->texts.size();
  // b.sci already lies in the program folder, so no copy is made and no question is asked; the
  // caption is trimmed to "Bee".
  Import(PathOf("b.sci"), "  Bee ");
  EXPECT_EQ(messages->texts.size(), before);
  EXPECT_EQ(Lines().back(), "Bee, b.sci");
  EXPECT_EQ(Count(), "2");
  // The same folder reached through a symbolic link is still the program folder.
  const auto link =
      std::filesystem::temp_directory_path() / ("bq_link_" + std::to_string(::getpid()));
  // Clears any link left by an earlier run with the same process id, so the link can be created.
  std::filesystem::remove(link);
  std::filesystem::create_directory_symlink(programFolder.path(), link);
  Import((link / "c.sci").string(), "Sea");
  std::filesystem::remove(link);
  EXPECT_EQ(messages->texts.size(), before);
  // c.sci was not copied over itself, so its bytes are still those WriteLines wrote.
  EXPECT_EQ(ReadAll(PathOf("c.sci")), "BrellQuarnet Script File\r\n");
  EXPECT_EQ(Lines().back(), "Sea, c.sci");
}

TEST_F(DemoEditorTest, ImportCopiesAskingBeforeOverwritingAndCloseOffersToSave) {
  Start({"A, a.sci"});
  QTemporaryDir elsewhere;
  const std::string outside =
      (std::filesystem::path(elsewhere.path().toStdString()) / "a.sci").string();
  std::ofstream(outside, std::ios::binary) << "BrellQuarnet Script File\r\n[Timer]\r\n";
  // No to the overwrite question keeps the old a.sci, but the line is still added with just the
  // file name.
  messages->answers = {Answer::No};
  Import(outside, "Other");
  EXPECT_EQ(messages->texts.back(), "Demo file already exists in program directory: " +
                                        programFolder.path().string() + "!\r\nOverwrite?");
  EXPECT_EQ(ReadAll(PathOf("a.sci")), "BrellQuarnet Script File\r\n");  // kept
  EXPECT_EQ(Lines().back(), "Other, a.sci");
  const std::string fresh =
      (std::filesystem::path(elsewhere.path().toStdString()) / "new.sci").string();
  // No file of this name is in the program folder, so it is copied without a question.
  std::filesystem::copy_file(outside, fresh);
  Import(fresh, "New");
  EXPECT_EQ(ReadAll(PathOf("new.sci")), ReadAll(fresh));
  // Yes answers "Save the changes?" on close, which saves three lines: A, Other and New.
  messages->answers = {Answer::Yes};
  editor->close();
  EXPECT_EQ(messages->texts.back(), "Save the changes?");
  EXPECT_EQ(Stored("NumDemos", "1"), "3");
}

TEST_F(DemoEditorTest, AFailingCopyChangesNothing) {
  Start({"A, a.sci"});
  // The source does not exist, so the copy fails and the list, the count and the change flag stay
  // as they were.
  Import((std::filesystem::temp_directory_path() / "bq_no_such_dir" / "x.sci").string(), "X");
  EXPECT_EQ(messages->texts.back().rfind("The script file could not be copied", 0), 0u);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A, a.sci"}));
  EXPECT_EQ(Count(), "1");
  EXPECT_FALSE(editor->listChanged());
}

// A script larger than the program opens is not copied, and the message says why.
TEST_F(DemoEditorTest, AScriptOverTheSizeLimitIsNotImportedAndTheMessageNamesTheLimit) {
  Start({"A, a.sci"});
  // The limit is lowered to 100 bytes; the file written next is 24 + 2 + 100 + 2 = 128 bytes.
  programState().script.maxScriptBytes = 100;
  QTemporaryDir elsewhere;
  const std::string outside =
      (std::filesystem::path(elsewhere.path().toStdString()) / "big.sci").string();
  std::ofstream(outside, std::ios::binary)
      << "BrellQuarnet Script File\r\n" << std::string(100, 'x') << "\r\n";
  Import(outside, "Big");
  EXPECT_EQ(messages->texts.back(),
            "The script file could not be copied into the program folder (Path/File access "
            "error: larger than 100 bytes):\n" + outside);
  EXPECT_FALSE(std::filesystem::exists(PathOf("big.sci")));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A, a.sci"}));
}

TEST_F(DemoEditorTest, ASaveThatCannotWriteLeavesStoreAndMenuAsTheyWere) {
  Start({"A, a.sci"});
  // Gives the save one new line to write.
  List()->addItem("B, b.sci");
  // A folder in the list file's place cannot be replaced by a file.
  std::filesystem::remove(PathOf("Demos.txt"));
  std::filesystem::create_directory(PathOf("Demos.txt"));
  EXPECT_FALSE(editor->saveList());
  // The message starts with the error number and names the save procedure of the editor form.
  EXPECT_EQ(messages->texts.back().rfind("Error 75", 0), 0u);
  EXPECT_NE(messages->texts.back().find("cmdSave_Click of Form brellAddDemosfm"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("Demos.txt")));
  // The store and the menu still show the single line from before the save.
  EXPECT_EQ(Stored("NumDemos", "1"), "1");
  EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace bq::test
