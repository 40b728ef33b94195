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

    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    // The angle between the two directions in degrees (0 to 180); 0 when either is (nearly)
    // zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (lengths < 1e-15f) return 0;
        float cosine = Dot(from, to) / lengths;
        cosine = cosine < -1 ? -1 : (cosine > 1 ? 1 : cosine);
        return std::acos(cosine) * (180.0f / 3.14159265358979f);
    }
    // Angle, counter-clockwise positive (x to the right, y up): from (1, 0) to (0, 1) is 90,
    // to (0, -1) is -90. Directions pointing the same way or opposite count as positive.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        const float cross = from.x * to.y - from.y * to.x;
        return cross < 0 ? -Angle(from, to) : Angle(from, to);
    }

    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // The vector, shortened to maxLength when it is longer.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        const float squared = v.sqrMagnitude();
        if (squared <= maxLength * maxLength) return v;
        return v * (maxLength / std::sqrt(squared));
    }
    // Component by component.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2 operator/(const Vector2& a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace Engine
