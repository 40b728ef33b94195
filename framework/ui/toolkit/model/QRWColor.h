#pragma once
// A colour as a value that carries both its text and the 8-bit colour it stands for, for
// window scripts and the code that handles colours as values. The two are kept side by side
// and not in step: an opacity change touches the 8-bit colour only, and the named colours
// carry texts of their own.
//
//   QRWColor orange("#FF8000");          // text "#FF8000", drawn (255, 128, 0, 255)
//   orange.SetOpacity(0.5f);             // alpha 128, text unchanged
//   std::string text = QRWColor::red();  // "FF0000"

#include <cstdint>
#include <optional>
#include <string>

#include "core/util/Any.h"
#include "framework/data/TypeInstance.h"
#include "platform/engine/Color.h"

namespace Framework::QuorWin {

class QRWColor {
public:
    // No text (null) and (0, 0, 0, 0).
    QRWColor() = default;
    // The text and its colour with opacity 1; a null text is drawn (0, 0, 0, 0).
    QRWColor(std::optional<std::string> text);
    QRWColor(const char* text) : QRWColor(std::optional<std::string>(text)) {}
    // The colour's "0x" text (channels truncated) and its 8-bit form (channels clamped to
    // 0..1 and rounded, ties to even).
    QRWColor(const Engine::Color& color);
    QRWColor(const Engine::Color32& color);

    std::optional<std::string> colorString;
    Engine::Color32 color32;

    static void Reflect(TypeBuilder<QRWColor>& t);

    // The alpha byte to the low 8 bits of the number, or of opacity × 255 rounded (ties to
    // even).
    void SetOpacity32(int opacity);
    void SetOpacity(float opacity);

    operator std::optional<std::string>() const { return colorString; }
    operator Engine::Color32() const { return color32; }
    operator Engine::Color() const { return Engine::Color(color32); }

    // True for a text equal to colorString; otherwise only for a QRWColor with an equal text
    // and an equal 8-bit colour.
    bool Equals(const Any& other) const;
    friend bool operator==(const QRWColor& a, const QRWColor& b) {
        return a.colorString == b.colorString && a.color32 == b.color32;
    }
    friend bool operator==(const QRWColor& a, const std::string& text) { return a.colorString == text; }
    // The hash of the text (0 without a text).
    std::size_t GetHashCode() const;
    // The text ("" without one).
    std::string ToString() const { return colorString.value_or(""); }
    // Writes the text to the log as an ordinary message.
    static void TestMethod(const std::string& text);

    static QRWColor white();
    static QRWColor black();
    static QRWColor red();
    static QRWColor green();
    static QRWColor gray();
    static QRWColor grey();
    static QRWColor magenta();
    static QRWColor blue();
    static QRWColor cyan();
    // "FFEA01" drawn as (255, 235, 4, 255), the engine's yellow.
    static QRWColor yellow();
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWColor)
