#include "common/windows_1255.h"

#include <array>
#include <cstring>

#include "common/utf8_texts.h"

namespace bq {
namespace {

// The characters of bytes 0x80 to 0xFF; the code page's undefined bytes are U+F700 plus the
// byte.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x008A, 0x2039, 0x008C, 0x008D, 0x008E, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7,  // C0
    0x05B8, 0x05B9, 0xF7CA, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF,  // C8
    0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3,  // D0
    0x05F4, 0xF7D9, 0xF7DA, 0xF7DB, 0xF7DC, 0xF7DD, 0xF7DE, 0xF7DF,  // D8
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7,  // E0
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF,  // E8
    0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7,  // F0
    0x05E8, 0x05E9, 0x05EA, 0xF7FB, 0xF7FC, 0x200E, 0x200F, 0xF7FF,  // F8
};

// The byte of every character below U+10000 that the code page holds; 0 for the others (and
// for U+0000, which is ASCII and never looked up).
const std::array<unsigned char, 0x10000>& ByteOfCharacter() {
  static const auto table = [] {
    std::array<unsigned char, 0x10000> bytes{};
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
      bytes[kUpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return bytes;
  }();
  return table;
}

// The UTF-8 form of every byte's character (two or three bytes for the upper half).
struct Utf8Form {
  std::array<char, 3> bytes{};
  std::size_t size = 0;
};

const std::array<Utf8Form, 128>& UpperHalfInUtf8() {
  static const auto table = [] {
    std::array<Utf8Form, 128> forms{};
    for (std::size_t i = 0; i < forms.size(); ++i) {
      const char32_t c = kUpperHalf[i];
      Utf8Form& form = forms[i];
      if (c < 0x800) {
        form.bytes = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        form.size = 2;
      } else {
        form.bytes = {static_cast<char>(0xE0 | (c >> 12)),
                      static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (c & 0x3F))};
        form.size = 3;
      }
    }
    return forms;
  }();
  return table;
}

}  // namespace

std::string Windows1255ToUtf8(std::string_view bytes) {
  const auto& forms = UpperHalfInUtf8();
  std::string text(bytes.size() * 3, '\0');  // three bytes at most for each
  char* out = text.data();
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) {
      *out++ = byte;
      continue;
    }
    const Utf8Form& form = forms[b - 0x80];
    std::memcpy(out, form.bytes.data(), form.bytes.size());
    out += form.size;
  }
  text.resize(std::size_t(out - text.data()));
  return text;
}

std::optional<std::string> Utf8ToWindows1255(std::string_view text) {
  if (!IsValidUtf8(text)) return std::nullopt;
  const auto& byteOf = ByteOfCharacter();
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      bytes += text[i++];
      continue;
    }
    // Every character of the code page takes two or three bytes in UTF-8.
    if (lead >= 0xF0) return std::nullopt;
    const std::size_t length = lead < 0xE0 ? 2 : 3;
    const char32_t c = Utf8CodePoint(text, i, length);
    i += length;
    if (byteOf[c] == 0) return std::nullopt;
    bytes += static_cast<char>(byteOf[c]);
  }
  return bytes;
}

}  // namespace bq
