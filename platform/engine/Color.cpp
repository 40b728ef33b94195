/*
 * Converts colours between float and 8-bit channels.
 */
#include "platform/engine/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
std::uint8_t ToByte(float channel) {
    if (!(channel > 0)) return 0;  // NaN too
    // Capping before scaling keeps the cast within a byte: 1.7 gives 255, and 0.5 gives 127.5,
    // rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}
}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace Engine
