#pragma once
// Small conversions between the engine's vectors and screen coordinates, and clamping.

#include "platform/engine/Screen.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Framework {

class MathHelper {
public:
    // min when the value is below min or not a number, max when it is above max, otherwise
    // the value.
    static float Clamp(float value, float min, float max) {
        if (!(value >= min)) return min;
        if (value > max) return max;
        return value;
    }

    static Engine::Vector2 AsVector2(const Engine::Vector3& v) { return {v.x, v.y}; }
    static Engine::Vector3 AsVector3(const Engine::Vector2& v) { return {v.x, v.y, 0}; }

    // A position in pixels divided on both axes by the screen width, so that distances keep
    // their proportions (drag distances and speeds are measured this way).
    static Engine::Vector2 ToScreenPos(const Engine::Vector2& pos) {
        const float width = static_cast<float>(Engine::Screen::width());
        return {pos.x / width, pos.y / width};
    }
};

}  // namespace Framework
