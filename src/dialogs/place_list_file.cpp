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
  // The list's entries: the lines the loader takes, by their place in the file.
  std::vector<std::size_t> entries;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].record) entries.push_back(i);
  const auto name = [&](int entry) -> const std::string& {
    return lines[entries[std::size_t(entry)]].record->name;
  };
  std::vector<int> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return PlaceNameLess(name(a), name(b)); });
  // A line the loader leaves out stays as it stands, where it stands; the entries are sorted
  // among the others.
  std::vector<std::string> sorted;
  for (const PlaceListLine& line : lines) sorted.push_back(line.text);
  for (std::size_t k = 0; k < order.size(); ++k)
    sorted[entries[k]] = lines[entries[std::size_t(order[k])]].text;

  const std::filesystem::path temp = ProgramFile(kPlaceListTempFile);
  WritePlaceListLines(sorted, temp);
  std::error_code error;
  std::filesystem::rename(temp, ProgramFile(kPlaceListFile), error);
  if (error) {
    const std::string why = error.message();
    std::filesystem::remove(temp, error);
    FailToWrite(why);
  }
  return order;
}

}  // namespace bq
