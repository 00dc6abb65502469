/*
 * Checks, decodes, measures and trims UTF-8 text byte by byte. Utf8CharacterLength checks one
 * character against the RFC 3629 byte ranges, and IsValidUtf8 walks a whole text with it.
 * Utf8CodePoint trusts a length that this check has already given. CharactersOnward and
 * ShortenedText count characters by skipping continuation bytes, so their cuts fall between
 * characters. The two trimming functions narrow a view and copy only the result.
 */
#include "common/utf8_texts.h"

#include <algorithm>

namespace bq {

std::size_t Utf8CharacterLength(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (at >= bytes.size()) return 0;
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  // The continuation bytes a lead byte takes, and the range of the first of them that keeps
  // out overlong forms, surrogates and characters above U+10FFFF.
  std::size_t length = 0;
  // These bounds apply only to the second byte; the later bytes need just the 80..BF continuation
  // pattern.
  unsigned char low = 0x80, high = 0xBF;
  // C0 and C1 are left out because they can only start overlong two-byte forms; F5 and above would
  // go beyond U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) length = 1;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 2;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 3;
  else return 0;
  // E0 80..9F would be overlong three-byte forms, and ED A0..BF would encode surrogates (U+D800
  // and up).
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  // The last byte sits at at + length, so it must be below the size: a lone "\xC3" at 0 has length
  // 1 and 1 >= 1 gives 0.
  if (at + length >= bytes.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t k = 2; k <= length; ++k)
    if (!IsUtf8ContinuationByte(byte(at + k))) return 0;
  return length + 1;
}

char32_t Utf8CodePoint(std::string_view text, std::size_t at, std::size_t length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  if (length == 1) return byte(0);
  // The mask keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4. For "é"
  // (C3 A9), 0xC3 & 0x1F = 3 and (3 << 6) | 0x29 = 0xE9.
  char32_t point = byte(0) & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (byte(k) & 0x3F);
  return point;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8CharacterLength(bytes, i);
    // One malformed byte anywhere makes the whole text invalid.
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::size_t CharactersOnward(std::string_view text, std::size_t at, std::size_t characters) {
  // Each step passes one byte and then any continuation bytes after it, so starting inside a
  // character finishes that character first.
  for (; at < text.size() && characters > 0; --characters)
    do ++at;
    while (at < text.size() && IsUtf8ContinuationByte(static_cast<unsigned char>(text[at])));
  return std::min(at, text.size());
}

std::string WithoutSpacesAround(std::string_view text) {
  static constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  for (;;) {
    // A no-break space is matched as its two-byte form, so a lone C2 stops the trimming.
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
    // The test runs before the increment, so the cut falls before the (maxCharacters + 1)-th
    // character. With 2, "abc" gives "ab…", and "ab" comes back whole.
    if (characters++ == maxCharacters) return std::string(text.substr(0, i)) + "\u2026";
  }
  return std::string(text);
}

}  // namespace bq
