#pragma once
// The easing curves a tween can be given by name. Sequences and window animation values
// carry them; value tweens here always use their default curve (FloatTweener::DefaultEase,
// which is OutQuad).

namespace Tween {

enum class Ease {
    // Constant speed.
    Linear,
    // Fast first, slowing towards the end.
    OutQuad,
    // Overshoots the end and settles on it in dying oscillations.
    OutElastic,
};

}  // namespace Tween
