#pragma once
// The demonstration list editor: imports a script file as a demonstration (copied into the
// program folder and given a menu caption), edits, erases and reorders the lines, and saves
// the list to "Demos.txt", the settings store and the demonstration menu.
#include <QWidget>
#include <string>

#include "scripts/script_file.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bq {

class DemoEditorWindow : public QWidget {
 public:
  // Builds the window over `parent` (the main window) and fills the list from "Demos.txt",
  // else the settings store, else the built-in demonstrations; the list read goes to the store.
  explicit DemoEditorWindow(QWidget* parent = nullptr);

  // Import, first half: the open dialog; a chosen file opens the caption box.
  void chooseScript();
  // The caption box's save: adds the imported script, or replaces the edited line and saves.
  void saveDemoLine();
  // Asks to edit the selected line and opens it in the caption box.
  void editLine();
  // Asks, then moves the selected line to the end as an empty line.
  void eraseLine();
  // Swaps the selected line with the one above or below; beeps at the ends.
  void moveUp();
  void moveDown();
  // Writes "Demos.txt" (complete lines only), then the store and the menu; false (reported)
  // when the file cannot be written, which leaves store and menu as they were.
  bool saveList();

  bool listChanged() const { return listChanged_; }
  int beeps() const { return beeps_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  void load();
  void addLine(const std::string& line);
  // The selected line's number from 1; 0 after "No item was selected!".
  int selectedLine();
  void swapLines(int a, int b);
  void showCount(int count);
  void showCaptionBox(const QString& label);
  void hideCaptionBox();
  bool copyIntoProgramFolder(const std::string& source, const std::string& name);

  QListWidget* lstDemos_ = nullptr;
  QLineEdit* txtNumDemoFiles_ = nullptr;
  QLabel* lblAddDemo_ = nullptr;
  QLineEdit* txtAddDemo_ = nullptr;
  QPushButton* cmdSaveDemo_ = nullptr;
  std::string chosenScriptPath_;
  ScriptEncoding encoding_ = ScriptEncoding::Utf8;
  int editedLine_ = 0;
  bool listChanged_ = false;
  int beeps_ = 0;
};

}  // namespace bq
