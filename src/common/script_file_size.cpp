#include "common/script_file_size.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/utf8_texts.h"
#include "common/windows_1255.h"

namespace bq {
namespace {

constexpr std::uintmax_t kLineEndBytes = 2;  // CR LF

bool IsAscii(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

SavedScriptSize::SavedScriptSize() { addLine(kScriptSignature); }

void SavedScriptSize::addLine(std::string_view line) {
  utf8Bytes_ += line.size() + kLineEndBytes;
  if (!fitsCodePage_) return;  // the file will be UTF-8 whatever follows
  if (IsAscii(line)) {
    codePageBytes_ += line.size() + kLineEndBytes;
    return;
  }
  const std::optional<std::string> hebrew = Utf8ToWindows1255(line);
  if (!hebrew) {
    fitsCodePage_ = false;
    return;
  }
  codePageBytes_ += hebrew->size() + kLineEndBytes;
  // Lines are joined by ASCII line ends, which no UTF-8 sequence spans: the file's bytes are
  // valid UTF-8 exactly when every line's are.
  if (!IsValidUtf8(*hebrew)) codePageBytesAreUtf8_ = false;
}

std::uintmax_t SavedScriptSize::bytes(bool readInWindows1255) const {
  const bool codePage = readInWindows1255 && fitsCodePage_ && !codePageBytesAreUtf8_;
  return codePage ? codePageBytes_ : utf8Bytes_;
}

}  // namespace bq
