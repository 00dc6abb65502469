#pragma once
// A 64-bit hash of bytes under a secret 128-bit key (SipHash-2-4): texts that share a hash under
// one key share it under another only by chance, so a run that draws its own key cannot be fed
// texts made to collide.
#include <array>
#include <cstdint>
#include <string_view>

namespace bq {

using HashKey = std::array<std::uint64_t, 2>;

// A key drawn from the system's random source.
HashKey RandomHashKey();

std::uint64_t KeyedHash(const HashKey& key, std::string_view bytes);

}  // namespace bq
