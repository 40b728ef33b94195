/*
 * Turns colour texts into colours and back, going through Color32 both ways so that bytes and
 * floats convert by one rule. Parsing gathers the channels in a local array and writes the
 * caller's colour only after the last digit has passed.
 */
#include "platform/engine/ColorUtility.h"

#include <array>

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.size() < 2 || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 255, so texts of three or six digits come out opaque.
    std::array<int, 4> bytes = {0, 0, 0, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return false;
            // Times 17 doubles the digit: 8 gives 136, which is 0x88.
            bytes[i] = d * 17;
        } else {
            const int hi = HexDigit(digits[2 * i]);
            const int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            // "80" gives 8 * 16 + 0 = 128.
            bytes[i] = hi * 16 + lo;
        }
    }
    color = Color(Color32(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                          static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3])));
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const Color32 c(color);
    std::string text(6, '0');
    const std::uint8_t channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        // High half first: 128 is written as "8", then "0".
        text[static_cast<std::size_t>(2 * i)] = digits[channels[i] >> 4];
        text[static_cast<std::size_t>(2 * i + 1)] = digits[channels[i] & 0xF];
    }
    return text;
}

}  // namespace Engine
