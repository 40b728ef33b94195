#pragma once
// The easing curves a tween can be given by name, and their values. Sequences and window
// animation values carry them; tweens take DefaultEase (OutQuad) unless given one.

#include <cmath>

namespace Tween {

enum class Ease {
    // Constant speed.
    Linear,
    // Fast first, slowing towards the end.
    OutQuad,
    // Overshoots the end and settles on it in dying oscillations.
    OutElastic,
    // Overshoots the end once (by about 10 %) and comes back to it.
    OutBack,
    // A quarter sine wave: fast first, gently slowing towards the end.
    OutSine,
    // Blinks: linearly to the end in the first third, back to the start in the second, and
    // to the end again in the last.
    Flash,
};

// The linear strokes of Flash, each a third of the time; an odd count, so it ends at the end.
inline constexpr int FlashStrokes = 3;

// The curve of value tweens that are given none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased share (0 at 0, 1 at 1) of the progress `t` (0 to 1).
inline float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::OutElastic: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
            constexpr float period = 0.3f;
            return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * 3.14159265f) / period) + 1;
        }
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::OutSine:
            return std::sin(t * (3.14159265f / 2));
        case Ease::Flash: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
            const float strokes = t * FlashStrokes;
            const int stroke = static_cast<int>(strokes);
            const float within = strokes - static_cast<float>(stroke);
            return stroke % 2 == 0 ? within : 1 - within;
        }
    }
    return t;
}

}  // namespace Tween
