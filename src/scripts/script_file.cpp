/*
 * Reads a file whole under the script size limit, decodes it to UTF-8 and splits it into lines;
 * writing puts the signature and lines with CR LF ends through encoding and atomic replacement.
 */
#include "scripts/script_file.h"

#include <utility>

#include "common/errors.h"
#include "common/file_replacement.h"
#include "common/program_state.h"
#include "common/record_fields.h"
#include "common/regular_file_reader.h"
#include "platform/text_encoding.h"

namespace bq {

DecodedText ReadDecodedScript(const std::string& path) {
  std::string file = ReadRegularFile(path, programState().script.maxScriptBytes);
  // Zero bytes read become error 62 here, before any decoding.
  if (file.empty()) throw ProgramError(kErrPastEndOfFile, ErrorDescription(kErrPastEndOfFile));
  return DecodeText(std::move(file));
}

ScriptFileText ReadScriptText(const std::string& path) {
  const DecodedText decoded = ReadDecodedScript(path);
  return {ScriptTextLines(decoded.text), decoded.encoding};
}

std::vector<std::string> ScriptTextLines(const std::string& text) {
  std::vector<std::string> lines = RecordFileLines(text);
  // A file that holds only a byte-order mark holds one empty line.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

void WriteTextFile(const std::string& path, const std::string& text, ScriptEncoding encoding) {
  ReplaceFileContents(path, EncodeText(text, encoding));
}

void WriteScriptFile(const std::string& path, const std::vector<std::string>& lines,
                     ScriptEncoding encoding) {
  // The signature goes first, so that a load, which checks the first line, takes the file back.
  std::string text = std::string(kScriptSignature) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  WriteTextFile(path, text, encoding);
}

std::string TrimBlanks(const std::string& text) { return std::string(TrimmedView(text)); }

std::string_view TrimmedView(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // For " \tab " first is 2 and the last non-blank is 3, giving length 2, "ab"; an all-blank or
  // empty text returns an empty view.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace bq
