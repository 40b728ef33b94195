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

    // The vector scaled to length 1; zero when it is (nearly) zero (length up to 1e-5).
    Vector3 normalized() const {
        const float length = magnitude();
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : zero();
    }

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
    // The spherical blend from a toward b at t clamped to [0, 1]: the direction turns from a's
    // toward b's by that share of the angle between them (about an axis square to both; for
    // opposite directions about an axis square to a, the up axis for a direction in the ground
    // plane), and the length goes linearly from a's to b's. Where either is (nearly) zero, or
    // both point the same way, it is Lerp.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // The angle between the two directions in degrees (0 to 180); 0 when either is (nearly)
    // zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle with the sign of the turn seen around `axis`: positive when cross(from, to) points
    // along the axis (from forward (0, 0, 1) to right (1, 0, 0) about up is +90); directions
    // pointing the same way or opposite count as positive.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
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
