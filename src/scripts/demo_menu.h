#pragma once
// The demonstration items at the foot of the main window's demonstrations menu, and the
// running of one demonstration: its script loaded and played with the window locked and the
// demonstration's caption in the window title.
#include <QPointer>
#include <string>
#include <vector>

#include "common/file_checks.h"
#include "scripts/demo_list.h"

class QAction;
class QMenu;

namespace bq {

class DemoMenu {
 public:
  // Builds the items under `menu` from "Demos.txt", else from the settings store (and
  // rewrites the file), else from the built-in demonstrations whose files exist (and writes
  // file and store). Item 1 always exists. Reports its own errors ("MakeDemoMenu").
  void MakeDemoMenu(QMenu& menu);
  // Runs the demonstration in `path` (a full path): a missing file is reported; else the
  // file goes to the top of the recent files and is loaded, and only a loaded script locks
  // the window, shows the caption and plays.
  void loadDemoFile(const std::string& path);
  // Item `index` (from 1) chosen.
  void runDemo(int index);
  // Shows `entries` as the items (after the editor's save), each enabled unless its file is
  // missing; the first file that cannot be checked is reported ("Can't find the script
  // file: ...").
  void showDemos(const std::vector<DemoEntry>& entries);

  int demoMenuCount() const { return demoMenuCount_; }
  // Full script path of item k at k - 1.
  const std::vector<std::string>& demoPaths() const { return demoPaths_; }
  // Forgets the items (a fresh main window builds them again).
  void reset();

 private:
  // Item k shows `entry`; what was found of its file.
  FileCheck setItem(int k, const DemoEntry& entry);
  void removeItemsFrom(int k);
  std::string captionOf(const std::string& path) const;

  QPointer<QMenu> menu_;
  std::vector<QPointer<QAction>> items_;
  std::vector<std::string> captions_;
  std::vector<std::string> demoPaths_;
  int demoMenuCount_ = 0;
};

DemoMenu& demoMenu();

}  // namespace bq
