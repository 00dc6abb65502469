#pragma once
// The open and save dialogs of the search window's files. The program uses the Qt dialogs;
// tests install their own answers.
#include <memory>

#include "platform/file_dialogs.h"

namespace bq {

using SearchFileDialogs = FileDialogs;

SearchFileDialogs& searchFileDialogs();
// Installs a replacement and returns the previous one (nullptr restores the Qt dialogs).
std::shared_ptr<SearchFileDialogs> setSearchFileDialogs(std::shared_ptr<SearchFileDialogs> dialogs);

}  // namespace bq
