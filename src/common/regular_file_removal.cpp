/*
 * Walks the folder once to collect the chosen regular files, then removes them only after the
 * walk, so no entry is deleted while the folder is being iterated.
 */
#include "common/regular_file_removal.h"

#include <system_error>
#include <vector>

namespace bq {

void RemoveRegularFiles(const std::filesystem::path& folder,
                        const std::function<bool(const std::string& name)>& isChosen) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> chosen;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code statusError;
    // symlink_status looks at the entry itself, so a link is never taken for the file it names; an
    // unreadable status counts as no regular file.
    if (fs::is_regular_file(entry->symlink_status(statusError)) &&
        isChosen(entry->path().filename().string()))
      chosen.push_back(entry->path());
  }
  for (const auto& path : chosen) fs::remove(path, error);
}

}  // namespace bq
