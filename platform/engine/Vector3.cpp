/*
 * Turns, measures and damps vectors. Slerp blends direction and length separately and falls back
 * to Lerp where the angle is undefined or tiny. SmoothDamp carries its motion in the caller's
 * velocity, which has to be handed back on the next call; its short form takes the step from
 * Time::deltaTime, and so follows fixed steps too.
 */
#include "platform/engine/Vector3.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/Time.h"

namespace Engine {

namespace {

constexpr float kVector3Epsilon = 1e-5f;
constexpr float kVector3RadToDeg = static_cast<float>(180.0 / std::numbers::pi);

// A unit vector square to the unit vector n; for n in the ground plane it is the up axis (or
// its opposite), so that a turn about it stays in that plane.
Vector3 Vector3SquareTo(const Vector3& n) {
    // Picks the pair of components whose squares sum to at least about 0.5, so the root divided by
    // is never near zero. For (1, 0, 0) the result is (0, 1, 0).
    if (std::fabs(n.z) > std::numbers::sqrt2_v<float> / 2) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0};
}

}  // namespace

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < kVector3Epsilon || lengthB < kVector3Epsilon) return Lerp(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float cosine = std::clamp(Dot(from, to), -1.0f, 1.0f);
    // Nearly parallel: the sine below would be close to 0 and the division unstable, while a
    // straight blend hardly differs.
    if (cosine > 1.0f - kVector3Epsilon) return Lerp(a, b, t);
    const float length = lengthA + (lengthB - lengthA) * t;
    Vector3 direction;
    if (cosine < -1.0f + kVector3Epsilon) {
        // Opposite: half a turn about an axis square to a, by the share t.
        const Vector3 axis = Vector3SquareTo(from);
        const float angle = std::numbers::pi_v<float> * t;
        direction = from * std::cos(angle) + Cross(axis, from) * std::sin(angle);
    } else {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        // At 90 degrees and t = 0.5 both weights are sin 45° / sin 90°, about 0.707, which keeps
        // the direction at unit length.
        direction = (from * std::sin((1 - t) * angle) + to * std::sin(t * angle)) / sine;
    }
    return direction * length;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths < 1e-15f) return 0;
    const float cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kVector3RadToDeg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // A cross product square to the axis, or zero, counts as positive. From +x to +y about +z
    // gives 90.
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is 0 or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368. A step of 0
    // gives 1, so nothing moves.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the speed by pulling the goal nearer than the target; an infinite maxSpeed never
    // triggers it.
    if (const float length = change.magnitude(); length > maxChange && length > 0) change = change * (maxChange / length);
    const Vector3 goal = current - change;

    const Vector3 spring = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * spring) * decay;
    Vector3 result = goal + (change + spring) * decay;

    // Past the target: stop on it.
    if (Dot(target - current, result - target) > 0) {
        // The velocity is cleared as well, or the next call would carry on past the target.
        result = target;
        velocity = zero();
    }
    return result;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime) {
    return SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(), Time::deltaTime());
}

}  // namespace Engine
