#include "core/util/Guid.h"

#include <algorithm>

#include "core/util/internal/Evp.h"
#include "platform/base/Exception.h"
#include "platform/base/PercentCoding.h"

namespace Framework {

namespace {
// Where the hex digit pairs of the written form go in the platform's byte order.
constexpr int kWrittenToByte[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
// Positions of the dashes in the written form.
constexpr bool IsDashAt(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

using Base::PercentCoding::HexValue;
}  // namespace

Guid Guid::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 16) throw Base::ArgumentException("A GUID needs 16 bytes.", "bytes");
    Bytes b;
    std::copy_n(bytes.begin(), 16, b.begin());
    return Guid(b);
}

Guid Guid::Parse(std::string_view text) {
    const char* const message = "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).";
    if (text.size() != 36) throw Base::FormatException(message);
    Bytes b{};
    int pair = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (IsDashAt(i)) {
            if (text[i] != '-') throw Base::FormatException(message);
            ++i;
            continue;
        }
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0 || IsDashAt(i + 1)) throw Base::FormatException(message);
        b[kWrittenToByte[pair++]] = static_cast<std::uint8_t>(hi << 4 | lo);
        i += 2;
    }
    return Guid(b);
}

Guid Guid::NewGuid() {
    Bytes b;
    Varnok::Crypto::Evp::FillRandom(b);
    // Written digit 13 is the version (byte 7's high nibble in the platform's order); written
    // digit 17 carries the variant bits 10 (byte 8).
    b[7] = static_cast<std::uint8_t>((b[7] & 0x0F) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    return Guid(b);
}

std::string Guid::ToString() const {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int pair = 0; pair < 16; ++pair) {
        if (pair == 4 || pair == 6 || pair == 8 || pair == 10) text.push_back('-');
        const std::uint8_t v = _bytes[kWrittenToByte[pair]];
        text.push_back(digits[v >> 4]);
        text.push_back(digits[v & 0x0F]);
    }
    return text;
}

}  // namespace Framework
