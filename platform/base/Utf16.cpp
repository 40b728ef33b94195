/*
 * Answers UTF-16 questions about UTF-8 text by decoding one code point at a time, and converts
 * between the two. The loops advance by what Decode returns, so it must be at least one byte.
 */
#include "platform/base/Utf16.h"

#include <cstdint>

#include "platform/base/internal/Utf8.h"

namespace Base::Utf16 {
namespace {

using Utf8::Decode;

// Code points from 0x10000 up take a surrogate pair.
std::size_t UnitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

}  // namespace

std::size_t Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        i += Decode(utf8, i, cp);
        units += UnitsOf(cp);
    }
    return units;
}

std::size_t ByteOffsetOfUnits(std::string_view utf8, std::size_t units) {
    std::size_t taken = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        const std::size_t n = Decode(utf8, i, cp);
        // A pair is never split: for "a" followed by U+1F600, a limit of 2 units stops after the
        // "a", at byte offset 1.
        if (taken + UnitsOf(cp) > units) break;
        taken += UnitsOf(cp);
        i += n;
    }
    return i;
}

std::string Prefix(std::string_view utf8, std::size_t units) {
    return std::string(utf8.substr(0, ByteOffsetOfUnits(utf8, units)));
}

namespace {

// Calls `put` with each UTF-16 code unit of the text, in order.
template <class Put>
void ForEachUnit(std::string_view utf8, Put&& put) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp;
        i += Decode(utf8, i, cp);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper bits, 0x3D, give 0xD83D and the lower ten, 0x200,
            // give 0xDE00.
            cp -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (cp >> 10)));
            put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
    }
}

}  // namespace

std::u16string FromUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    ForEachUnit(utf8, [&out](char16_t unit) { out += unit; });
    return out;
}

void AppendLe(std::string_view utf8, std::vector<std::uint8_t>& out) {
    ForEachUnit(utf8, [&out](char16_t unit) {
        // Low byte first: U+20AC is appended as AC 20.
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    });
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // The reverse of the split in ForEachUnit: 0xD83D and 0xDE00 give U+1F600 again. The
            // extra step skips the second half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form, so the replacement
            // character stands in.
            cp = 0xFFFD;
        }
        Utf8::Append(out, cp);
    }
    return out;
}

// Units at even positions feed the first lane, odd ones the second, up to the first zero unit. For
// "a" the first lane becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. The arithmetic
// is unsigned so that overflow wraps; changing a constant or the order changes every hash.
std::int32_t StableHash(std::string_view utf8) {
    const std::u16string units = FromUtf8(utf8);
    std::uint32_t lanes[2] = {5381, 5381};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& lane = lanes[i % 2];
        lane = (lane * 33u) ^ static_cast<std::uint32_t>(units[i]);
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace Base::Utf16
