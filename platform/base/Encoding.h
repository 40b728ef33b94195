#pragma once
// Text encoders between our UTF-8 texts and bytes: UTF-8 (no byte-order mark), 7-bit
// ASCII (a character outside it becomes '?', 0x3F) and UTF-16 little-endian ("Unicode").
// Malformed UTF-8 in a text counts as U+FFFD, so it is written as EF BF BD in UTF-8 and
// as '?' in ASCII.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

class Encoding {
public:
    static const Encoding& UTF8;
    static const Encoding& ASCII;
    static const Encoding& Unicode;  // UTF-16 little-endian

    virtual std::vector<std::uint8_t> GetBytes(std::string_view text) const = 0;
    virtual std::size_t GetByteCount(std::string_view text) const { return GetBytes(text).size(); }
    // Bytes that do not decode become U+FFFD (UTF-8, UTF-16) or '?' (ASCII).
    virtual std::string GetString(std::span<const std::uint8_t> bytes) const = 0;
    std::string GetString(const std::vector<std::uint8_t>& bytes) const {
        return GetString(std::span<const std::uint8_t>(bytes));
    }

protected:
    constexpr Encoding() = default;
    ~Encoding() = default;
};

}  // namespace Base
