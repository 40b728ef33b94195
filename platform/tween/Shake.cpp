/*
 * Draws the whole path up front in the constructor and then only interpolates along it, so Offset
 * gives the same result for the same progress however often it is asked.
 */
#include "platform/tween/Shake.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"

namespace Tween {

Shake::Shake(float duration, const Engine::Vector3& strength, int vibrato, float randomness, bool shakeZ,
             bool fadeOut) {
    constexpr float degToRad = 3.14159265f / 180;
    // 0.5 seconds at vibrato 10 gives 5 points; a zero or negative product still gives one.
    const int count = std::max(1, static_cast<int>(std::lround(std::max(0.0f, duration) * static_cast<float>(vibrato))));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    _points.reserve(static_cast<std::size_t>(count));
    float angle = Engine::Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        if (i > 0) angle += 180 + Engine::Random::Range(-spread, spread);
        // Five points fade by 1, 0.8, 0.6, 0.4 and 0.2, so the first keeps its full reach.
        const float reach = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        const float z = shakeZ ? strength.z * Engine::Random::Range(-1.0f, 1.0f) : 0.0f;
        _points.push_back(Engine::Vector3{strength.x * std::cos(angle * degToRad), strength.y * std::sin(angle * degToRad), z} *
                          reach);
    }
}

Engine::Vector3 Shake::Offset(float progress) const {
    if (progress <= 0 || progress >= 1 || _points.empty()) return Engine::Vector3::zero();
    // Legs: start -> point 0 -> point 1 -> ... -> last point -> start, all as long.
    const std::size_t legs = _points.size() + 1;
    // With 5 points there are 6 legs: progress 0.25 gives 1.5, halfway along the leg from point 0
    // to point 1.
    const float at = progress * static_cast<float>(legs);
    // Just below progress 1 the product can round up to `legs`; the min keeps the index on the
    // last leg.
    const std::size_t leg = std::min(legs - 1, static_cast<std::size_t>(at));
    const float share = at - static_cast<float>(leg);
    const Engine::Vector3 from = leg == 0 ? Engine::Vector3::zero() : _points[leg - 1];
    const Engine::Vector3 to = leg < _points.size() ? _points[leg] : Engine::Vector3::zero();
    return from + (to - from) * share;
}

}  // namespace Tween
