/*
 * Picks a value by mode, sampling curves at the time and blending two bounds where the mode has
 * them.
 */
#include "platform/engine/MinMaxCurve.h"

#include <algorithm>

namespace Engine {

namespace {
float Blend(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            return Blend(constantMin, constantMax, lerpFactor);
        case ParticleSystemCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            // The blend comes before the scaling: samples 2 and 4 with blend 0.5 and multiplier 10
            // give 30.
            return Blend(curveMin.Evaluate(time), curveMax.Evaluate(time), lerpFactor) * curveMultiplier;
    }
    return constantMax;
}

}  // namespace Engine
