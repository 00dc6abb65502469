#pragma once
// The comment and script editor window "brellScriptCommentfm". While a script is recorded it
// takes a comment for the first or second place and appends it to the script as a
// "[Comments]" block; otherwise it edits the whole text of a script file and saves it back.
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scripts/script_file.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace bq {

// The most lines, the signature line counted, of a script file the editor takes.
inline constexpr std::size_t kMaxEditorLines = 7000;
// Whether the editor takes a script file whose text (as ReadDecodedScript gives it) is `text`.
bool EditorTakesScript(std::string_view text);

class ScriptCommentWindow : public QWidget {
  Q_OBJECT

 public:
  // Loads the window (commentWindowOpen set) in comment mode while a script is recorded,
  // else in editor mode (scriptEditorSaved cleared); it keeps its mode until it closes or
  // is given a file to edit.
  explicit ScriptCommentWindow(QWidget* parent = nullptr);

  // Editor mode (a window opened for a comment turns into the editor): shows the file's
  // lines joined by line breaks (comment lines without the "\" that marks a leading "[") and
  // remembers `path` and its encoding for the save; the count of lines read shows in
  // txtLineNum while it loads. Returns false, with the window closed, when the editor does
  // not take the file ("Script file is too big for this editor!") or it cannot be read
  // (silently).
  bool loadFile(const std::string& path);

  // The handlers (the buttons call them; tests call them directly).
  void save();
  void find();
  void findNext();
  void moveToLine();
  void toggleMaximized();
  void chooseFirstPlace() { commentPlace_ = 0; }
  void chooseSecondPlace() { commentPlace_ = 1; }

  QPlainTextEdit* comments() const { return txtComments_; }
  QLineEdit* lineNumber() const { return txtLineNum_; }
  QLineEdit* findText() const { return txtFind_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showLoadingProgress(int count);
  void build();
  void becomeEditor();
  void placeControls();
  void layOut(double heightTwips);
  void findFrom(int position, const char* notFound, const char* title);
  void saveComment();
  void saveEditedFile();
  void refuseTooLarge(const std::string& text);

  QGroupBox* placesGroup_ = nullptr;
  QGroupBox* editGroup_ = nullptr;
  QPushButton* cmdMoveToLine_ = nullptr;
  QLineEdit* txtLineNum_ = nullptr;
  QPushButton* cmdFind_ = nullptr;
  QPushButton* cmdFindNext_ = nullptr;
  QLineEdit* txtFind_ = nullptr;
  QRadioButton* optFirstPlace_ = nullptr;
  QRadioButton* optSecondPlace_ = nullptr;
  QPlainTextEdit* txtComments_ = nullptr;
  QPushButton* cmdMaximize_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  int columnGrowth_ = 0;  // pixels the left column (and the window) grew for its captions
  std::int16_t commentPlace_ = 0;  // 0 first place, 1 second place
  bool commentMode_ = false;  // opened while a script was recorded: Save records a comment
  std::string editedPath_;
  ScriptEncoding editedEncoding_ = ScriptEncoding::Utf8;  // the file is written back in it
};

}  // namespace bq
