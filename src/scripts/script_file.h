#pragma once
// Script files on disk: the signature line, then one buffer line per file line, each ended by
// CR LF. In memory every text is UTF-8; on disk a script is UTF-8 or, as older scripts with
// Hebrew comments are, in the single-byte Hebrew code page Windows-1255.
#include <string>
#include <string_view>
#include <vector>

#include "common/script_file_size.h"
#include "platform/text_encoding.h"

namespace bq {

using ScriptEncoding = TextEncoding;

// The lines of a text file (without their CR LF or LF ends) as UTF-8, and the encoding the
// file was read in: UTF-8 when its bytes are valid UTF-8 (a UTF-8 byte-order mark is dropped),
// else Windows-1255.
struct ScriptFileText {
  std::vector<std::string> lines;
  ScriptEncoding encoding = ScriptEncoding::Utf8;
};

// Reads `path` as above. ProgramError 53 when the file does not exist or cannot be opened,
// 62 (input past end of file) when it is empty, 75 when it is no regular file (a device, a
// pipe) or larger than the script size limit (programState().script.maxScriptBytes).
ScriptFileText ReadScriptText(const std::string& path);
// The same file as one text, not split into lines, with its encoding; the same errors.
DecodedText ReadDecodedScript(const std::string& path);
// The lines of such a text as ReadScriptText splits them.
std::vector<std::string> ScriptTextLines(const std::string& text);

// Replaces `path` atomically with the UTF-8 `text` written in `encoding`; Windows-1255 only
// when every character of the text fits it and its bytes there are not valid UTF-8 (they would
// read back as UTF-8), else UTF-8 (never with a byte-order mark), so that the file always
// reads back as `text`. A failed write leaves the old file whole. ProgramError 75 (path/file
// access error) when the file cannot be written.
void WriteTextFile(const std::string& path, const std::string& text, ScriptEncoding encoding);

// Replaces `path` atomically with the signature and `lines`, each ended by CR LF, in
// `encoding` as WriteTextFile writes it.
void WriteScriptFile(const std::string& path, const std::vector<std::string>& lines,
                     ScriptEncoding encoding);

// `text` without the blanks and tabs before and after it.
std::string TrimBlanks(const std::string& text);
// The same as a view into `text`, for a line that need not be copied.
std::string_view TrimmedView(std::string_view text);

}  // namespace bq
