/*
 * Converts between "caption, file" lines and DemoEntry records and keeps the list in two places:
 * Demos.txt, and numbered settings-store values. Reading the file skips its first line and stops
 * at the first incomplete record. The store holds names and paths under keys "1" to n, with the
 * count stored separately; StoreDemoList deletes numbers above n up to a count the caller
 * provides.
 */
#include "scripts/demo_list.h"

#include <algorithm>
#include <cctype>

#include "common/errors.h"
#include "common/program_folder.h"
#include "platform/settings_store.h"

namespace bq {
namespace {

constexpr const char* kNames = "Demos_Names";
constexpr const char* kPaths = "Demos_Paths";
constexpr const char* kCount = "NumDemos";
constexpr int kLargestCount = 1000;  // more is no list this program wrote

// Only spaces and tabs in front are removed; trailing blanks stay part of the text.
std::string WithoutLeadingBlanks(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : text.substr(start);
}

// The count text as a whole number from 0 to the largest count, else -1.
int CountOf(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  // At most four digits are accepted, so std::stoi cannot overflow. For example, "0012" gives 12,
  // while "1001" and "12a" both give -1.
  if (trimmed.empty() || trimmed.size() > 4 ||
      !std::all_of(trimmed.begin(), trimmed.end(), [](unsigned char c) { return std::isdigit(c); }))
    return -1;
  const int count = std::stoi(trimmed);
  return count <= kLargestCount ? count : -1;
}

}  // namespace

const std::vector<DemoEntry>& BuiltInDemos() {
  static const std::vector<DemoEntry> demos = {
      {"Rosh Hashono 20b - Night and Day of the Month - Tavrin", "Tavrin_20b_1.sci"},
      {"Rosh Hashono 20b - 6 hours for them - Intro - Tavrin", "Tavrin_20b_2_intro.sci"},
      {"Rosh Hashono 20b - 6 hours for them of the new - Tavrin", "Tavrin_20b_2a.sci"},
      {"Rosh Hashono 20b - 18 hours for them of the old - Tavrin", "Tavrin_20b_2b.sci"},
  };
  return demos;
}

// Example: "Intro , a.sci, x" has its first comma at index 6 and its next at 13. The file part
// becomes substr(7, 6), which is " a.sci" and then "a.sci" once the leading blank goes. The
// caption stays "Intro ", trailing blank included. Anything after the second comma is dropped.
DemoEntry ParseDemoLine(const std::string& line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string::npos) return {WithoutLeadingBlanks(line), {}};
  const std::size_t next = line.find(',', comma + 1);
  const std::string rest =
      line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
  return {WithoutLeadingBlanks(line.substr(0, comma)), WithoutLeadingBlanks(rest)};
}

bool IsComplete(const DemoEntry& entry) { return !entry.caption.empty() && !entry.file.empty(); }

std::string DemoLine(const DemoEntry& entry) { return entry.caption + ", " + entry.file; }

std::string DemoPath(const std::string& file) {
  std::string relative = file;
  // Turns backslashes into forward slashes before joining, e.g. "sub\\a.sci" becomes
  // ProgramFolder()/"sub/a.sci".
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return (ProgramFolder() / relative).string();
}

std::filesystem::path DemoListPath() { return ProgramFile(kDemoListFile); }

std::vector<DemoEntry> ReadDemoList(ScriptEncoding* encoding) {
  ScriptFileText text;
  try {
    text = ReadScriptText(DemoListPath().string());
  } catch (const ProgramError& error) {
    // Only the past-end-of-file error counts as an empty list, reported as UTF-8; every other read
    // error reaches the caller.
    if (error.number() != kErrPastEndOfFile) throw;
    if (encoding) *encoding = ScriptEncoding::Utf8;
    return {};
  }
  if (encoding) *encoding = text.encoding;
  std::vector<DemoEntry> entries;
  for (std::size_t i = 1; i < text.lines.size(); ++i) {
    DemoEntry entry = ParseDemoLine(text.lines[i]);
    if (!IsComplete(entry)) break;
    entries.push_back(std::move(entry));
  }
  return entries;
}

void WriteDemoList(const std::vector<std::string>& lines, ScriptEncoding encoding) {
  std::string text = std::string(kDemoListHeader) + "\r\n";
  // Every line, including the last, ends in CR LF.
  for (const std::string& line : lines) text += line + "\r\n";
  WriteTextFile(DemoListPath().string(), text, encoding);
}

bool StoredDemoList(std::vector<DemoEntry>& entries) {
  entries.clear();
  const SettingsStore store(kProjectSettings);
  // An empty first name means no stored list, whatever the count says. Entries are not checked for
  // completeness here.
  if (store.value(kNames, "1").empty()) return false;
  const int count = CountOf(store.value(kCount, "1"));
  if (count < 0) throw ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch));
  for (int i = 1; i <= count; ++i)
    entries.push_back(
        {store.value(kNames, std::to_string(i)), store.value(kPaths, std::to_string(i))});
  return true;
}

void StoreDemoList(const std::vector<DemoEntry>& entries, int previousCount) {
  SettingsStore store(kProjectSettings);
  const int count = int(entries.size());
  for (int i = 1; i <= count; ++i) {
    store.setValue(kNames, std::to_string(i), entries[std::size_t(i - 1)].caption);
    store.setValue(kPaths, std::to_string(i), entries[std::size_t(i - 1)].file);
  }
  // Numbers from count + 1 to previousCount are removed. With a previous count of 0 nothing is
  // removed.
  for (int i = count + 1; i <= previousCount; ++i) {
    store.remove(kNames, std::to_string(i));
    store.remove(kPaths, std::to_string(i));
  }
  store.setValue(kCount, "1", std::to_string(count));
  store.sync();
}

int StoredDemoCount() {
  // A missing or invalid count reads as 0 instead of raising an error.
  return std::max(0, CountOf(SettingsStore(kProjectSettings).value(kCount, "1")));
}

}  // namespace bq
