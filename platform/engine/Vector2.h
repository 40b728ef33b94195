#pragma once
// A 2D point, direction or size of two single-precision floats.

#include <cmath>

#include "platform/engine/Vector3.h"

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2 operator/(const Vector2& a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace Engine
