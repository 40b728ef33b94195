#pragma once
// The engine's small float helpers used by the client code.

#include <algorithm>

namespace Engine {

class Mathf {
public:
    // From `from` to `to` along the smooth step curve (3t² − 2t³) at t, clamped to 0..1: it
    // leaves and reaches its ends with a speed of 0.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

}  // namespace Engine
