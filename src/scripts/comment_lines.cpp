/*
 * Marks and unmarks comment lines of script files so that a comment beginning with "[" is not
 * taken for a section header, and walks a whole script text to apply this inside each "[Comments]"
 * block.
 */
#include "scripts/comment_lines.h"

#include <algorithm>

#include "scripts/script_file.h"

namespace bq {
namespace {

// Only these headers end a block being escaped; any other bracketed line there is comment text.
constexpr const char* kSectionHeaders[] = {
    "[Begin Script]", "[TimeLapse]", "[Display]", "[View]",  "[Locations]", "[Window State]",
    "[Screen Resolution]", "[DateTime]", "[Timer]", "[Comments]", "[Toolbar]"};

bool IsSectionHeader(const std::string& trimmed) {
  return std::find(std::begin(kSectionHeaders), std::end(kSectionHeaders), trimmed) !=
         std::end(kSectionHeaders);
}

}  // namespace

std::string EscapedCommentLine(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  // Leading blanks are kept: "  [x" becomes "  \[x"; blank lines pass unchanged.
  if (first == std::string::npos || (line[first] != '[' && line[first] != '\\')) return line;
  return line.substr(0, first) + "\\" + line.substr(first);
}

std::string UnescapedCommentLine(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  // A lone "\" or one followed by anything but "[" or "\" stays as it is.
  if (first == std::string::npos || line[first] != '\\' || first + 1 == line.size()) return line;
  const char marked = line[first + 1];
  if (marked != '[' && marked != '\\') return line;
  return line.substr(0, first) + line.substr(first + 1);
}

std::vector<std::string> ScriptCommentLines(std::vector<std::string> lines, bool escape) {
  bool inBlock = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string trimmed = TrimBlanks(lines[i]);
    if (inBlock) {
      // In file form every comment line beginning "[" carries its mark, so any such line ends the
      // block; in typed form it may be a comment, so only a known header does.
      const bool ends = escape ? IsSectionHeader(trimmed)
                               : !trimmed.empty() && trimmed.front() == '[';
      // The ending line is left unconverted and falls through to the header check, so it may open
      // the next block.
      if (ends) {
        inBlock = false;
      } else {
        // The closing line is converted too, then ends the block.
        if (trimmed == kCommentClosingLine) inBlock = false;
        lines[i] = escape ? EscapedCommentLine(lines[i]) : UnescapedCommentLine(lines[i]);
        continue;
      }
    }
    if (trimmed == "[Comments]") {
      inBlock = true;
      // Skipped so that the place-code line is never converted.
      ++i;  // the place-code line
    }
  }
  return lines;
}

}  // namespace bq
