#pragma once
// An axis-aligned rectangle: its minimum corner and its size. Screen rectangles have their
// origin at the bottom left, y up.

namespace Engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
