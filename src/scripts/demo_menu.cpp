/*
 * Keeps the demonstration actions of one menu together with a parallel list of captions and full
 * script paths, where item k sits at index k - 1. MakeDemoMenu attaches the menu and loads a list;
 * showDemos rebuilds the items, and each item's triggered signal calls runDemo with its number.
 * runDemo then loads and plays the script through loadDemoFile. Item 1 is never removed, so an
 * empty list still shows one disabled item.
 */
#include "scripts/demo_menu.h"

#include <QAction>
#include <QMenu>

#include "common/errors.h"
#include "common/file_checks.h"
#include "common/program_state.h"
#include "common/utf8_texts.h"
#include "platform/guarded.h"
#include "scripts/recent_files.h"
#include "scripts/script_loader.h"
#include "scripts/script_services.h"

namespace bq {

void DemoMenu::reset() {
  for (const QPointer<QAction>& item : items_) delete item.data();
  items_.clear();
  captions_.clear();
  // One empty path is kept so that item 1 of an empty list still resolves, to a path that
  // loadDemoFile ignores.
  demoPaths_.assign(1, std::string());
  demoMenuCount_ = 0;
  menu_ = nullptr;
}

FileCheck DemoMenu::setItem(int k, const DemoEntry& entry) {
  // Grows the item list up to k. Without a menu a null action is stored, so item numbers and
  // indexes stay aligned; a triggered item passes its number from 1 to runDemo.
  while (int(items_.size()) < k) {
    const int index = int(items_.size()) + 1;
    QAction* item = nullptr;
    if (menu_) {
      item = menu_->addAction(QString());
      item->setObjectName(QString("mnuDemos%1").arg(index));
      QObject::connect(item, &QAction::triggered, item, [this, index] {
        RunGuarded("mnuDemos_Click", [this, index] { runDemo(index); });
      });
    }
    items_.emplace_back(item);
    captions_.emplace_back();
  }
  if (int(demoPaths_.size()) < k) demoPaths_.resize(std::size_t(k));
  const std::string path = entry.file.empty() ? std::string() : DemoPath(entry.file);
  captions_[std::size_t(k - 1)] = entry.caption;
  demoPaths_[std::size_t(k - 1)] = path;
  const FileCheck check = path.empty() ? FileCheck::Missing : CheckFile(path);
  if (QAction* item = items_[std::size_t(k - 1)]) {
    // Captions are shown as written: an "&" marks no shortcut.
    item->setText(QString::fromStdString(entry.caption).replace('&', "&&"));
    // A file that cannot be checked may still be there: choosing it tells what is wrong.
    item->setEnabled(check != FileCheck::Missing);
  }
  return check;
}

void DemoMenu::removeItemsFrom(int k) {
  // The size > 1 condition keeps item 1 whatever k is.
  while (int(items_.size()) >= k && items_.size() > 1) {
    delete items_.back().data();
    items_.pop_back();
    captions_.pop_back();
  }
}

void DemoMenu::showDemos(const std::vector<DemoEntry>& entries) {
  // Example: with 5 items and 3 entries, items 4 and 5 are removed; with 0 entries removal starts
  // at 2, so item 1 stays.
  removeItemsFrom(std::max<int>(2, int(entries.size()) + 1));
  demoMenuCount_ = int(entries.size());
  std::string unchecked;
  for (int k = 1; k <= demoMenuCount_; ++k)
    if (setItem(k, entries[std::size_t(k - 1)]) == FileCheck::Unanswered && unchecked.empty())
      unchecked = demoPaths_[std::size_t(k - 1)];
  // With an empty list item 1 stays, empty and disabled.
  if (demoMenuCount_ == 0) setItem(1, {});
  // One message for the list, however many of its files cannot be checked.
  if (!unchecked.empty()) ShowMissingScript(unchecked);
}

void DemoMenu::MakeDemoMenu(QMenu& menu) {
  reset();
  menu_ = &menu;
  // Item 1 is created before any reading, so it exists even when loading fails and reports an
  // error.
  setItem(1, {});
  try {
    if (FileExists(DemoListPath())) {
      showDemos(ReadDemoList());
      return;
    }
    std::vector<DemoEntry> entries;
    const bool stored = StoredDemoList(entries);
    if (!stored)
      for (const DemoEntry& demo : BuiltInDemos())
        if (FileExists(DemoPath(demo.file))) entries.push_back(demo);
    showDemos(entries);
    std::vector<std::string> lines;
    for (const DemoEntry& entry : entries) lines.push_back(DemoLine(entry));
    if (!stored) StoreDemoList(entries, 0);
    WriteDemoList(lines);
  } catch (const ProgramError& error) {
    ReportError(error, "MakeDemoMenu", Owner::Module, "Demos");
  }
}

std::string DemoMenu::captionOf(const std::string& path) const {
  // Returns the caption of the first item with this path, or an empty text when no item has it.
  for (std::size_t i = 0; i < captions_.size() && i < demoPaths_.size(); ++i)
    if (demoPaths_[i] == path) return captions_[i];
  return {};
}

void DemoMenu::loadDemoFile(const std::string& path) {
  try {
    if (path.empty()) return;  // the empty item of an empty list names no file
    if (!FileExists(path)) {
      ShowMissingScript(path);
      return;
    }
    // When the recording is not ended for the load, nothing is loaded and the recent files are not
    // updated.
    if (!RecordingEndedForLoad()) return;
    UpdateRecentFiles(path);
    // Only a script that loaded is played: an earlier script must not run under this name.
    if (LoadScript(path) != LoadOutcome::Loaded) return;
    if (const auto& play = scriptWindowServices().playDemonstration)
      play(" -- running gemorah demo: " + captionOf(path));
  } catch (const ProgramError& error) {
    ReportError(error, "loadDemoFile", Owner::Module, "Demos");
  }
}

void DemoMenu::runDemo(int index) {
  // Numbers outside 1 to the number of known paths are ignored.
  if (index < 1 || std::size_t(index) > demoPaths_.size()) return;
  loadDemoFile(demoPaths_[std::size_t(index - 1)]);
}

DemoMenu& demoMenu() {
  // A single menu object is created on first use and shared by the main window and the editor.
  static DemoMenu menu;
  return menu;
}

}  // namespace bq
