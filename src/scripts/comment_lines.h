#pragma once
// Comment lines in script files. A "[Comments]" block ends at the next line that begins with
// "[", so a comment line whose first non-blank character is "[" is written with one "\"
// before it (and so is one that begins with "\", so that the mark is never ambiguous); the
// player and the editor drop that "\" again. Any other line that begins with "\" (as lines
// of scripts written before the mark, or elsewhere, may) is read as it stands.
#include <string>
#include <vector>

namespace bq {

inline constexpr const char* kCommentClosingLine =
    "(You can close this window by double clicking on a text line.)";

// `line` as the file holds it: "\" before its first non-blank character when that is "[" or
// "\"; other lines unchanged.
std::string EscapedCommentLine(const std::string& line);
// `line` as it was typed: the "\" of a mark ("\[" or "\\" at its first non-blank character)
// removed; any other line unchanged.
std::string UnescapedCommentLine(const std::string& line);

// The lines of a whole script text with the comment lines of every "[Comments]" block
// (after its place-code line) unescaped (escape false, as the editor shows them) or escaped
// (escape true, as the editor saves them). Unescaped, a block ends before a line that begins
// with "["; escaped, at its closing line or before a section header.
std::vector<std::string> ScriptCommentLines(std::vector<std::string> lines, bool escape);

}  // namespace bq
