#pragma once
// One message of the remote channel, each way:
//   name length   1 to 5 bytes: the UTF-8 byte count in 7-bit groups, least significant
//                 first, the high bit set in every byte but the last
//   name          that many UTF-8 bytes (no byte-order mark, no terminator)
//   payload length  signed 32-bit, little-endian
//   payload       that many raw bytes
// A reader refuses a name above kMaxNameBytes and a payload above kMaxPayloadBytes (or a
// negative length) before it allocates anything for them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Framework::Diagnostics::Remote::Internal {

inline constexpr std::size_t kMaxNameBytes = 1024;
inline constexpr std::int32_t kMaxPayloadBytes = 16 * 1024 * 1024;
inline constexpr int kMaxLengthPrefixBytes = 5;

// Appends a whole message (invalid UTF-8 in the name is written as U+FFFD).
void AppendMessage(std::vector<std::uint8_t>& out, std::string_view name, std::span<const std::uint8_t> payload);

}  // namespace Framework::Diagnostics::Remote::Internal
