// Script texts on disk and back: the Hebrew code page of older scripts, comment lines that
// begin with "[", and the editor's loading progress.
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "platform/window_tools.h"
#include "scripts/comment_lines.h"
#include "scripts/script_comment_window.h"
#include "scripts/script_file.h"
#include "scripts/script_loader.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

// "שלום" ("shalom") in Windows-1255 and in UTF-8.
const std::string kShalom1255 = "\xF9\xEC\xE5\xED";
const std::string kShalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";

class ScriptTextTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
  }
  ScriptCommentWindow* Edit(const std::string& path) {
    dialogs->answers = {path};
    Run("mnuEditScript_Click");
    return qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  }
  static bool EditorGone() { return !FindLoadedWindow("brellScriptCommentfm"); }
  void PlayToComment(const std::string& path) {
    ASSERT_EQ(LoadScriptFile(path), 0);
    UseScrolling(false);
    Run("mnuRunScript_Click");
    ASSERT_TRUE(WaitUntil([&] { return !window->list(1)->isHidden(); }));
  }
  void CloseComment() {
    CommentList* list = window->list(1);
    emit list->doubleClicked(list->model()->index(0, 0));
    ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
  }
};

TEST_F(ScriptTextTest, AHebrewCodePageCommentPlaysAndSurvivesAnEdit) {
  const std::string path = WriteLines(
      "hebrew.sci", {"BrellQuarnet Script File", "[Comments]", " 0", kShalom1255,
                     kCommentClosingLine});
  PlayToComment(path);
  EXPECT_EQ(window->list(1)->text(0).toStdString(), kShalom);
  CloseComment();

  ScriptCommentWindow* editor = Edit(path);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->comments()->toPlainText().contains(QString::fromStdString(kShalom)));
  editor->comments()->appendPlainText("[Toolbar]\nGrids_1st_place");
  messages->answers = {Answer::No};  // reload?
  editor->save();
  ASSERT_TRUE(WaitUntil(EditorGone));
  // Written back in the code page it was read in: the same four bytes.
  EXPECT_EQ(ReadAll(path), "BrellQuarnet Script File\r\n[Comments]\r\n 0\r\n" + kShalom1255 +
                               "\r\n" + kCommentClosingLine + "\r\n[Toolbar]\r\nGrids_1st_place\r\n");
}

TEST_F(ScriptTextTest, Utf8WithAByteOrderMarkLoadsAndTextBeyondTheCodePageStaysUtf8) {
  const std::string path = WriteLines(
      "bom.sci", {"\xEF\xBB\xBF" "BrellQuarnet Script File", "[Comments]", " 0", kShalom,
                  kCommentClosingLine});
  PlayToComment(path);
  EXPECT_EQ(window->list(1)->text(0).toStdString(), kShalom);
  CloseComment();

  const std::string hebrew = WriteLines("mixed.sci", {"BrellQuarnet Script File", "[Comments]",
                                                      " 0", kShalom1255, kCommentClosingLine});
  ScriptCommentWindow* editor = Edit(hebrew);
  ASSERT_NE(editor, nullptr);
  editor->comments()->appendPlainText(QString::fromUtf8("\xCE\xA9"));  // a Greek omega
  messages->answers = {Answer::No};
  editor->save();
  ASSERT_TRUE(WaitUntil(EditorGone));
  // The omega has no place in Windows-1255: the file becomes UTF-8, without a mark.
  EXPECT_EQ(ReadAll(hebrew), "BrellQuarnet Script File\r\n[Comments]\r\n 0\r\n" + kShalom +
                                 "\r\n" + kCommentClosingLine + "\r\n\xCE\xA9\r\n");
}

// A byte-order mark is dropped once, and only at the start of a file read as UTF-8: the
// bytes EF BB BF that begin a Windows-1255 text are its letters "ן»¿", and a second U+FEFF
// after the mark is text. The editor shows them and its save writes the same bytes again.
TEST_F(ScriptTextTest, ByteOrderMarksThatAreTextSurviveAnEdit) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string rest = "BrellQuarnet Script File\r\n[Comments]\r\n 0\r\n";
  const std::string closing = std::string("\r\n") + kCommentClosingLine + "\r\n";
  const struct {
    const char* name;
    std::string bytes, shownFirst, saved;
  } cases[] = {
      {"Windows-1255 beginning EF BB BF", mark + rest + kShalom1255 + closing,
       "\xD7\x9F\xC2\xBB\xC2\xBF" "BrellQuarnet Script File", mark + rest + kShalom1255 + closing},
      {"UTF-8 with a second mark", mark + mark + rest + kShalom + closing,
       "\xEF\xBB\xBF" "BrellQuarnet Script File", mark + mark + rest + kShalom + closing},
      {"UTF-8 with one mark", mark + rest + kShalom + closing, "BrellQuarnet Script File",
       rest + kShalom + closing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("marked.sci");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(c.bytes));
    file.close();
    ScriptCommentWindow* editor = Edit(path);
    ASSERT_NE(editor, nullptr);
    const QString shown = editor->comments()->toPlainText();
    EXPECT_EQ(shown.section('\n', 0, 0).toStdString(), c.shownFirst);
    messages->answers = {Answer::No};  // reload?
    editor->save();
    ASSERT_TRUE(WaitUntil(EditorGone));
    EXPECT_EQ(ReadAll(path), c.saved);
    editor = Edit(path);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->comments()->toPlainText(), shown);
    editor->close();
    ASSERT_TRUE(WaitUntil(EditorGone));
  }
}

TEST_F(ScriptTextTest, ACommentLineBeginningWithABracketIsMarkedAndShownAsTyped) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"[see above]", "\\[see above]"},
               {"  [indented", "  \\[indented"},
               {"\\path", "\\\\path"},
               {"plain [x]", "plain [x]"},
               {"", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(EscapedCommentLine(c.typed), c.written);
    EXPECT_EQ(UnescapedCommentLine(c.written), c.typed);
  }
  // Recorded, played and edited.
  messages->answers = {Answer::Yes, Answer::Yes, Answer::No};
  Run("mnuRecordScripts");
  ASSERT_EQ(programState().script.recordingScript, -1);
  messages->answers = {Answer::Yes};  // record comments?
  Run("pausefm_Click");
  auto* comment = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  ASSERT_NE(comment, nullptr);
  comment->comments()->setPlainText("Moon\n[see above]");
  comment->save();
  ASSERT_TRUE(WaitUntil(EditorGone));
  const std::string path = PathOf("bracket.sci");
  messages->answers = {Answer::Yes};
  dialogs->answers = {path};
  Run("mnuStopScripts");
  EXPECT_NE(ReadAll(path).find("[Comments]\r\n 0\r\nMoon\r\n\\[see above]\r\n"), std::string::npos);

  PlayToComment(path);
  CommentList* list = window->list(1);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->text(1), "[see above]");
  CloseComment();
  EXPECT_TRUE(messages->texts.empty() ||
              messages->texts.back().find("Unexpected command") == std::string::npos);

  ScriptCommentWindow* editor = Edit(path);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->comments()->toPlainText().contains("\nMoon\n[see above]\n"));
  const std::string before = ReadAll(path);
  messages->answers = {Answer::No};
  editor->save();
  ASSERT_TRUE(WaitUntil(EditorGone));
  EXPECT_EQ(ReadAll(path), before) << "the mark is written once again, not twice";
}

// Only the two marks the writer makes are undone: a line of an older script (or one written
// elsewhere) that begins with "\" otherwise keeps it, in the player and in the editor.
TEST_F(ScriptTextTest, AnOlderCommentLineBeginningWithABackslashKeepsIt) {
  const std::vector<std::string> older = {"\\n is a new line", "\\x", "\\", "  \\x  y"};
  for (const std::string& line : older) EXPECT_EQ(UnescapedCommentLine(line), line);
  std::vector<std::string> file = {"BrellQuarnet Script File", "[Comments]", " 0"};
  file.insert(file.end(), older.begin(), older.end());
  file.push_back(kCommentClosingLine);
  const std::string path = WriteLines("older.sci", file);
  PlayToComment(path);
  CommentList* list = window->list(1);
  ASSERT_EQ(list->count(), 5);
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(list->text(row).toStdString(), TrimBlanks(older[std::size_t(row)]));
  CloseComment();

  ScriptCommentWindow* editor = Edit(path);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->comments()->toPlainText().contains("\n\\n is a new line\n\\x\n"));
  editor->close();
  ASSERT_TRUE(WaitUntil(EditorGone));
}

TEST_F(ScriptTextTest, TheEditorShowsItsLoadingProgressInTheLineBox) {
  std::vector<std::string> lines{"BrellQuarnet Script File"};
  for (int i = 1; i < 1250; ++i) lines.push_back("[Toolbar]");
  const std::string path = WriteLines("long.sci", lines);  // 1250 lines with the signature
  std::vector<QString> shown;
  QObject watcher;
  // The line box exists once the window is built: follow its texts from then on.
  windowRegistry().load("brellScriptCommentfm");
  auto* editor = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  ASSERT_NE(editor, nullptr);
  auto* box = editor->findChild<QLineEdit*>("txtLineNum");
  ASSERT_NE(box, nullptr);
  QObject::connect(box, &QLineEdit::textChanged, &watcher,
                   [&shown](const QString& text) { shown.push_back(text); });
  ASSERT_TRUE(editor->loadFile(path));
  std::vector<QString> expected;
  for (int n = 2; n <= 500; ++n) expected.push_back(QString::number(n));
  for (int n = 600; n <= 1200; n += 100) expected.push_back(QString::number(n));
  expected.push_back("1");  // loaded: the first script line
  EXPECT_EQ(shown, expected);
  editor->close();
}

}  // namespace
}  // namespace bq::test
