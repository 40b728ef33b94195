#pragma once
// Colour texts and colour records to engine colours.
//
// A colour text is read as the window toolkit writes colours: every "0x" becomes "#", a
// "#" is put in front when missing, and the rest is an HTML hexadecimal colour ("#RGB",
// "#RGBA", "#RRGGBB", "#RRGGBBAA"). A text that does not parse is white; the empty text is
// transparent black.

#include <concepts>
#include <memory>
#include <string_view>

#include "platform/engine/Color.h"

namespace Framework {

// A record of four integer channels 0 to 255 (the game data's Color4Data).
template <class T>
concept Rgba255Record = requires(const T& c) {
    { c.R } -> std::convertible_to<int>;
    { c.G } -> std::convertible_to<int>;
    { c.B } -> std::convertible_to<int>;
    { c.A } -> std::convertible_to<int>;
};

class ColorHelper {
public:
    static Engine::Color ToColor(std::string_view text);

    // Each channel divided by 255; white for an absent record.
    template <Rgba255Record T>
    static Engine::Color ToColor(const T* data) {
        if (data == nullptr) return Engine::Color::white();
        return {static_cast<float>(data->R) / 255.0f, static_cast<float>(data->G) / 255.0f,
                static_cast<float>(data->B) / 255.0f, static_cast<float>(data->A) / 255.0f};
    }
    template <Rgba255Record T>
    static Engine::Color ToColor(const std::shared_ptr<T>& data) {
        return ToColor(data.get());
    }
};

}  // namespace Framework
