/*
 * Holds one process-wide dialogs object in a function-local shared pointer that starts as a
 * Qt-backed implementation forwarding to AskOpenFileName and AskSaveFileName; searchFileDialogs
 * hands out that object, and setSearchFileDialogs swaps it.
 */
#include "search/search_file_dialogs.h"

#include "platform/file_dialogs.h"

namespace bq {
namespace {

class QtSearchFileDialogs : public SearchFileDialogs {
 public:
  std::optional<std::string> openFile(const std::string& filter,
                                      const std::string& startName) override {
    return AskOpenFileName(filter, startName);
  }
  std::optional<std::string> saveFile(const std::string& filter,
                                      const std::string& startName) override {
    return AskSaveFileName(filter, startName);
  }
};

std::shared_ptr<SearchFileDialogs>& DialogsSlot() {
  static std::shared_ptr<SearchFileDialogs> slot = std::make_shared<QtSearchFileDialogs>();
  return slot;
}

}  // namespace

SearchFileDialogs& searchFileDialogs() { return *DialogsSlot(); }

std::shared_ptr<SearchFileDialogs> setSearchFileDialogs(
    std::shared_ptr<SearchFileDialogs> dialogs) {
  // The old pointer is copied before the slot is overwritten, so the caller gets it back to
  // reinstall later; a null argument puts a fresh Qt object in.
  auto previous = DialogsSlot();
  DialogsSlot() = dialogs ? std::move(dialogs) : std::make_shared<QtSearchFileDialogs>();
  return previous;
}

}  // namespace bq
