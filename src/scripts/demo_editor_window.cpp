/*
 * Builds the demonstration list editor as a fixed-size dialog and fills its list once at
 * construction from the same sources the demonstrations menu uses. Every button runs its handler
 * through Guarded, so failures are reported under the handler's name and the form's name. Import
 * is two steps: chooseScript remembers a path and opens the caption box, then saveDemoLine copies
 * the file into the program folder if needed and appends a "caption, file" line. The caption
 * label's text tells saveDemoLine whether the box is importing or editing. listChanged_ records
 * unsaved changes, which closeEvent offers to save through saveList.
 */
#include "scripts/demo_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <filesystem>
#include <system_error>

#include "common/errors.h"
#include "common/file_checks.h"
#include "common/file_replacement.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "common/regular_file_reader.h"
#include "platform/guarded.h"
#include "platform/help_pages.h"
#include "scripts/demo_list.h"
#include "scripts/demo_menu.h"
#include "scripts/script_file.h"
#include "scripts/script_services.h"

namespace bq {
namespace {

constexpr const char* kForm = "brellAddDemosfm";
constexpr int kHelpTopic = 1000;
constexpr const char* kImportLabel = "Menu caption to be associated with this script";
constexpr const char* kEditLabel = "Selected menu item:";
constexpr const char* kOpenFilter =
    "Brellquarnet scripts (*.sci)|*.sci|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
// Every layout figure below is divided by this with integer division, e.g. a left of 120 becomes 8
// pixels and the width 9045 becomes 603.
constexpr int kTwipsPerPixel = 15;

// A button showing a standard picture, with its tip.
QPushButton* PictureButton(QWidget* parent, QStyle::StandardPixmap picture, const char* tip,
                           const char* name) {
  auto* button = new QPushButton(parent->style()->standardIcon(picture), QString(), parent);
  button->setToolTip(tip);
  button->setObjectName(name);
  return button;
}

void Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                      height / kTwipsPerPixel);
}

// A handler of the window that reports a failure rather than letting it reach the event loop.
template <typename Handler>
auto Guarded(const char* procedure, Handler handler) {
  // The handler is copied into the lambda, so it must stay valid while the window exists; the
  // captured `this` in each handler relies on the connection ending with the window.
  return [procedure, handler] { RunGuarded(procedure, handler, kForm); };
}

// Compares both paths after weakly_canonical, so "a/./b" and "a/b" match. If either path cannot be
// resolved the result is false, and the caller then treats the script as coming from elsewhere and
// offers to copy it.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ea, eb;
  const auto ca = std::filesystem::weakly_canonical(a, ea);
  const auto cb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ca == cb;
}

}  // namespace

// WA_DeleteOnClose makes a completed close destroy the window; closeEvent's ignore() is the only
// thing that keeps it alive.
DemoEditorWindow::DemoEditorWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(kForm);
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  // Centring uses rect(), so it must come after build(), which fixes the size.
  if (parent) move(parent->geometry().center() - rect().center());
  load();
}

void DemoEditorWindow::build() {
  setWindowTitle("Import/Edit Gemora Scripts" + QString(71, ' ') + "(press F1 for help)");
  setFixedSize(9045 / kTwipsPerPixel, 5370 / kTwipsPerPixel);
  QFont font("Arial");
  font.setPointSizeF(8.25);
  setFont(font);

  auto* importFrame = new QGroupBox("Import script file as a gemorah script", this);
  Place(importFrame, 120, 60, 8775, 1335);
  auto* cmdOpenDemo = PictureButton(importFrame, QStyle::SP_DialogOpenButton,
                                    "Import a script file as a demo", "cmdOpenDemo");
  Place(cmdOpenDemo, 120, 360, 615, 495);
  lblAddDemo_ = new QLabel(kImportLabel, importFrame);
  Place(lblAddDemo_, 900, 300, 6600, 255);
  txtAddDemo_ = new QLineEdit(importFrame);
  txtAddDemo_->setObjectName("txtAddDemo");
  Place(txtAddDemo_, 900, 600, 6600, 315);
  cmdSaveDemo_ =
      PictureButton(importFrame, QStyle::SP_DialogSaveButton, "Save Demo", "cmdSaveDemo");
  Place(cmdSaveDemo_, 7800, 480, 615, 495);
  // The caption box starts hidden and is shown only by chooseScript or editLine.
  hideCaptionBox();

  auto* listFrame = new QGroupBox("Edit gemorah script list", this);
  listFrame->setToolTip("Edit");
  Place(listFrame, 120, 1500, 8775, 3735);
  lstDemos_ = new QListWidget(listFrame);
  lstDemos_->setObjectName("lstDemos");
  lstDemos_->setToolTip("Double click on an item to edit it");
  Place(lstDemos_, 120, 300, 7200, 3300);
  auto* lblNumDemoFiles = new QLabel("Num. Scripts", listFrame);
  Place(lblNumDemoFiles, 7440, 300, 1215, 255);
  txtNumDemoFiles_ = new QLineEdit(listFrame);
  txtNumDemoFiles_->setObjectName("txtNumDemoFiles");
  // For display only: read-only rather than disabled, so the count is dark on grey, not faint.
  txtNumDemoFiles_->setReadOnly(true);
  txtNumDemoFiles_->setFocusPolicy(Qt::NoFocus);
  QPalette grey = txtNumDemoFiles_->palette();
  grey.setColor(QPalette::Base, grey.color(QPalette::Button));
  grey.setColor(QPalette::Text, grey.color(QPalette::ButtonText));
  txtNumDemoFiles_->setPalette(grey);
  txtNumDemoFiles_->setAlignment(Qt::AlignCenter);
  QFont bold = txtNumDemoFiles_->font();
  bold.setBold(true);
  txtNumDemoFiles_->setFont(bold);
  Place(txtNumDemoFiles_, 7440, 600, 1215, 315);
  auto* cmdUp =
      PictureButton(listFrame, QStyle::SP_ArrowUp, "Move selected menu item up a level", "cmdUp");
  Place(cmdUp, 7440, 1080, 555, 435);
  auto* cmdDown = PictureButton(listFrame, QStyle::SP_ArrowDown,
                                "Move selected menu item down a level", "cmdDown");
  Place(cmdDown, 8100, 1080, 555, 435);
  auto* cmdEdit = PictureButton(listFrame, QStyle::SP_FileDialogDetailedView,
                                "Edit the selected item", "cmdEdit");
  Place(cmdEdit, 7440, 1680, 555, 435);
  auto* cmdErase =
      PictureButton(listFrame, QStyle::SP_TrashIcon, "Delete selected item", "cmdErase");
  Place(cmdErase, 8100, 1680, 555, 435);
  auto* cmdSave = PictureButton(listFrame, QStyle::SP_DialogSaveButton,
                                "Save the list and use it for the gemorah script menu", "cmdSave");
  Place(cmdSave, 7440, 2280, 1215, 435);

  connect(cmdOpenDemo, &QPushButton::clicked, this,
          Guarded("cmdOpenDemo_Click", [this] { chooseScript(); }));
  connect(cmdSaveDemo_, &QPushButton::clicked, this,
          Guarded("cmdSaveDemo_Click", [this] { saveDemoLine(); }));
  connect(cmdEdit, &QPushButton::clicked, this, Guarded("cmdEdit_Click", [this] { editLine(); }));
  connect(lstDemos_, &QListWidget::itemDoubleClicked, this,
          Guarded("lstDemos_DblClick", [this] { editLine(); }));
  connect(cmdErase, &QPushButton::clicked, this,
          Guarded("cmdErase_Click", [this] { eraseLine(); }));
  connect(cmdUp, &QPushButton::clicked, this, Guarded("cmdUp_Click", [this] { moveUp(); }));
  connect(cmdDown, &QPushButton::clicked, this, Guarded("cmdDown_Click", [this] { moveDown(); }));
  connect(cmdSave, &QPushButton::clicked, this, Guarded("cmdSave_Click", [this] { saveList(); }));
}

// Selects the new last row, so after load the last line is current.
void DemoEditorWindow::addLine(const std::string& line) {
  lstDemos_->addItem(QString::fromStdString(line));
  lstDemos_->setCurrentRow(lstDemos_->count() - 1);
}

void DemoEditorWindow::showCount(int count) { txtNumDemoFiles_->setText(QString::number(count)); }

// Demos.txt wins when it exists; its records are copied to the settings store with previous count
// 0, so no higher-numbered store entries are removed. Otherwise Demos.txt is written from the
// store, or from the built-in demonstrations whose files exist. In the built-in case the store is
// filled too. encoding_ keeps the file's encoding for saveList and stays UTF-8 when the file was
// absent.
void DemoEditorWindow::load() {
  try {
    std::vector<DemoEntry> entries;
    if (FileExists(DemoListPath())) {
      entries = ReadDemoList(&encoding_);
      StoreDemoList(entries, 0);
    } else {
      const bool stored = StoredDemoList(entries);
      if (!stored)
        for (const DemoEntry& demo : BuiltInDemos())
          if (FileExists(DemoPath(demo.file))) entries.push_back(demo);
      std::vector<std::string> lines;
      for (const DemoEntry& entry : entries) lines.push_back(DemoLine(entry));
      WriteDemoList(lines);
      if (!stored) StoreDemoList(entries, 0);
    }
    for (const DemoEntry& entry : entries) addLine(DemoLine(entry));
    showCount(int(entries.size()));
  } catch (const ProgramError& error) {
    ReportError(error, "Form_Load", Owner::Form, kForm);
  }
}

void DemoEditorWindow::showCaptionBox(const QString& label) {
  lblAddDemo_->setText(label);
  lblAddDemo_->show();
  txtAddDemo_->show();
  cmdSaveDemo_->show();
}

void DemoEditorWindow::hideCaptionBox() {
  lblAddDemo_->hide();
  txtAddDemo_->hide();
  cmdSaveDemo_->hide();
}

void DemoEditorWindow::chooseScript() {
  // No choice or an empty path returns before chosenScriptPath_ changes, so the box stays hidden
  // and the earlier choice is kept.
  const auto chosen = scriptFileDialogs().openFile(kOpenFilter, ProgramFile("*.sci").string());
  if (!chosen || chosen->empty()) return;
  chosenScriptPath_ = *chosen;
  showCaptionBox(kImportLabel);
  cmdSaveDemo_->setToolTip("Save the new menu item");
}

// Returns false only after telling the user why; saveDemoLine then closes the caption box without
// adding a line.
bool DemoEditorWindow::copyIntoProgramFolder(const std::string& source, const std::string& name) {
  try {
    // Only a file that could be a script is read (a pipe or a device could be read for ever);
    // replaced in one step, so a failed copy leaves the program folder's file whole.
    ReplaceFileContents(ProgramFolder() / name,
                        ReadRegularFile(source, programState().script.maxScriptBytes));
    return true;
  } catch (const ProgramError& error) {
    // The reason names the size limit where the file passes it.
    messageBoxes().inform("The script file could not be copied into the program folder (" +
                              error.description() + "):\n" + source,
                          "BrellQuarnet", MessageBoxes::Icon::Exclamation);
    return false;
  }
}

// The mode comes from the label's text. kEditLabel means the box was opened by editLine: the
// edited row is rewritten and the whole list is saved at once. Any other label imports
// chosenScriptPath_.
void DemoEditorWindow::saveDemoLine() {
  const std::string text = TrimBlanks(txtAddDemo_->text().toStdString());
  if (lblAddDemo_->text() == kEditLabel) {
    // editedLine_ counts from 1. If no item exists at that row, nothing is written and the box
    // only closes.
    if (QListWidgetItem* item = lstDemos_->item(editedLine_ - 1)) {
      item->setText(QString::fromStdString(text));
      lstDemos_->setCurrentRow(editedLine_ - 1);
      saveList();
    }
    hideCaptionBox();
    return;
  }
  namespace fs = std::filesystem;
  const fs::path chosen(chosenScriptPath_);
  const std::string name = chosen.filename().string();
  // A script already in the program folder is used where it is, with no copy.
  if (!SameFolder(chosen.parent_path(), ProgramFolder())) {
    bool copy = true;
    if (FileExists(ProgramFolder() / name))
      copy = messageBoxes().ask("Demo file already exists in program directory: " +
                                    ProgramFolder().string() + "!\r\nOverwrite?",
                                "BrellQuarnet", MessageBoxes::Buttons::YesNoCancel,
                                MessageBoxes::Icon::Exclamation) == MessageBoxes::Answer::Yes;
    // An answer other than Yes to the overwrite question skips the copy, but the line is still
    // added and names the file already in the program folder.
    if (copy && !copyIntoProgramFolder(chosenScriptPath_, name)) {
      hideCaptionBox();
      return;
    }
  }
  // The count is kept in the read-only box rather than taken from the list, e.g. "4" becomes 5.
  showCount(txtNumDemoFiles_->text().trimmed().toInt() + 1);
  addLine(text + ", " + name);
  listChanged_ = true;  // an imported line is lost unless closing offers to save it
  hideCaptionBox();
}

int DemoEditorWindow::selectedLine() {
  const QList<QListWidgetItem*> selected = lstDemos_->selectedItems();
  if (selected.isEmpty()) {
    messageBoxes().inform("No item was selected!", "BrellQuarnet", MessageBoxes::Icon::Exclamation);
    return 0;
  }
  // Only the first selected item counts; its row is turned into a line number from 1.
  return lstDemos_->row(selected.front()) + 1;
}

void DemoEditorWindow::editLine() {
  const int p = selectedLine();
  if (p == 0) return;
  if (messageBoxes().ask("Edit menu item number:  " + std::to_string(p) + "?", "Brell Quarnet",
                         MessageBoxes::Buttons::YesNoCancel,
                         MessageBoxes::Icon::Question) != MessageBoxes::Answer::Yes)
    return;
  showCaptionBox(kEditLabel);
  editedLine_ = p;
  txtAddDemo_->setToolTip("Edit the menu item and press the save button");
  cmdSaveDemo_->setToolTip("Save the edited menu item");
  txtAddDemo_->setText(lstDemos_->item(p - 1)->text());
  // The list counts as changed as soon as the box opens, before anything is saved.
  listChanged_ = true;
}

// Exchanges only the texts of lines a and b, which count from 1. The items stay in place, so
// callers move the current row themselves.
void DemoEditorWindow::swapLines(int a, int b) {
  QListWidgetItem* upper = lstDemos_->item(a - 1);
  QListWidgetItem* lower = lstDemos_->item(b - 1);
  const QString text = upper->text();
  upper->setText(lower->text());
  lower->setText(text);
}

void DemoEditorWindow::eraseLine() {
  const int p = selectedLine();
  if (p == 0) return;
  const bool yes = messageBoxes().ask("Delete selected menu item?", "Brell Quarnet",
                                      MessageBoxes::Buttons::YesNoCancel,
                                      MessageBoxes::Icon::Question) == MessageBoxes::Answer::Yes;
  if (yes) {
    const int n = lstDemos_->count();
    for (int k = p; k < n; ++k) swapLines(k, k + 1);
    lstDemos_->item(n - 1)->setText(QString());
    lstDemos_->setCurrentRow(p - 1);
    showCount(txtNumDemoFiles_->text().trimmed().toInt() - 1);
  }
  // Set even when the delete is declined.
  listChanged_ = true;
}

void DemoEditorWindow::moveUp() {
  const int p = selectedLine();
  if (p == 0) return;
  if (p == 1) {
    ++beeps_;
    QApplication::beep();
  } else {
    swapLines(p - 1, p);
    lstDemos_->setCurrentRow(p - 2);
  }
  listChanged_ = true;
}

void DemoEditorWindow::moveDown() {
  const int p = selectedLine();
  if (p == 0) return;
  if (p == lstDemos_->count()) {
    ++beeps_;
    QApplication::beep();
  } else {
    swapLines(p, p + 1);
    lstDemos_->setCurrentRow(p);
  }
  listChanged_ = true;
}

bool DemoEditorWindow::saveList() {
  std::vector<std::string> lines;
  std::vector<DemoEntry> entries;
  for (int i = 0; i < lstDemos_->count(); ++i) {
    const std::string line = lstDemos_->item(i)->text().toStdString();
    const DemoEntry entry = ParseDemoLine(line);
    // A line the reader would stop at (no caption or no file name) is left out, so the file
    // and the menu hold the same list.
    if (!IsComplete(entry)) continue;
    lines.push_back(line);
    entries.push_back(entry);
  }
  try {
    // The file is written first and in the encoding it was read in. If writing fails, the method
    // returns before the store and menu change, so those keep the last saved list.
    WriteDemoList(lines, encoding_);
  } catch (const ProgramError& error) {
    ReportError(error, "cmdSave_Click", Owner::Form, kForm);
    return false;
  }
  DemoMenu& menu = demoMenu();
  // The larger of the menu's count and the store's count is passed as the previous count, so
  // numbered store entries from a longer earlier list are deleted. For example, 6 stored entries
  // and 4 saved ones removes numbers 5 and 6.
  StoreDemoList(entries, std::max(menu.demoMenuCount(), StoredDemoCount()));
  menu.showDemos(entries);
  listChanged_ = false;
  return true;
}

void DemoEditorWindow::closeEvent(QCloseEvent* event) {
  if (listChanged_) {
    const auto answer =
        messageBoxes().ask("Save the changes?", "Brell Quarnet", MessageBoxes::Buttons::YesNoCancel,
                           MessageBoxes::Icon::Question);
    // A save that failed keeps the window, so the changes are not lost.
    if (answer == MessageBoxes::Answer::Cancel ||
        (answer == MessageBoxes::Answer::Yes && !saveList())) {
      event->ignore();
      return;
    }
  }
  // A No answer reaches this line as well, so the window closes and the changes are discarded.
  QWidget::closeEvent(event);
}

void DemoEditorWindow::keyPressEvent(QKeyEvent* event) {
  // F1 opens the help topic; every other key gets the default handling.
  if (event->key() == Qt::Key_F1)
    ShowHelpTopic(kHelpTopic);
  else
    QWidget::keyPressEvent(event);
}

}  // namespace bq
