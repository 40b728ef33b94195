/*
 * Builds, combines and applies rotations held as four floats. The trigonometry and the matrix
 * steps run in double and are narrowed at the end, while the two product operators work in float.
 * Euler and eulerAngles rely on the same Z, X, Y order and must change together. LookRotation,
 * Lerp, Angle and eulerAngles pass through Normalize; products are not renormalised, so the length
 * can drift over a long chain.
 */
#include "platform/engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// An angle in degrees brought into [0, 360).
float Wrap360(double degrees) {
    // fmod keeps the sign: -90 stays -90 here and becomes 270 on the next line.
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    // A tiny negative such as -1e-20 rounds to exactly 360 in the addition above; this turns it
    // into 0.
    if (a >= 360.0) a -= 360.0;
    return static_cast<float>(a);
}

// The four-component dot product, in double.
double Dot(const Quaternion& a, const Quaternion& b) {
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
}

}  // namespace

// Works on half angles, as a quaternion stores the sine and cosine of half the turn. Euler(0, 90,
// 0) has hy at 45 degrees and gives about (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDegToRad / 2, hy = y * kDegToRad / 2, hz = z * kDegToRad / 2;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz: Z first, then X, then Y.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-9) return identity();
    const double half = angle * kDegToRad / 2;
    // Dividing by the length here normalises the axis in the same step. Axis (0, 0, 2) with 180
    // degrees gives s = 0.5, so z = 1 and w is about 0.
    const double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

// Builds a right, up, forward frame from cross products, reads it as a rotation matrix and
// converts that to a quaternion.
Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const double fl = std::sqrt(double(forward.x) * forward.x + double(forward.y) * forward.y +
                                double(forward.z) * forward.z);
    if (fl < 1e-9) return identity();
    const double fx = forward.x / fl, fy = forward.y / fl, fz = forward.z / fl;
    // Computes up × forward and returns its length, which is near zero when the two are parallel
    // or the given up is itself near zero.
    auto rightFor = [&](double ux, double uy, double uz, double& rx, double& ry, double& rz) {
        rx = uy * fz - uz * fy;
        ry = uz * fx - ux * fz;
        rz = ux * fy - uy * fx;
        return std::sqrt(rx * rx + ry * ry + rz * rz);
    };
    double rx, ry, rz;
    double rl = rightFor(upwards.x, upwards.y, upwards.z, rx, ry, rz);
    if (rl < 1e-6) rl = rightFor(0, 0, 1, rx, ry, rz);  // forward along up: any other up
    // Reached when forward also runs along Z. X is then perpendicular to it, so the divisions
    // below have a usable length.
    if (rl < 1e-6) rl = rightFor(1, 0, 0, rx, ry, rz);
    rx /= rl;
    ry /= rl;
    rz /= rl;
    // up = forward × right
    const double ux = fy * rz - fz * ry, uy = fz * rx - fx * rz, uz = fx * ry - fy * rx;
    // The rotation matrix with the columns right, up, forward.
    const double m00 = rx, m01 = ux, m02 = fx;
    const double m10 = ry, m11 = uy, m12 = fy;
    const double m20 = rz, m21 = uz, m22 = fz;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // The trace equals 4w² - 1, so a positive one means w is above 1/2 and s = 4w is above 2. The
    // identity has trace 3, which gives s = 4 and w = 1.
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2;
        qw = s / 4;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        // With the trace at or below zero, the largest diagonal entry marks the largest of x, y
        // and z, whose size is then at least 1/2. Each remaining branch divides by four times that
        // component, so the divisor stays away from zero.
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        qw = (m21 - m12) / s;
        qx = s / 4;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = s / 4;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = s / 4;
    }
    return Normalize({static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

// Dividing by the squared norm makes q times its inverse the identity for other lengths too: (0,
// 0, 0, 2) has n = 4 and gives w = 0.5.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    const double n = Dot(q, q);
    if (n < 1e-30) return identity();
    return {static_cast<float>(-q.x / n), static_cast<float>(-q.y / n), static_cast<float>(-q.z / n),
            static_cast<float>(q.w / n)};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const double n = std::sqrt(Dot(q, q));
    if (n < 1e-6) return identity();
    return {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
            static_cast<float>(q.w / n)};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are one rotation: blend toward the one on a's side.
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    // With the sign applied, two unit inputs never cancel: the blend is at least about 0.707 long,
    // so Normalize does not fall back to the identity. At t = 1 the result may be -b, which is the
    // same rotation.
    const float u = 1.0f - t, v = t * sign;
    return Normalize({u * a.x + v * b.x, u * a.y + v * b.y, u * a.z + v * b.z, u * a.w + v * b.w});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion na = Normalize(a), nb = Normalize(b);
    // abs treats q and -q as one rotation, and min keeps rounding from pushing acos out of its
    // domain. The identity against a 90 degree turn has a dot of 0.7071, whose 45 degrees are
    // doubled to 90.
    const double dot = std::min(1.0, std::abs(Dot(na, nb)));
    return static_cast<float>(2.0 * std::acos(dot) * kRadToDeg);
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The rotation matrix entries this needs (R = Ry * Rx * Rz).
    const double m12 = 2 * (qy * qz - qw * qx);
    const double m02 = 2 * (qx * qz + qw * qy);
    const double m22 = 1 - 2 * (qx * qx + qy * qy);
    const double m10 = 2 * (qx * qy + qw * qz);
    const double m11 = 1 - 2 * (qx * qx + qz * qz);
    const double m00 = 1 - 2 * (qy * qy + qz * qz);
    const double m20 = 2 * (qx * qz - qw * qy);
    // -m12 is the sine of X; the clamp keeps rounding from making asin return NaN. X thus lies
    // within 90 degrees of zero before wrapping, so Euler(120, 0, 0) reads back as about (60, 180,
    // 180), the same rotation.
    const double sx = std::clamp(-m12, -1.0, 1.0);
    const double ax = std::asin(sx);
    double ay, az;
    // Near a sine of 1 the cosine of X vanishes, and with it all four atan2 arguments below.
    if (std::abs(sx) < 0.9999999) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; all of it goes to Y.
        ay = std::atan2(-m20, m00);
        az = 0;
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + 2w (u × v) + 2 u × (u × v), u = (x, y, z).
    const Vector3 u{q.x, q.y, q.z};
    // The shortcut holds for a unit q. A 90 degree turn about Z applied to (1, 0, 0) has t = (0,
    // 1.414, 0); the w term adds (0, 1, 0), the last cross product adds (-1, 0, 0), and the sum is
    // (0, 1, 0).
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace Engine
