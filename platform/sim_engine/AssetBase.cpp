/*
 * Draws 128 random bits, stamps the version and variant bits over them and prints the result as
 * GUID text.
 */
#include "platform/sim_engine/AssetBase.h"

#include <array>
#include <cstdint>
#include <random>

namespace Lockstep {

std::string AssetBase::NewGuid() {
    // Editor-time identity, not simulation data: the system's random source is right here.
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    // Each draw fills four bytes, lowest first.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = source();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Only the high half changes: 0xAB becomes 0x4B, printed "4b".
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace Lockstep
