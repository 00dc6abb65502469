#pragma once
// UTF-8 texts as files hold them and messages show them: the byte-order mark some editors put
// first, characters told from their continuation bytes, and texts cut for a message.
#include <string>
#include <string_view>

namespace bq {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// How many characters of a line from a file a message quotes.
inline constexpr int kQuotedLineCharacters = 200;

// Whether `c` continues a UTF-8 character rather than starting one.
inline bool IsUtf8ContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes of the well-formed UTF-8 character (RFC 3629) that starts at byte `at` of `bytes`;
// 0 where none does (a stray continuation byte, a byte no character starts with, a cut or
// overlong form). A decoder shows each byte of the latter as one U+FFFD.
std::size_t Utf8CharacterLength(std::string_view bytes, std::size_t at);

// The code point of the well-formed UTF-8 character of `length` bytes (as Utf8CharacterLength
// gives it) at byte `at` of `text`.
char32_t Utf8CodePoint(std::string_view text, std::size_t at, std::size_t length);

// Whether `bytes` are well-formed UTF-8 (RFC 3629: no overlong form, no surrogate, nothing
// above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The byte index `characters` characters after byte `at` of UTF-8 `text`, at most its size:
// a cut there never splits a character.
std::size_t CharactersOnward(std::string_view text, std::size_t at, std::size_t characters);

// `text` without the blanks, tabs and no-break spaces (U+00A0) around it: a field of an older
// file decoded to UTF-8 may hold a no-break space where a blank parts it from the next.
std::string WithoutSpacesAround(std::string_view text);

// The content of a file without the one UTF-8 byte-order mark it may begin with.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// `text` as a message quotes it: at most `maxCharacters` characters, a longer text cut after
// them and ended by "…".
std::string ShortenedText(std::string_view text, int maxCharacters);

}  // namespace bq
