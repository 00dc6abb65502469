#pragma once
// The program folder: where every data and work file lives (the file "Name.ext" is
// ProgramFile("Name.ext")). The GUI sets it at start-up to the per-user data folder;
// tests point it at a temporary folder.
#include <filesystem>
#include <string>

namespace bq {
const std::filesystem::path& ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);
// The path of a file in the program folder; the name is used exactly as given.
std::filesystem::path ProgramFile(const std::string& name);
}  // namespace bq
