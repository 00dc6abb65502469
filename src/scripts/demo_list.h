#pragma once
// The demonstration list: the file "Demos.txt" in the program folder (a header line, then one
// "caption, file name" line per demonstration, CR LF), its copy in the settings store
// ("Demos_Names" and "Demos_Paths" numbered from "1", the count as "NumDemos"/"1"), and the
// built-in demonstrations used when neither exists.
#include <filesystem>
#include <string>
#include <vector>

#include "scripts/script_file.h"

namespace bq {

inline constexpr const char* kDemoListFile = "Demos.txt";
inline constexpr const char* kDemoListHeader = "Brell Quarnet Demo File List, do not erase!";

struct DemoEntry {
  std::string caption;
  std::string file;  // relative to the program folder; a backslash separates folders
  bool operator==(const DemoEntry&) const = default;
};

// The four built-in demonstrations, in menu order.
const std::vector<DemoEntry>& BuiltInDemos();

// One list line as a record: the caption before the first comma, the file name after it up
// to any further comma, blanks in front of each skipped. A line without a comma has an empty
// file name.
DemoEntry ParseDemoLine(const std::string& line);
// Whether a record counts: neither caption nor file name is empty.
bool IsComplete(const DemoEntry& entry);
// The line written for a record: caption, ", ", file name.
std::string DemoLine(const DemoEntry& entry);

// The full path of a demonstration's script: the program folder and the file name.
std::string DemoPath(const std::string& file);

// The list in `DemoListPath()`, header skipped, up to the first incomplete record; the file's
// encoding in `encoding`. An empty file is an empty list. ProgramError when it cannot be read.
std::vector<DemoEntry> ReadDemoList(ScriptEncoding* encoding = nullptr);
// Replaces "Demos.txt" atomically with the header and `lines`. ProgramError 75 when it cannot.
void WriteDemoList(const std::vector<std::string>& lines,
                   ScriptEncoding encoding = ScriptEncoding::Utf8);
std::filesystem::path DemoListPath();

// The list in the settings store when "Demos_Names"/"1" is not empty, else an empty list and
// false. ProgramError 13 when "NumDemos"/"1" is not a whole number from 0 to 1000.
bool StoredDemoList(std::vector<DemoEntry>& entries);
// Writes `entries` to the store as numbers 1 to n with "NumDemos"/"1" = n, and deletes the
// numbers above n up to `previousCount`.
void StoreDemoList(const std::vector<DemoEntry>& entries, int previousCount);
// The count in "NumDemos"/"1", 0 when missing or not a number.
int StoredDemoCount();

}  // namespace bq
