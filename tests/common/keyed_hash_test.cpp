#include "common/keyed_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace bq {
namespace {

// The reference vectors of SipHash-2-4: key bytes 00..0f, message bytes 00, 01, ... of each length.
TEST(KeyedHash, GivesSipHash24) {
  const HashKey key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
  const struct {
    std::size_t length;
    std::uint64_t hash;
  } cases[] = {{0, 0x726fdb47dd0e0e31},
               {1, 0x74f839c593dc67fd},
               {2, 0x0d6c8009d9a94f5a},
               {8, 0x93f5f5799a932462},
               {15, 0xa129ca6149be45e5}};
  for (const auto& c : cases) {
    std::string message;
    for (std::size_t i = 0; i < c.length; ++i) message += char(i);
    EXPECT_EQ(KeyedHash(key, message), c.hash) << c.length << " bytes";
  }
}

// The hash hangs on the key, so texts that share one under one run's key part under the next's.
TEST(KeyedHash, DiffersFromKeyToKey) {
  const HashKey first = RandomHashKey(), second = RandomHashKey();
  EXPECT_NE(first, second);
  for (const std::string text : {"", "\"Haifa\",34.98,32.8,fifty,2", "\"Acre\",1"}) {
    EXPECT_NE(KeyedHash(first, text), KeyedHash(second, text)) << text;
    EXPECT_NE(KeyedHash({1, 2}, text), KeyedHash({1, 3}, text)) << text;
  }
}

}  // namespace
}  // namespace bq
