/*
 * Turns colours between three channel bytes, a packed 32-bit number and hexadecimal text. Text
 * goes through ParseColorHex to a number, which the packed-number constructor then cuts into
 * channels, so both forms share one byte order. GetARGB packs the channels back under a full top
 * byte.
 */
#include "framework/ui/toolkit/model/editors/QRWColor.h"

#include <cctype>
#include <string_view>

#include "platform/base/Exception.h"

namespace Framework::QuorWin::Editors {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The text as an unsigned 32-bit hexadecimal number, or none.
std::optional<std::uint32_t> ParseColorHex(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : text) {
        // The cast matters because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        // Leading zeros are not counted: 00000000ff8000 has six significant digits and passes,
        // while a ninth significant digit would overflow the 32 bits.
        if (significant > 0 || digit != 0) ++significant;
        if (significant > 8) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

}  // namespace

// The vector constructor and GetRGB are not registered here, so they are reachable from C++ code
// only.
void QRWColor::Reflect(TypeBuilder<QRWColor>& t) {
    t.Name("Framework.QuorWin.Editors", "QRWColor")
        .Constructor<>()
        .Constructor<std::uint8_t, std::uint8_t, std::uint8_t>({"red", "green", "blue"})
        .Constructor<std::int32_t>({"argb"})
        .Constructor<const std::optional<std::string>&>({"hexa"})
        .Property("Red", &QRWColor::Red, &QRWColor::SetRed)
        .Property("Green", &QRWColor::Green, &QRWColor::SetGreen)
        .Property("Blue", &QRWColor::Blue, &QRWColor::SetBlue)
        .Method("ToString", &QRWColor::ToString)
        .Method("GetARGB", &QRWColor::GetARGB);
}

QRWColor::QRWColor(const std::vector<std::uint8_t>& rgb) {
    if (rgb.size() != 3) throw Base::ArgumentException("Array must have a length of 3.");
    _red = rgb[0], _green = rgb[1], _blue = rgb[2];
}

QRWColor::QRWColor(std::int32_t argb) {
    // Unsigned, so that the shifts bring in zeros and not copies of the sign bit.
    const auto bits = static_cast<std::uint32_t>(argb);
    _red = static_cast<std::uint8_t>(bits >> 16), _green = static_cast<std::uint8_t>(bits >> 8);
    _blue = static_cast<std::uint8_t>(bits);
}

QRWColor::QRWColor(const std::optional<std::string>& hexa) {
    const std::optional<std::uint32_t> value = ParseColorHex(hexa ? std::string_view(*hexa) : std::string_view("000000"));
    // An eight-digit 80ff8000 also gives (255, 128, 0), as the top byte is dropped.
    if (value) *this = QRWColor(static_cast<std::int32_t>(*value));
}

std::string QRWColor::ToString() const {
    return std::to_string(_red) + " " + std::to_string(_green) + " " + std::to_string(_blue);
}

std::int32_t QRWColor::GetARGB() const {
    // (1, 2, 3) gives 0xFF010203, which is -16711165 as a signed number.
    const std::uint32_t bits = 0xFF000000u | static_cast<std::uint32_t>(_red) << 16 |
                               static_cast<std::uint32_t>(_green) << 8 | _blue;
    return static_cast<std::int32_t>(bits);
}

}  // namespace Framework::QuorWin::Editors

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::Editors::QRWColor)
