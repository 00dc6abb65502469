#pragma once
// Script files on disk: the signature line, then one buffer line per file line, each ended by
// CR LF. Bytes are written and read as they are (the single-byte code page of the texts).
#include <string>
#include <vector>

namespace bq {

inline constexpr const char* kScriptSignature = "BrellQuarnet Script File";

// Replaces `path` atomically with `text`, byte for byte: a failed write leaves the old file
// whole. ProgramError 75 (path/file access error) when the file cannot be written.
void WriteTextFile(const std::string& path, const std::string& text);

// Replaces `path` atomically with the signature and `lines`. ProgramError 75 (path/file
// access error) when the file cannot be written.
void WriteScriptFile(const std::string& path, const std::vector<std::string>& lines);

// The lines of a text file without their line ends (CR LF or LF). ProgramError 53 when the
// file does not exist or cannot be opened, 62 (input past end of file) when it is empty.
std::vector<std::string> ReadTextLines(const std::string& path);

// `text` without the blanks and tabs before and after it.
std::string TrimBlanks(const std::string& text);

}  // namespace bq
