#pragma once
// A 3D point, direction or scale of three single-precision floats.

#include <cmath>

namespace Engine {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // One step of a critically damped spring from current toward target: smoothTime (at least
    // 0.0001) is about the time to reach it, velocity is the spring's state (read and
    // updated), the change per call is at most maxSpeed × smoothTime, and the result never
    // overshoots the target. The form without deltaTime takes the frame's Time::deltaTime.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime);
    // The vector, shortened to maxLength when it is longer.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float squared = v.sqrMagnitude();
        if (squared <= maxLength * maxLength) return v;
        return v * (maxLength / std::sqrt(squared));
    }
    // Component by component.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator*(float k, const Vector3& a) { return a * k; }
    friend constexpr Vector3 operator/(const Vector3& a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    // Exact equality of the components.
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace Engine
