#pragma once
// Record lines of the program's data files: fields separated by commas, texts in double
// quotes (a quoted text keeps its commas; there is no escape for a quote), numbers in plain
// "." form. Lines are written with CR LF and read with CR LF or LF.
#include <string>
#include <string_view>
#include <vector>

namespace bq {

// Splits a line into its fields: a field in double quotes is the text between them, any
// other field is trimmed of blanks and tabs. An empty line gives one empty field.
std::vector<std::string> SplitFields(const std::string& line);

// A text as a record field: in double quotes, as it stands.
std::string QuotedField(const std::string& text);

// The lines of a file's content, each without its CR LF or LF; a last line without an end is
// kept, the empty text after a final line end is not a line. Every character is kept: a
// file's byte-order mark is the decoder's to drop (DecodeText).
std::vector<std::string> RecordFileLines(const std::string& file);

// Hands `take` each line of a file's content in turn, as RecordFileLines splits them, as a view
// into `file`: a file of millions of lines is split without a text object per line.
template <class Take>
void ForEachFileLine(std::string_view file, Take&& take) {
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    if (end == std::string_view::npos) end = file.size();
    std::string_view line = file.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    take(line);
    start = end + 1;
  }
}

}  // namespace bq
