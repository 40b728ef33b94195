/*
 * Computes a punch offset as a sine wave damped linearly by the remaining progress.
 */
#include "platform/tween/Punch.h"

#include <algorithm>
#include <cmath>

namespace Tween {

Engine::Vector3 Punch::Offset(const Engine::Vector3& punch, int vibrato, float elasticity, float progress) {
    if (progress <= 0 || progress >= 1) return Engine::Vector3::zero();
    const int swings = std::max(1, vibrato);
    const float wave = std::sin(progress * static_cast<float>(swings) * 2 * 3.14159265f);
    // With elasticity 0.5, a wave of -0.8 reaches only -0.4; forward half-waves are not scaled.
    const float reach = wave >= 0 ? wave : wave * std::clamp(elasticity, 0.0f, 1.0f);
    return punch * (reach * (1 - progress));
}

}  // namespace Tween
