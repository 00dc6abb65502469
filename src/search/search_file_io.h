#pragma once
// File access of the search window's files: whole files read, one-step saves, the work
// files of the program folder, and the texts their failures show.
#include <cstdint>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/file_checks.h"

namespace bq {

// The path of `name` in the program folder.
std::string ProgramFilePath(const char* name);
// Far above any search's files (a row is some 200 bytes), so that only a wrong choice is refused.
inline constexpr std::uintmax_t kMaxSearchFileBytes = 256 * 1024 * 1024;
// The whole file; ProgramError 53 when it cannot be read, 75 when it is not a regular file
// (a pipe or a device, which could be read for ever) or larger than kMaxSearchFileBytes.
std::string ReadWholeFile(const std::string& path);
// The lines of a work file in the program folder, CR LF or LF ended; ProgramError 53.
std::vector<std::string> WorkFileLines(const char* name);
// The lines, each ended by CR LF.
std::string WithLineEnds(const std::vector<std::string>& lines);
// Writes `bytes` in one step (ReplaceFileContents): the old file stays whole when anything fails.
// Raises ProgramError 75.
void SaveFileBytes(const std::string& path, const std::string& bytes);
// "Error encountered in opening file:", the number in sign-column form and the description,
// on lines separated by line feeds.
std::string OpeningErrorText(const ProgramError& error);
// The computer's date and time in the general date form (regional short date, long time).
std::string GeneralDateTimeNow();
// The text before the first `mark` (all of it when there is none), without outer blanks.
std::string TextBefore(const std::string& text, char mark);

}  // namespace bq
