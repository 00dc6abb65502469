/*
 * Computes SipHash-2-4 of a byte string. The key is mixed into four state words with fixed
 * constants, and each whole 8-byte block is absorbed with two rounds. A last word holding the
 * remaining bytes and the length's low byte follows, then four finishing rounds fold the state
 * into one word.
 */
#include "common/keyed_hash.h"

#include <bit>
#include <random>

namespace bq {
namespace {

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1; v1 = std::rotl(v1, 13); v1 ^= v0; v0 = std::rotl(v0, 32);
    v2 += v3; v3 = std::rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = std::rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = std::rotl(v1, 17); v1 ^= v2; v2 = std::rotl(v2, 32);
  }
  void absorb(std::uint64_t word) {
    v3 ^= word;
    round();
    round();
    v0 ^= word;
  }
};

// Up to 8 bytes as a little-endian word, whatever the machine's byte order.
std::uint64_t LittleEndianWord(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i)
    word |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return word;
}

}  // namespace

HashKey RandomHashKey() {
  std::random_device random;
  // Two draws make one 64-bit word, the first shifted up by 32 bits.
  const auto word = [&random] { return (std::uint64_t(random()) << 32) ^ random(); };
  return {word(), word()};
}

std::uint64_t KeyedHash(const HashKey& key, std::string_view bytes) {
  SipState s{key[0] ^ 0x736f6d6570736575, key[1] ^ 0x646f72616e646f6d,
             key[0] ^ 0x6c7967656e657261, key[1] ^ 0x7465646279746573};
  const std::size_t whole = bytes.size() / 8 * 8;
  for (std::size_t at = 0; at < whole; at += 8) s.absorb(LittleEndianWord(bytes.data() + at, 8));
  // Example: 11 bytes absorb one whole word, then the last 3 bytes in the low bytes with 11 in the
  // top byte; an empty input absorbs only this word, which is then zero.
  s.absorb(LittleEndianWord(bytes.data() + whole, bytes.size() - whole) |
           std::uint64_t(bytes.size()) << 56);
  // The finishing step of SipHash: v2 is marked before the last rounds so that they differ from
  // block rounds.
  s.v2 ^= 0xff;
  for (int i = 0; i < 4; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace bq
