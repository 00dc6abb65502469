#include "common/utf8_texts.h"

#include <algorithm>

namespace bq {

std::size_t CharactersOnward(std::string_view text, std::size_t at, std::size_t characters) {
  for (; at < text.size() && characters > 0; --characters)
    do ++at;
    while (at < text.size() && IsUtf8ContinuationByte(static_cast<unsigned char>(text[at])));
  return std::min(at, text.size());
}

std::string WithoutSpacesAround(std::string_view text) {
  static constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  for (;;) {
    if (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
    else if (text.starts_with(kNoBreakSpace)) text.remove_prefix(kNoBreakSpace.size());
    else break;
  }
  for (;;) {
    if (text.ends_with(' ') || text.ends_with('\t')) text.remove_suffix(1);
    else if (text.ends_with(kNoBreakSpace)) text.remove_suffix(kNoBreakSpace.size());
    else break;
  }
  return std::string(text);
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    bytes.remove_prefix(kUtf8ByteOrderMark.size());
  return bytes;
}

std::string ShortenedText(std::string_view text, int maxCharacters) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsUtf8ContinuationByte(static_cast<unsigned char>(text[i]))) continue;
    if (characters++ == maxCharacters) return std::string(text.substr(0, i)) + "\u2026";
  }
  return std::string(text);
}

}  // namespace bq
