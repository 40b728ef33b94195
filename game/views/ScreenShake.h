#pragma once
// ScreenShake: the settings of one camera shake as the level's shakes are authored: how many
// vibrations it has (a range, picked within), what it moves (the position, the rotation about
// x and y, or about z) and how strong it is over its normalised time.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Vector2.h"

namespace Game {

enum class SCREENSHAKE_TYPES { POSITION = 0, X_Y_ROTATION = 1, Z_ROTATION = 2 };

struct ScreenShake {
    Engine::Vector2 vibrationsCountInterval{25, 30};
    SCREENSHAKE_TYPES type = SCREENSHAKE_TYPES::POSITION;
    // Eases in and out from (0, 0) to (1, 1): flat at both ends.
    Engine::AnimationCurve intensityCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
};

}  // namespace Game
