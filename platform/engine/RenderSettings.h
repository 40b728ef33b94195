#pragma once
// The scene's render settings: the ambient light's sky colour, which lights everything a
// camera draws besides the lights themselves. Runtime::Reset puts back the default. Main
// thread only.

#include "platform/engine/Color.h"

namespace Engine {

class RenderSettings {
public:
    static constexpr Color DefaultAmbientSkyColor{0.212f, 0.227f, 0.259f, 1};

    static const Color& ambientSkyColor();
    static void SetAmbientSkyColor(const Color& value);
};

}  // namespace Engine
