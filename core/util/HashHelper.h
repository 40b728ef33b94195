#pragma once
// Content digests. Save records store and compare this text with exact, case-sensitive
// equality, so its letter case and separators are part of the save-file format.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Framework {

class HashHelper {
public:
    // The MD5 of the text's UTF-8 bytes as 16 upper-case hexadecimal pairs joined by "-"
    // ("D4-1D-8C-D9-..."): always 47 characters.
    static std::string ComputeMD5Hash(std::string_view text);
    // The same text in place of `out`'s content; nothing is allocated once `out` has room for
    // 47 characters.
    static void WriteMD5Hash(std::string& out, std::string_view text);
    // The SHA-256 of the bytes.
    static std::array<std::uint8_t, 32> ComputeSHA256(std::span<const std::uint8_t> bytes);
};

}  // namespace Framework
