#pragma once
// A 2D point or direction of two single-precision floats, the framework's own (distinct
// from the engine's). All arithmetic is 32-bit floating point.
//
// Equality comes in two forms: `==` is approximate (the squared distance is below
// kEpsilon², 9.99999944e-11, so (0, 0) == (1e-6, 0) but not (1e-5, 0); false with a NaN),
// while Equals compares the components exactly (+0 equals -0, NaN equals nothing).
// The text form is "(x, y)" with each component in "F1" under the invariant culture unless
// a number format and a culture are given.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/Registration.h"

namespace Base {
class Culture;
}

namespace Framework::Geometry {

struct Vector2 {
    // The threshold of Normalize; its square (in single precision) is the threshold of ==.
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static Vector2 positiveInfinity();
    static Vector2 negativeInfinity();

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // Index 0 is x, 1 is y; any other index is an IndexOutOfRangeException
    // "Invalid Vector2 index!".
    float operator[](int index) const;
    float& operator[](int index);

    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y; }
    float SqrMagnitude() const { return sqrMagnitude(); }
    static float SqrMagnitude(Vector2 a) { return a.sqrMagnitude(); }
    // Divides by the magnitude when it is above kEpsilon; else the vector becomes (0, 0).
    void Normalize();
    // A normalised copy; the vector itself is unchanged.
    Vector2 normalized() const;
    void Scale(Vector2 scale) {
        x *= scale.x;
        y *= scale.y;
    }

    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    // Moves `current` toward `target` by at most `maxDistanceDelta` (a negative distance
    // moves away; the target itself when within reach).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // A quarter turn counter-clockwise.
    static Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
    static float Dot(Vector2 lhs, Vector2 rhs) { return lhs.x * rhs.x + lhs.y * rhs.y; }
    static float Distance(Vector2 a, Vector2 b);
    // The vector shortened to `maxLength` when it is longer.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Per component; a NaN in either argument's component gives NaN in that component.
    static Vector2 Min(Vector2 lhs, Vector2 rhs);
    static Vector2 Max(Vector2 lhs, Vector2 rhs);

    // Exact component equality (see the header comment).
    bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }
    // h(x) ^ (h(y) << 2), where h is 0 for ±0 and else the float's bits as a signed integer.
    std::int32_t GetHashCode() const;

    // "({0}, {1})" with each component in `format` ("F1" when empty) under `culture`.
    std::string ToString(std::string_view format, const Base::Culture& culture) const;
    // The same under the invariant culture.
    std::string ToString(std::string_view format) const;
    std::string ToString() const;
};

inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
inline Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
inline Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
inline Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
inline Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
// Approximate equality (see the header comment).
bool operator==(Vector2 lhs, Vector2 rhs);
inline bool operator!=(Vector2 lhs, Vector2 rhs) { return !(lhs == rhs); }

}  // namespace Framework::Geometry

template <>
struct Framework::TypeDescription<Framework::Geometry::Vector2> {
    static void Describe(TypeBuilder<Framework::Geometry::Vector2>& t);
};
