#include "core/util/ExtensionsLinq.h"

#include <array>
#include <cstring>
#include <span>

#include "core/util/internal/Evp.h"

namespace Framework {

std::uint32_t ExtensionsLinq::DrawBelow(std::uint32_t n) {
    // 2^32 - (2^32 mod n): every remainder is reached by exactly as many accepted draws.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % n);
    for (;;) {
        std::array<std::uint8_t, 4> bytes{};
        Varnok::Crypto::Evp::FillRandom(bytes);
        std::uint32_t draw = 0;
        std::memcpy(&draw, bytes.data(), sizeof draw);
        if (draw < limit) return draw % n;
    }
}

}  // namespace Framework
