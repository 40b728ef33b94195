#pragma once
// A 4 by 4 matrix of single-precision floats for placements and projections, acting on
// column vectors: (A * B) applied to p is A applied to (B applied to p). Element (row, col)
// is m[row][col]. Projections follow the usual OpenGL form: view space looks down -z and
// clip space runs from -1 to 1 on every axis.

#include <array>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Engine {

struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{};

    static Matrix4x4 identity();
    static Matrix4x4 Scale(const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Vertical field of view in degrees, aspect = width / height.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float operator()(int row, int col) const { return m[row][col]; }
    float& operator()(int row, int col) { return m[row][col]; }

    // The inverse; the zero matrix when there is none.
    Matrix4x4 inverse() const;

    // The point with the perspective divide (by the fourth row's result).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // The point under the first three rows (no divide).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // The direction (no translation).
    Vector3 MultiplyVector(const Vector3& vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace Engine
