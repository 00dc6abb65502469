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
  const std::vector<std::string> lines = ReadPlaceListLines(ProgramFile(kPlaceListFile));
  std::vector<std::string> names;
  for (const PlaceListRecord& record : ReadPlaceListRecords(ProgramFile(kPlaceListFile)))
    names.push_back(record.name);
  std::vector<int> order(lines.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return PlaceNameLess(names[a], names[b]); });
  std::vector<std::string> sorted;
  for (int index : order) sorted.push_back(lines[index]);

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
