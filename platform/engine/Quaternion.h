#pragma once
// A rotation as a quaternion (x, y, z, w); the default value is the identity.
//
// Euler angles are in degrees and mean: a rotation of z degrees about the Z axis, then x
// about the X axis, then y about the Y axis (all axes fixed in the world). eulerAngles
// gives each angle in [0, 360).

#include "platform/engine/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    // A rotation of `angle` degrees about `axis` (identity for a zero axis).
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The rotation that turns the forward axis (0, 0, 1) to `forward` and keeps the up axis as
    // close to `upwards` as it can (a right-handed frame of right = up × forward, up, forward).
    // A zero forward gives the identity; a forward along `upwards` picks another up.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = {0, 1, 0});
    // The reverse rotation (the conjugate divided by the squared norm; identity for zero).
    static Quaternion Inverse(const Quaternion& q);
    // Unit length; a quaternion too close to zero gives the identity.
    static Quaternion Normalize(const Quaternion& q);
    // The normalised component blend from a toward b (along the shorter way), t clamped to
    // [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    Vector3 eulerAngles() const;

    // `a * b` rotates by b, then by a.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    // The point rotated.
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
    // Exact equality of the components.
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace Engine
