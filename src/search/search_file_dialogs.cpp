#include "search/search_file_dialogs.h"

namespace bq {
namespace {

FileDialogsSlot& DialogsSlot() {
  static FileDialogsSlot slot;
  return slot;
}

}  // namespace

SearchFileDialogs& searchFileDialogs() { return DialogsSlot().get(); }

std::shared_ptr<SearchFileDialogs> setSearchFileDialogs(
    std::shared_ptr<SearchFileDialogs> dialogs) {
  return DialogsSlot().replace(std::move(dialogs));
}

}  // namespace bq
