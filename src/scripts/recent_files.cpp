/*
 * Keeps the recently used scripts in two places at once: numbered paths in the settings store and,
 * side by side, the menu actions and their captions, with item k at index k-1. LoadRecentFiles
 * builds the items from the store after resetting the object. UpdateRecentFiles moves a listed
 * path to the top, or adds it through AddRecentFile, which grows the count, shifts the stored
 * paths down and reloads the captions from the store. TrimRecentFiles then drops the items and
 * store entries beyond the limit. Each store write opens, writes and syncs its own SettingsStore.
 */
#include "scripts/recent_files.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "common/errors.h"
#include "common/file_checks.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "common/utf8_texts.h"
#include "platform/guarded.h"
#include "platform/settings_store.h"
#include "scripts/script_loader.h"

namespace bq {
namespace {

constexpr const char* kList = "Recent Files";
constexpr const char* kConfig = "Config";
// Bounds both the stored count and the limit; a limit outside 1 to this value makes
// ValidateMaxFiles fall back to 4.
constexpr int kLargestLimit = 20;

std::string Stored(const std::string& section, const std::string& name) {
  return SettingsStore(kProjectSettings).value(section, name);
}

void Store(const std::string& section, const std::string& name, const std::string& text) {
  SettingsStore store(kProjectSettings);
  store.setValue(section, name, text);
  store.sync();
}

std::string StoredPath(int k) { return Stored(kList, std::to_string(k)); }
void StorePath(int k, const std::string& path) { Store(kList, std::to_string(k), path); }

// A stored number as a 16-bit integer; `fallback` when missing, and when it is not a number
// that fits.
std::int16_t StoredInt16(const std::string& name, std::int16_t fallback) {
  const std::string text = Stored(kConfig, name);
  if (text.empty()) return fallback;
  try {
    const double value = LeadingNumber(text);
    // Checked before ToInt16, so a stored 40000 or -40000 gives the fallback instead of being
    // converted.
    if (value < -32768 || value > 32767) return fallback;
    return ToInt16(value);
  } catch (const ProgramError&) {
    return fallback;  // beyond the double range
  }
}

}  // namespace

void RecentFiles::reset() {
  // QPointer gives null for an action already destroyed with its menu, and deleting null does
  // nothing.
  for (const QPointer<QAction>& item : items_) delete item.data();
  items_.clear();
  captions_.clear();
  menu_ = nullptr;
  recentMenuCount_ = 0;
  maxRecentFiles_ = 0;
}

void RecentFiles::createItem() {
  // The 1-based index is captured by the click handler, so the nth item created always opens
  // caption n. Without a menu a null action is still stored, keeping items_ and captions_ the same
  // length.
  const int index = int(captions_.size()) + 1;
  captions_.emplace_back();
  QAction* item = nullptr;
  if (menu_) {
    item = menu_->addAction(QString());
    item->setObjectName(QString("mnuRUF%1").arg(index));
    QObject::connect(item, &QAction::triggered, item, [this, index] {
      RunGuarded("mnuRUF_Click", [this, index] { openRecentFile(index); });
    });
  }
  items_.emplace_back(item);
}

void RecentFiles::setCaption(int item, const std::string& path) {
  captions_[std::size_t(item - 1)] = path;
  // The '&' is doubled so the menu shows it instead of taking it as a shortcut marker.
  if (QAction* action = items_[std::size_t(item - 1)])
    action->setText(QString::fromStdString(path).replace('&', "&&"));
}

void RecentFiles::LoadRecentFiles(QMenu& fileMenu) {
  reset();
  menu_ = &fileMenu;
  createItem();
  // No stored entry "1" counts as a first run: the single item stays blank, the count is stored as
  // 0 and the limit as 4.
  if (StoredPath(1).empty()) {
    Store(kConfig, "noRUF", std::to_string(recentMenuCount_));
    maxRecentFiles_ = 4;
    Store(kConfig, "MAX_FILES", std::to_string(maxRecentFiles_));
    programState().prefs.recentFiles = std::to_string(maxRecentFiles_);
    return;
  }
  // Missing or unreadable values keep the fields that reset set to 0; a 0 limit is replaced by
  // ValidateMaxFiles on the next add or trim.
  maxRecentFiles_ = StoredInt16("MAX_FILES", maxRecentFiles_);
  // A count beyond the largest limit is not a list this program wrote; it would make
  // thousands of items.
  recentMenuCount_ =
      std::clamp<std::int16_t>(StoredInt16("noRUF", recentMenuCount_), 0, kLargestLimit);
  programState().prefs.recentFiles = std::to_string(maxRecentFiles_);
  // Item 1 already exists, so only items 2 onward are created.
  for (int k = 1; k <= recentMenuCount_; ++k) {
    if (k > 1) createItem();
    setCaption(k, StoredPath(k));
  }
}

void RecentFiles::UpdateRecentFiles(const std::string& path) {
  if (!FileExists(path)) {
    ShowMissingScript(path);
    return;
  }
  if (captions_.empty()) createItem();
  const int items = int(captions_.size());
  for (int k = 1; k <= items; ++k) {
    if (captions_[std::size_t(k - 1)] == path) {
      // For captions A, B, C with the path C found at k = 3, store 1 gets C, item 3 gets B, item 2
      // gets A and item 1 gets C, which gives C, A, B in the menu and in the store.
      if (k > 1) {
        StorePath(1, path);
        for (int j = k - 1; j >= 1; --j) {
          setCaption(j + 1, captions_[std::size_t(j - 1)]);
          StorePath(j + 1, captions_[std::size_t(j)]);
        }
      }
      setCaption(1, path);
      break;
    }
    // Reached only when no caption matched, because a match breaks out of the loop.
    if (k == items) AddRecentFile(path);
  }
  TrimRecentFiles();
}

void RecentFiles::AddRecentFile(const std::string& path) {
  GrowRecentMenu();
  PushRecentFile(path);
  RefreshRecentMenu();
}

void RecentFiles::GrowRecentMenu() {
  ValidateMaxFiles();
  // At the limit the count stays the same, and PushRecentFile's shift, which stops at the limit,
  // lets the last stored path fall off.
  if (recentMenuCount_ >= maxRecentFiles_) return;
  ++recentMenuCount_;
  while (int(captions_.size()) < recentMenuCount_) createItem();
  Store(kConfig, "noRUF", std::to_string(recentMenuCount_));
}

void RecentFiles::PushRecentFile(const std::string& path) {
  if (StoredPath(1) == path) return;
  // Copies from the end so that no entry is overwritten before it is copied; with a limit of 4 the
  // order is 3 to 4, then 2 to 3, then 1 to 2.
  for (int n = maxRecentFiles_ - 1; n >= 1; --n) StorePath(n + 1, StoredPath(n));
  StorePath(1, path);
}

void RecentFiles::RefreshRecentMenu() {
  // After the trim the count equals the validated limit, so the second call goes straight to the
  // loop.
  if (recentMenuCount_ > maxRecentFiles_) {
    TrimRecentFiles();
    RefreshRecentMenu();
    return;
  }
  for (int k = 1; k <= recentMenuCount_; ++k) setCaption(k, StoredPath(k));
}

void RecentFiles::TrimRecentFiles() {
  ValidateMaxFiles();
  if (recentMenuCount_ <= maxRecentFiles_) return;
  Store(kConfig, "MAX_FILES", std::to_string(maxRecentFiles_));
  SettingsStore store(kProjectSettings);
  // Erasing from the last index down keeps the lower indices valid; numbers beyond items_ only
  // lose their store entry.
  for (int k = recentMenuCount_; k > maxRecentFiles_; --k) {
    if (std::size_t(k) <= items_.size()) {
      delete items_[std::size_t(k - 1)].data();
      items_.erase(items_.begin() + (k - 1));
      captions_.erase(captions_.begin() + (k - 1));
    }
    store.remove(kList, std::to_string(k));
  }
  store.sync();
  recentMenuCount_ = maxRecentFiles_;
  Store(kConfig, "noRUF", std::to_string(recentMenuCount_));
}

void RecentFiles::ValidateMaxFiles() {
  // The limit is written and read back, so the field and the store agree; for example, 0 or 25
  // becomes 4.
  if (maxRecentFiles_ < 1 || maxRecentFiles_ > kLargestLimit) maxRecentFiles_ = 4;
  Store(kConfig, "MAX_FILES", std::to_string(maxRecentFiles_));
  maxRecentFiles_ = StoredInt16("MAX_FILES", maxRecentFiles_);
  programState().prefs.recentFiles = std::to_string(maxRecentFiles_);
}

void RecentFiles::openRecentFile(int index) {
  if (index < 1 || std::size_t(index) > captions_.size()) return;
  const std::string path = captions_[std::size_t(index - 1)];
  if (path.empty()) return;  // the first run's empty item names no file
  if (!RecordingEndedForLoad()) return;
  // The file is moved to the top before it loads, so a load that returns -1 still leaves it first
  // in the list.
  UpdateRecentFiles(path);
  if (LoadScriptFile(path) == -1)
    messageBoxes().inform(
        "Error detecting during loading of script!\nEdit the script or record it.",
        "Brell Quarnet Scripts", MessageBoxes::Icon::Exclamation);
}

RecentFiles& recentFiles() {
  // A function-local static gives one list for the whole program, made on first use, which
  // outlives any single main window.
  static RecentFiles list;
  return list;
}

void UpdateRecentFiles(const std::string& path) { recentFiles().UpdateRecentFiles(path); }

void ShowMissingScript(const std::string& path) {
  messageBoxes().inform("Can't find the script file: " +
                            ShortenedText(path, kQuotedLineCharacters) + "!",
                        "BrellQuarnet", MessageBoxes::Icon::Exclamation);
}

}  // namespace bq
