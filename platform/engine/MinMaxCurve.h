#pragma once
// The particle module's value that is, as chosen in the editor, a constant, two constants, a
// curve with a multiplier, or two curves (a lower and an upper bound) with a multiplier.
// Evaluated at a time with a blend (lerpFactor, clamped to 0..1) it gives:
//   Constant      constantMax (the one constant)
//   TwoConstants  constantMin + (constantMax - constantMin) × blend
//   Curve         curveMax(time) × curveMultiplier
//   TwoCurves     (curveMin(time) + (curveMax(time) - curveMin(time)) × blend) × curveMultiplier

#include <utility>

#include "platform/engine/AnimationCurve.h"

namespace Engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0;
    float constantMax = 0;
    AnimationCurve curveMin;
    AnimationCurve curveMax;
    float curveMultiplier = 1;

    MinMaxCurve() = default;
    // Constant.
    explicit MinMaxCurve(float constant) : constantMax(constant) {}
    // TwoConstants.
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    // Curve.
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode(ParticleSystemCurveMode::Curve), curveMax(std::move(curve)), curveMultiplier(multiplier) {}
    // TwoCurves.
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : mode(ParticleSystemCurveMode::TwoCurves),
          curveMin(std::move(min)),
          curveMax(std::move(max)),
          curveMultiplier(multiplier) {}

    float Evaluate(float time, float lerpFactor) const;
};

}  // namespace Engine
