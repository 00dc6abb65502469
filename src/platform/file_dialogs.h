#pragma once
// The Qt open and save dialogs with the program's filter form.
#include <optional>
#include <string>

namespace bq {

// `filter` in the form "Description (*.ext)|*.ext|..." pairs; `startName` the file name the
// dialog starts with. The chosen path, nothing on Cancel. The save dialog asks no overwrite
// question of its own: its callers ask their own.
std::optional<std::string> AskOpenFileName(const std::string& filter, const std::string& startName);
std::optional<std::string> AskSaveFileName(const std::string& filter, const std::string& startName);

}  // namespace bq
