#pragma once
// Clearing chosen files out of a folder: only regular files go, never a link, a pipe or a
// folder that happens to bear a chosen name.
#include <filesystem>
#include <functional>
#include <string>

namespace bq {

// Removes the regular files of `folder` whose names `isChosen` accepts. Failures are ignored.
void RemoveRegularFiles(const std::filesystem::path& folder,
                        const std::function<bool(const std::string& name)>& isChosen);

}  // namespace bq
