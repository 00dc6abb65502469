#pragma once
// The recently used script files: the numbered list "Recent Files" of the settings store
// (application BrellQuarnetProject, "1" the most recent), its count "noRUF" and limit
// "MAX_FILES" in "Config", and the matching items at the end of the main window's File menu.
// Item k shows the full path of store value k; item 1 always exists.
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace bq {

class RecentFiles {
 public:
  // Builds the items under `fileMenu`'s last separator from the store: one empty item on a
  // first run (limit 4), else the stored count of items (at most 20) with the stored paths.
  void LoadRecentFiles(QMenu& fileMenu);
  // Puts an existing file at the top of the list (moving it up when listed, else adding it
  // and letting the last one fall off at the limit); a missing file is only warned about.
  void UpdateRecentFiles(const std::string& path);
  // A recent-file item (1-based): its file to the top, then loaded.
  void openRecentFile(int index);

  // The items' paths, item 1 first.
  const std::vector<std::string>& captions() const { return captions_; }
  // Forgets the items (a fresh main window builds them again).
  void reset();

 private:
  void AddRecentFile(const std::string& path);
  void GrowRecentMenu();
  void PushRecentFile(const std::string& path);
  void RefreshRecentMenu();
  void TrimRecentFiles();
  void ValidateMaxFiles();
  void createItem();
  void setCaption(int item, const std::string& path);

  QPointer<QMenu> menu_;
  std::vector<QPointer<QAction>> items_;
  std::vector<std::string> captions_;
  std::int16_t recentMenuCount_ = 0;
  std::int16_t maxRecentFiles_ = 0;
};

RecentFiles& recentFiles();
void UpdateRecentFiles(const std::string& path);

// "Can't find the script file: " and `path` (cut as messages quote a line from a file) and "!".
void ShowMissingScript(const std::string& path);

}  // namespace bq
