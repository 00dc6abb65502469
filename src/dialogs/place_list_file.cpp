/*
 * Sorts the program folder's place list file by name, letter case aside, and writes line lists
 * back with CR LF endings through a whole-file replacement. ResortPlaceListFile reads the lines
 * and sorts only the readable records among their own positions. It writes the result to a
 * temporary file, copies the list's mode onto it and renames it over the list. The permutation it
 * returns lets callers map each new position to its former one.
 */
#include "dialogs/place_list_file.h"

#include <QString>
#include <algorithm>
#include <numeric>
#include <system_error>

#include "common/errors.h"
#include "common/file_replacement.h"
#include "common/place_list.h"
#include "common/program_folder.h"

namespace bq {
namespace {
constexpr int kErrPathFileAccess = 75;
[[noreturn]] void FailToWrite(const std::string& why) {
  throw ProgramError(kErrPathFileAccess, "Path/File access error: " + why);
}
}  // namespace

bool PlaceNameLess(const std::string& a, const std::string& b) {
  return QString::compare(QString::fromStdString(a), QString::fromStdString(b),
                          Qt::CaseInsensitive) < 0;
}

void WritePlaceListLines(const std::vector<std::string>& lines,
                         const std::filesystem::path& file) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  ReplaceFileContents(file, bytes);
}

std::vector<int> ResortPlaceListFile() {
  const std::vector<PlaceListLine> lines = ReadPlaceListFile(ProgramFile(kPlaceListFile));
  // The records' positions: a line the loader leaves out keeps its own, and the records are
  // sorted among the others.
  std::vector<int> records;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].record) records.push_back(static_cast<int>(i));
  std::vector<int> sortedRecords = records;
  std::stable_sort(sortedRecords.begin(), sortedRecords.end(), [&](int a, int b) {
    return PlaceNameLess(lines[std::size_t(a)].record->name, lines[std::size_t(b)].record->name);
  });
  std::vector<int> order(lines.size());
  std::iota(order.begin(), order.end(), 0);
  for (std::size_t k = 0; k < records.size(); ++k) order[std::size_t(records[k])] = sortedRecords[k];
  std::vector<std::string> sorted;
  for (const int former : order) sorted.push_back(lines[std::size_t(former)].text);

  const std::filesystem::path file = ProgramFile(kPlaceListFile);
  RequireWritable(file);
  const std::filesystem::path temp = ProgramFile(kPlaceListTempFile);
  WritePlaceListLines(sorted, temp);
  std::error_code error;
  // The sorted copy keeps the list's mode, as every replaced file does.
  const std::filesystem::perms mode = std::filesystem::status(file, error).permissions();
  // Each step runs only while the ones before succeeded, so a failed status never reaches the
  // rename.
  if (!error) std::filesystem::permissions(temp, mode, error);
  if (!error) std::filesystem::rename(temp, file, error);
  if (error) {
    // The message is read before remove, which reuses and overwrites error.
    const std::string why = error.message();
    std::filesystem::remove(temp, error);
    FailToWrite(why);
  }
  return order;
}

}  // namespace bq
