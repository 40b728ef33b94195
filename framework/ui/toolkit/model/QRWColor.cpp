/*
 * Turns colour texts, float colours and 8-bit colours into one value that holds a text beside four
 * bytes, then edits, compares and hashes it. Each constructor fills both halves once, and nothing
 * here derives one half from the other afterwards. Float channels pass through ToByte, while
 * SetOpacity rounds and hands over to SetOpacity32. Reflect registers the same operations by name
 * for callers that work through the type registry.
 */
#include "framework/ui/toolkit/model/QRWColor.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Log.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"

namespace Framework::QuorWin {

namespace {

// The nearest integer, ties to even (the default rounding mode).
int RoundEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// Maps 0..1 to 0..255, clamping first: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
std::uint8_t ToByte(float channel) {
    // The negated test also catches NaN, which a plain "channel <= 0" would let through to the
    // integer cast.
    if (!(channel > 0)) return 0;
    return static_cast<std::uint8_t>(RoundEven(std::min(channel, 1.0f) * 255.0f));
}

// Sets text and bytes separately without parsing, so the two may differ. Alpha is always 255.
QRWColor Named(const char* text, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    QRWColor color;
    color.colorString = text;
    color.color32 = {r, g, b, 255};
    return color;
}

}  // namespace

// color32 is not registered as a field; through reflection only the text can be read or set
// directly. The two op_Implicit entries convert text to colour and colour to text.
void QRWColor::Reflect(TypeBuilder<QRWColor>& t) {
    t.Name("QuorWin", "QRWColor")
        .ValueType()
        .Constructor<>()
        .Constructor<std::optional<std::string>>({"colorStr"})
        .Field("colorString", &QRWColor::colorString)
        .Method("SetOpacity32", &QRWColor::SetOpacity32, {"opacity"})
        .Method("SetOpacity", &QRWColor::SetOpacity, {"opacity"})
        .Method("Equals", &QRWColor::Equals, {"obj"})
        .Method("GetHashCode", [](const QRWColor& c) { return static_cast<std::int32_t>(c.GetHashCode()); })
        .Method("ToString", &QRWColor::ToString)
        .StaticMethod("TestMethod", &QRWColor::TestMethod, {"text"})
        .StaticMethod("op_Implicit", [](std::optional<std::string> text) { return QRWColor(std::move(text)); },
                      {"colorStr"})
        .StaticMethod("op_Implicit", [](const QRWColor& c) { return c.colorString; }, {"color"})
        .StaticProperty("white", &QRWColor::white)
        .StaticProperty("black", &QRWColor::black)
        .StaticProperty("red", &QRWColor::red)
        .StaticProperty("green", &QRWColor::green)
        .StaticProperty("gray", &QRWColor::gray)
        .StaticProperty("grey", &QRWColor::grey)
        .StaticProperty("magenta", &QRWColor::magenta)
        .StaticProperty("blue", &QRWColor::blue)
        .StaticProperty("cyan", &QRWColor::cyan)
        .StaticProperty("yellow", &QRWColor::yellow);
}

QRWColor::QRWColor(std::optional<std::string> text) : colorString(std::move(text)) {
    // A null text skips the parser and leaves color32 at its default.
    if (colorString) color32 = QRWUtils::Color32FromString(colorString, 1);
}

QRWColor::QRWColor(const Engine::Color& color)
    : colorString(QRWUtils::ColorToString(color)),
      color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

// Only the text goes through the float colour; the bytes are copied as they are, with no rounding.
QRWColor::QRWColor(const Engine::Color32& color)
    : colorString(QRWUtils::ColorToString(Engine::Color(color))), color32(color) {}

// The value wraps instead of clamping: 256 becomes 0 and -1 becomes 255.
void QRWColor::SetOpacity32(int opacity) {
    color32.a = static_cast<std::uint8_t>(static_cast<unsigned>(opacity) & 0xFFu);
}

void QRWColor::SetOpacity(float opacity) {
    SetOpacity32(RoundEven(opacity * 255.0f));
}

// Comparing with a text ignores the bytes, so a colour still equals its text after an opacity
// change but no longer equals an unchanged copy.
bool QRWColor::Equals(const Any& other) const {
    if (const auto* text = other.TryGet<std::string>()) return colorString == *text;
    if (const auto* color = other.TryGet<QRWColor>()) return *this == *color;
    return false;
}

// Equal colours have equal texts and so equal hashes; colours that differ only in their bytes
// share one.
std::size_t QRWColor::GetHashCode() const {
    return colorString ? std::hash<std::string>{}(*colorString) : 0;
}

void QRWColor::TestMethod(const std::string& text) {
    Log::Trace(text);
}

// Each call builds a new value, so changing the opacity of one result does not affect later calls.
QRWColor QRWColor::white() { return Named("FFFFFF", 255, 255, 255); }
QRWColor QRWColor::black() { return Named("000000", 0, 0, 0); }
QRWColor QRWColor::red() { return Named("FF0000", 255, 0, 0); }
QRWColor QRWColor::green() { return Named("00FF00", 0, 255, 0); }
QRWColor QRWColor::gray() { return Named("808080", 128, 128, 128); }
QRWColor QRWColor::grey() { return Named("808080", 128, 128, 128); }
QRWColor QRWColor::magenta() { return Named("FF00FF", 255, 0, 255); }
QRWColor QRWColor::blue() { return Named("0000FF", 0, 0, 255); }
QRWColor QRWColor::cyan() { return Named("00FFFF", 0, 255, 255); }
// Read as hex digits the text would be (255, 234, 1), which is why the bytes are given on their
// own.
QRWColor QRWColor::yellow() { return Named("FFEA01", 255, 235, 4); }

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWColor)
