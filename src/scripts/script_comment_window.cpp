#include "scripts/script_comment_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "common/errors.h"
#include "common/file_replacement.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/record_fields.h"
#include "common/regular_file_reader.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"
#include "common/windows_1255.h"
#include "platform/guarded.h"
#include "platform/help_pages.h"
#include "platform/text_encoding.h"
#include "platform/window_tools.h"
#include "scripts/comment_lines.h"
#include "scripts/script_file.h"
#include "scripts/script_host.h"

namespace bq {
namespace {

constexpr const char* kForm = "brellScriptCommentfm";
constexpr const char* kEditorTitle = "Brell Quarnet Script Editor";
constexpr double kWidth = 10650, kDesignHeight = 2400, kRestoredHeight = 2775;
constexpr double kEditFrameHeight = 1400;
constexpr double kColumnWidth = 1935;  // the place options, the edit tools and the buttons
constexpr int kGapPixels = 2;
constexpr int kHelpTopic = 1050;
constexpr const char* kMaximize = "&Maximize Window";
constexpr const char* kMinimize = "&Minimize Window";

int Px(double twips) { return TwipsToPixels(twips); }

// Places `w` at `left`, `top` with `width` by `height`, all in twips, then `right` pixels
// further right and `wider` pixels wider.
void Place(QWidget* w, double left, double top, double width, double height, int right = 0,
           int wider = 0) {
  w->setGeometry(Px(left) + right, Px(top), Px(width) + wider, Px(height));
}

// The width, in pixels, that shows all of `w`'s caption, at least `width` twips.
int CaptionWidth(const QWidget* w, double width) {
  return std::max(Px(width), w->sizeHint().width());
}

// The editor's lines, in UTF-8.
std::vector<std::string> TextLines(const QPlainTextEdit& edit) {
  std::vector<std::string> lines;
  for (const QString& line : edit.toPlainText().split('\n')) lines.push_back(line.toStdString());
  return lines;
}

// `lines` joined by CR LF, as the file holds them.
std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

// Selects `length` characters of `edit` from `start` and gives it the keyboard focus.
void SelectAndFocus(QPlainTextEdit& edit, int start, int length) {
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(start);
  cursor.setPosition(start + length, QTextCursor::KeepAnchor);
  edit.setTextCursor(cursor);
  edit.setFocus();
}

}  // namespace

bool EditorTakesScript(std::string_view text) {
  // Counted as ScriptTextLines splits the text (an empty text is one empty line), without
  // making the lines.
  std::size_t lines = 0;
  ForEachFileLine(text, [&lines](std::string_view) { ++lines; });
  return std::max<std::size_t>(lines, 1) <= kMaxEditorLines;
}

ScriptCommentWindow::ScriptCommentWindow(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                    Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
  setObjectName(kForm);
  setAttribute(Qt::WA_DeleteOnClose);
  programState().script.commentWindowOpen = -1;
  build();
  RunGuarded("Form_Load", [this] {
    scriptHost().centreOnMainWindow(*this);
    commentMode_ = programState().script.recordingScript != 0;
    if (commentMode_) {
      editGroup_->hide();
      const ScriptHost& host = scriptHost();
      const bool split = host.hasMainWindow() && host.isItemChecked("cmdSplitScreen") &&
                         programState().prefs.splitScreen != 0;
      if (!split) {
        optSecondPlace_->setEnabled(false);
        optFirstPlace_->setChecked(true);
      }
      return;
    }
    becomeEditor();
  }, kForm, kProgramTitle);
}

// The editor's tools cover the place options; Save writes the edited file.
void ScriptCommentWindow::becomeEditor() {
  commentMode_ = false;
  editGroup_->show();
  optFirstPlace_->hide();
  optSecondPlace_->hide();
  Place(placesGroup_, 120, 120 - 100, kColumnWidth, kEditFrameHeight, 0, columnGrowth_);
  cmdSave_->setText("Save the changes");
  cmdMaximize_->show();
  programState().script.scriptEditorSaved = 0;
}

void ScriptCommentWindow::build() {
  setWindowTitle("Script Comments" + QString(125, ' ') + "(press F1 for help)");
  placesGroup_ = new QGroupBox(this);
  optFirstPlace_ = new QRadioButton("Comment for First Place", placesGroup_);
  optSecondPlace_ = new QRadioButton("Comment for Second Place", placesGroup_);
  editGroup_ = new QGroupBox(placesGroup_);
  editGroup_->hide();
  cmdMoveToLine_ = new QPushButton("Move to &line", editGroup_);
  cmdMoveToLine_->setToolTip("Move to line number entered on right");
  txtLineNum_ = new QLineEdit("0", editGroup_);
  txtLineNum_->setObjectName("txtLineNum");
  txtLineNum_->setAlignment(Qt::AlignCenter);
  txtLineNum_->setToolTip("Entert line number to move to");
  cmdFind_ = new QPushButton("&Find", editGroup_);
  cmdFind_->setToolTip("Find first occurrence of string below");
  cmdFindNext_ = new QPushButton("Find &Next", editGroup_);
  cmdFindNext_->setToolTip("Find next occurrence of string below");
  txtFind_ = new QLineEdit(editGroup_);
  txtFind_->setToolTip("Enter string to search for");
  txtComments_ = new QPlainTextEdit(this);
  txtComments_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab leaves the box, as in the program's other boxes, rather than typing a tab into the
  // script; the box has the keyboard on opening, so that typing at once is not lost.
  txtComments_->setTabChangesFocus(true);
  txtComments_->setFocus();
  cmdMaximize_ = new QPushButton(kMaximize, this);
  cmdMaximize_->setToolTip("Mazimize window");
  cmdMaximize_->hide();
  cmdSave_ = new QPushButton("&Save the Comment", this);
  placeControls();

  connect(optFirstPlace_, &QRadioButton::clicked, this, [this] { chooseFirstPlace(); });
  connect(optSecondPlace_, &QRadioButton::clicked, this, [this] { chooseSecondPlace(); });
  connect(cmdSave_, &QPushButton::clicked, this, [this] { save(); });
  connect(cmdFind_, &QPushButton::clicked, this, [this] { find(); });
  connect(cmdFindNext_, &QPushButton::clicked, this, [this] { findNext(); });
  connect(cmdMoveToLine_, &QPushButton::clicked, this, [this] { moveToLine(); });
  connect(cmdMaximize_, &QPushButton::clicked, this, [this] { toggleMaximized(); });
}

bool ScriptCommentWindow::loadFile(const std::string& path) {
  // A comment window that a recording left open becomes the editor of the file it is given.
  if (commentMode_) becomeEditor();
  editedPath_ = path;
  const QString caption = "Editing script: " + QString::fromStdString(path);
  setWindowTitle(caption + QString(10, ' ') + "Loading, please wait");
  repaint();
  std::vector<std::string> lines;
  bool tooBig = false;
  try {
    const DecodedText file = ReadDecodedScript(path);
    // Refused before its lines are made, which for millions of lines would hold the window up.
    tooBig = !EditorTakesScript(file.text);
    if (!tooBig) lines = ScriptCommentLines(ScriptTextLines(file.text), false);
    editedEncoding_ = file.encoding;
  } catch (const ProgramError&) {
    close();  // an unreadable file ends the edit command without a message
    return false;
  }
  if (tooBig) {
    messageBoxes().inform(
        "Script file is too big for this editor!\nUse Notepad, or a similar application.",
        kProgramName, MessageBoxes::Icon::Exclamation);
    close();
    return false;
  }
  QStringList text;
  for (std::size_t count = 1; count <= lines.size(); ++count) {
    text << TextWithEveryCharacter(lines[count - 1]);
    showLoadingProgress(int(count));
  }
  txtComments_->setPlainText(text.join('\n'));
  txtLineNum_->setText("1");
  txtLineNum_->setToolTip(QString::fromStdString("enter line number 1 - " +
                                                 ShortNumber(double(lines.size()))));
  setWindowTitle(caption);
  return true;
}

// The count of lines read, in txtLineNum for lines 2 to 500 and then every 100th line.
void ScriptCommentWindow::showLoadingProgress(int count) {
  if (count < 2 || (count > 500 && count % 100 != 0)) return;
  txtLineNum_->setText(QString::number(count));
  txtLineNum_->repaint();
}

void ScriptCommentWindow::save() {
  RunGuarded("cmdSave_Click", [this] {
    if (commentMode_) saveComment(); else saveEditedFile();
  }, kForm, kProgramTitle);
}

// Appends the comment, its closing line and its place code to the recorded script. A comment
// that the recording can no longer take stays in the window; one that does not fit ends the
// recording, whose message says that it was not recorded.
void ScriptCommentWindow::saveComment() {
  const ScriptState& script = programState().script;
  if (!script.recordingScript || script.recordingFull) {
    messageBoxes().inform("The recording has ended: the comment was not recorded.",
                          "BrellQuarnet Scripts", MessageBoxes::Icon::Exclamation);
    return;
  }
  std::vector<std::string> lines = TextLines(*txtComments_);
  for (std::string& line : lines) line = EscapedCommentLine(line);
  const std::string text = CrLfText(lines) + "\r\n" + kCommentClosingLine;
  RecordScriptLines({"[Comments]", ShortNumber(commentPlace_), text});
  close();
}

// Keeps the text in "tmp.sci" in the program folder while the edited file is replaced
// atomically, so a failed write leaves both the old file and the user's text on disk. A
// script larger than the loader reads is not written at all: the text stays in the editor.
void ScriptCommentWindow::saveEditedFile() {
  const std::string text = CrLfText(ScriptCommentLines(TextLines(*txtComments_), true)) + "\r\n";
  const std::string bytes = EncodeText(text, editedEncoding_);
  if (bytes.size() > programState().script.maxScriptBytes) {
    refuseTooLarge(text);
    return;
  }
  const std::filesystem::path temp = ProgramFile("tmp.sci");
  ReplaceFileContents(temp, bytes);
  ReplaceFileContents(editedPath_, bytes);
  std::error_code ignored;
  std::filesystem::remove(temp, ignored);
  programState().script.scriptEditorSaved = 1;
  close();
}

// Says that the edited `text` is not saved because its file would be too large to open, and
// why it grew where a character outside the file's Hebrew code page makes it UTF-8.
void ScriptCommentWindow::refuseTooLarge(const std::string& text) {
  const bool leavesCodePage =
      editedEncoding_ == ScriptEncoding::Windows1255 && !Utf8ToWindows1255(text);
  messageBoxes().inform(
      "The changes are not saved: the script would be larger than " +
          FileSizeText(programState().script.maxScriptBytes) +
          ", the largest script file that can be opened." +
          (leavesCodePage ? "\nIt holds a character that the Hebrew code page Windows-1255 "
                            "lacks, so it would be saved in UTF-8, which takes two bytes for "
                            "each Hebrew letter."
                          : ""),
      kEditorTitle, MessageBoxes::Icon::Exclamation);
}

// Selects the next occurrence of txtFind's trimmed text at or after `position`.
void ScriptCommentWindow::findFrom(int position, const char* notFound, const char* title) {
  const QString sought = txtFind_->text().trimmed();
  const int found = txtComments_->toPlainText().indexOf(sought, position, Qt::CaseSensitive);
  if (found < 0) {
    messageBoxes().inform(notFound, title, MessageBoxes::Icon::Information);
    return;
  }
  SelectAndFocus(*txtComments_, found, int(sought.size()));
}

void ScriptCommentWindow::find() {
  RunGuarded("cmdFind_Click", [this] { findFrom(0, "String not found!", kEditorTitle); }, kForm,
             kProgramTitle);
}

void ScriptCommentWindow::findNext() {
  RunGuarded("cmdFindNext_Click", [this] {
    findFrom(txtComments_->textCursor().selectionEnd(), "No further occurences found!",
             "Brell Quarnet Script Ediotr");
  }, kForm, kProgramTitle);
}

void ScriptCommentWindow::moveToLine() {
  RunGuarded("cmdMoveToLine_Click", [this] {
    // Script line n is text line n + 1: the first text line is the signature.
    const double n = std::nearbyint(LeadingNumber(txtLineNum_->text().toStdString()));
    const int lines = txtComments_->document()->blockCount();
    if (n < 1 || n + 1 > lines) {
      messageBoxes().inform("Can't move to requested line!", kEditorTitle,
                            MessageBoxes::Icon::Information);
      return;
    }
    const QTextBlock block = txtComments_->document()->findBlockByNumber(int(n));
    SelectAndFocus(*txtComments_, block.position(), block.length() - 1);
  }, kForm, kProgramTitle);
}

void ScriptCommentWindow::toggleMaximized() {
  RunGuarded("cmdMaximize_Click", [this] {
    double height = kRestoredHeight;
    if (cmdMaximize_->text() == kMaximize) {
      const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
      height = PixelsToTwips(screen->geometry().height()) - 500;
      cmdMaximize_->setText(kMinimize);
      layOut(height);
      move(x(), Px(10));
    } else {
      cmdMaximize_->setText(kMaximize);
      layOut(height);
      scriptHost().centreOnMainWindow(*this);
    }
  }, kForm, kProgramTitle);
}

// The controls at their design places, the left column (and with it the window) widened
// where its captions need more room; the text box keeps its width.
void ScriptCommentWindow::placeControls() {
  // The edit tools' two rows: a control begins after the one before it where that one grew.
  const int moveWidth = CaptionWidth(cmdMoveToLine_, 1170);
  const int lineLeft = std::max(Px(1320), Px(120) + moveWidth + kGapPixels);
  const int findWidth = CaptionWidth(cmdFind_, 855);
  const int nextLeft = std::max(Px(960), Px(120) + findWidth + kGapPixels);
  const int nextWidth = CaptionWidth(cmdFindNext_, 855);
  const int firstWidth = CaptionWidth(optFirstPlace_, 1635);
  const int secondWidth = CaptionWidth(optSecondPlace_, 1635);
  const int column = std::max({Px(kColumnWidth),
                               Px(240 + 120) + std::max(firstWidth, secondWidth),
                               lineLeft + Px(480 + 135), nextLeft + nextWidth + Px(120),
                               CaptionWidth(cmdSave_, kColumnWidth),
                               CaptionWidth(cmdMaximize_, kColumnWidth)});
  columnGrowth_ = column - Px(kColumnWidth);

  Place(placesGroup_, 120, 0, kColumnWidth, 1575, 0, columnGrowth_);
  Place(optFirstPlace_, 240, 360, 1635, 375, 0, firstWidth - Px(1635));
  Place(optSecondPlace_, 240, 960, 1635, 375, 0, secondWidth - Px(1635));
  Place(editGroup_, 0, 0, kColumnWidth, kEditFrameHeight, 0, columnGrowth_);
  Place(cmdMoveToLine_, 120, 200, 1170, 315, 0, moveWidth - Px(1170));
  Place(txtLineNum_, 1320, 220, 480, 285, lineLeft - Px(1320));
  Place(cmdFind_, 120, 620, 855, 315, 0, findWidth - Px(855));
  Place(cmdFindNext_, 960, 620, 855, 315, nextLeft - Px(960), nextWidth - Px(855));
  Place(txtFind_, 120, 990, 1695, 285, 0, columnGrowth_);
  Place(txtComments_, 2160, 120, 8415, 2175, columnGrowth_);
  Place(cmdMaximize_, 120, 1560, kColumnWidth, 315, 0, columnGrowth_);
  Place(cmdSave_, 120, 1920, kColumnWidth, 375, 0, columnGrowth_);
  setFixedSize(Px(kWidth) + columnGrowth_, Px(kDesignHeight));
}

// Sizes the window to `height` twips and moves the controls that follow its bottom.
void ScriptCommentWindow::layOut(double height) {
  setFixedSize(Px(kWidth) + columnGrowth_, Px(height));
  Place(txtComments_, 2160, 90, 8415, height - 570, columnGrowth_);
  Place(cmdSave_, 120, height - 855, kColumnWidth, 375, 0, columnGrowth_);
  Place(cmdMaximize_, 120, height - 1215, kColumnWidth, 315, 0, columnGrowth_);
  // The tools' frame 100 twips above the text box, but not above the window's top.
  Place(placesGroup_, 120, std::max(90.0 - 100, 0.0), kColumnWidth, kEditFrameHeight, 0,
        columnGrowth_);
}

void ScriptCommentWindow::closeEvent(QCloseEvent* event) {
  programState().script.commentWindowOpen = 0;
  QWidget::closeEvent(event);
}

void ScriptCommentWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) ShowHelpTopic(kHelpTopic);
  else QWidget::keyPressEvent(event);
}

}  // namespace bq
