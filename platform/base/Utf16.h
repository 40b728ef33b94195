#pragma once
// Texts are UTF-8. Where a rule counts 16-bit code units (the platform's character counts),
// these helpers count and convert. Malformed UTF-8 bytes count as one unit each and convert
// to U+FFFD.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Base::Utf16 {

// The number of UTF-16 code units of a UTF-8 text.
std::size_t Length(std::string_view utf8);
// The UTF-8 byte offset at which the first `units` UTF-16 code units end (clamped to the text).
// A cut that would split a surrogate pair keeps the whole pair out.
std::size_t ByteOffsetOfUnits(std::string_view utf8, std::size_t units);
// The first `units` UTF-16 code units of a UTF-8 text, as UTF-8.
std::string Prefix(std::string_view utf8, std::size_t units);

std::u16string FromUtf8(std::string_view utf8);
// Appends the UTF-16LE bytes of a UTF-8 text (FromUtf8's units, low byte first) to `out`.
void AppendLe(std::string_view utf8, std::vector<std::uint8_t>& out);
std::string ToUtf8(std::u16string_view utf16);

// The text's stable 32-bit hash, the same in every build and on every device (stored values
// depend on it): two 32-bit lanes from 5381 take the UTF-16 code units alternately, first
// lane first (lane = lane * 33 ^ unit), up to the end or a unit 0; the hash is first +
// second * 1566083941, with 32-bit wrap-around.
std::int32_t StableHash(std::string_view utf8);

}  // namespace Base::Utf16
