#pragma once
// MD5 (RFC 1321), computed on the stack: no allocation, so a save pass can stamp its record's
// digest in place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Framework::Internal {

inline constexpr std::size_t Md5Size = 16;

// The MD5 of the text's bytes.
std::array<std::uint8_t, Md5Size> Md5(std::string_view text);

}  // namespace Framework::Internal
