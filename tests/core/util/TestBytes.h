/*
 * Builds byte vectors for the tests from hex text, from raw characters or as a counting pattern.
 */
#pragma once
// Byte helpers shared by the crypto tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CellblockTest {

// Reads two digits per byte, high nibble first, so "2f" gives 2 << 4 | 15 = 47. Callers pass plain
// hex digits in either case; a lone last digit is dropped, and empty text gives an empty vector.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    auto nibble = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
        return static_cast<std::uint8_t>(c - 'A' + 10);
    };
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    }
    return bytes;
}

inline std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// n bytes 0, 1, 2, ... (mod 256).
inline std::vector<std::uint8_t> Counting(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

}  // namespace CellblockTest
