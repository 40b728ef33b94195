#pragma once
// A plain red-green-blue colour of the layout-editing tools (no alpha). Black unless made
// otherwise.
//
//   Editors::QRWColor c("ff8000");   // (255, 128, 0); "#ff8000" would leave it black
//   std::int32_t argb = c.GetARGB();  // 0xFFFF8000

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TypeInstance.h"

namespace Framework::QuorWin::Editors {

class QRWColor {
public:
    QRWColor() = default;
    QRWColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : _red(red), _green(green), _blue(blue) {}
    // Exactly three bytes, red, green, blue; any other length is an ArgumentException
    // "Array must have a length of 3.".
    explicit QRWColor(const std::vector<std::uint8_t>& rgb);
    // Bits 16 to 23, 8 to 15 and 0 to 7; the top byte is ignored.
    explicit QRWColor(std::int32_t argb);
    // The text ("000000" for null) as a hexadecimal number: digits 0-9, A-F, a-f, at most
    // eight significant ones, white space around them allowed, no sign and no prefix. A
    // text that does not parse leaves the colour black.
    explicit QRWColor(const std::optional<std::string>& hexa);

    static void Reflect(TypeBuilder<QRWColor>& t);

    std::uint8_t Red() const { return _red; }
    void SetRed(std::uint8_t value) { _red = value; }
    std::uint8_t Green() const { return _green; }
    void SetGreen(std::uint8_t value) { _green = value; }
    std::uint8_t Blue() const { return _blue; }
    void SetBlue(std::uint8_t value) { _blue = value; }

    // "<red> <green> <blue>" in decimal.
    std::string ToString() const;
    std::vector<std::uint8_t> GetRGB() const { return {_red, _green, _blue}; }
    // 0xFFRRGGBB (a negative number).
    std::int32_t GetARGB() const;

private:
    std::uint8_t _red = 0;
    std::uint8_t _green = 0;
    std::uint8_t _blue = 0;
};

}  // namespace Framework::QuorWin::Editors

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::Editors::QRWColor)
