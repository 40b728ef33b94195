#include "platform/engine/Vector3.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Time.h"

namespace Engine {

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    if (const float length = change.magnitude(); length > maxChange && length > 0) change = change * (maxChange / length);
    const Vector3 goal = current - change;

    const Vector3 spring = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * spring) * decay;
    Vector3 result = goal + (change + spring) * decay;

    // Past the target: stop on it.
    if (Dot(target - current, result - target) > 0) {
        result = target;
        velocity = zero();
    }
    return result;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime) {
    return SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(), Time::deltaTime());
}

}  // namespace Engine
