#pragma once
// Base64 of byte arrays (RFC 4648, the standard alphabet, "=" padding).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes of padded Base64 text; none when the text is not (a length that is not a
    // multiple of 4, a character outside the alphabet, padding anywhere but at the end).
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Framework
