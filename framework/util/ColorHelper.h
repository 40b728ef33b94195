#pragma once
// Colour texts and colour records to engine colours and back to hexadecimal texts, opacity
// changes, and interpolation along colour arrays.
//
// A colour text is read as the window toolkit writes colours: every "0x" becomes "#", a
// "#" is put in front when missing, and the rest is an HTML hexadecimal colour ("#RGB",
// "#RGBA", "#RRGGBB", "#RRGGBBAA"). A text that does not parse is white; the empty text is
// transparent black. Hexadecimal texts are written in lower case, two digits or more per
// channel.
//
//   ColorHelper::IntToHexa(255, 0, 16);     // "ff0010"
//   ColorHelper::ToColor("0xff0000");        // opaque red

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace Framework {

// A record of three integer channels 0 to 255 (the game data's Color3Data).
template <class T>
concept Rgb255Record = requires(const T& c) {
    { c.R } -> std::convertible_to<int>;
    { c.G } -> std::convertible_to<int>;
    { c.B } -> std::convertible_to<int>;
};
// A record of four integer channels 0 to 255 (the game data's Color4Data).
template <class T>
concept Rgba255Record = Rgb255Record<T> && requires(const T& c) {
    { c.A } -> std::convertible_to<int>;
};

class ColorHelper {
public:
    static constexpr Engine::Color whiteClear{1, 1, 1, 0};
    static constexpr Engine::Color white50{1, 1, 1, 0.5f};
    static constexpr Engine::Color black50{0, 0, 0, 0.5f};
    static constexpr Engine::Color orange{1, 0.5f, 0, 1};
    static constexpr Engine::Color pink{1, 0, 1, 1};
    static constexpr Engine::Color niceBlue{0.25f, 0.75f, 1, 1};
    static constexpr Engine::Color nicePurple{0.5f, 0.5f, 1, 1};
    static constexpr Engine::Color purple{0.5f, 0, 1, 1};

    static Engine::Color ToColor(std::string_view text);

    // Each channel divided by 255 (alpha 1 for a record without one); white for an absent
    // record.
    template <Rgb255Record T>
    static Engine::Color ToColor(const T* data) {
        if (data == nullptr) return Engine::Color::white();
        return {Channel(data->R), Channel(data->G), Channel(data->B), 1.0f};
    }
    template <Rgba255Record T>
    static Engine::Color ToColor(const T* data) {
        if (data == nullptr) return Engine::Color::white();
        return {Channel(data->R), Channel(data->G), Channel(data->B), Channel(data->A)};
    }
    template <Rgb255Record T>
    static Engine::Color ToColor(const std::shared_ptr<T>& data) {
        return ToColor(static_cast<const T*>(data.get()));
    }

    // The channels as lower-case hexadecimal texts of at least two digits each.
    static std::string IntToHexa(int r, int g, int b);
    static std::string IntToHexa(int r, int g, int b, int a);
    // R, G, B (and A for a record that has it); all "ff" for an absent record.
    template <Rgb255Record T>
    static std::string ToHexa(const T* data) {
        if (data == nullptr) return "ffffff";
        return IntToHexa(data->R, data->G, data->B);
    }
    template <Rgba255Record T>
    static std::string ToHexa(const T* data) {
        if (data == nullptr) return "ffffffff";
        return IntToHexa(data->R, data->G, data->B, data->A);
    }
    // R, G and B only.
    template <Rgba255Record T>
    static std::string ToHexa3(const T* data) {
        if (data == nullptr) return "ffffff";
        return IntToHexa(data->R, data->G, data->B);
    }
    template <Rgb255Record T>
    static std::string ToHexa(const std::shared_ptr<T>& data) {
        return ToHexa(static_cast<const T*>(data.get()));
    }
    template <Rgba255Record T>
    static std::string ToHexa3(const std::shared_ptr<T>& data) {
        return ToHexa3(static_cast<const T*>(data.get()));
    }

    static Engine::Color To50PercentOpacity(const Engine::Color& color) { return SetOpacity(color, 0.5f); }
    static Engine::Color SetOpacity(const Engine::Color& color, float opacity) {
        return {color.r, color.g, color.b, opacity};
    }
    static Engine::Color32 SetOpacity(const Engine::Color32& color, std::uint8_t opacity) {
        return {color.r, color.g, color.b, opacity};
    }

    // The engine's interpolation (t clamped to 0..1), channel by channel.
    static Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t);
    // Along the array as MathHelper::MultipleLerp goes; black for an empty array.
    static Engine::Color MultipleLerp(std::span<const Engine::Color> array, float time);

private:
    static float Channel(int value) { return static_cast<float>(value) / 255.0f; }
};

}  // namespace Framework
