#pragma once
// The splash shown while the game starts, a scene object of the first scene: it fades in,
// stays and fades out over these durations (seconds). The game flow sets them from the
// timing table when the scene holds one.

#include "platform/engine/Behaviour.h"

namespace Game {

class SplashScreen : public Engine::Behaviour {
public:
    float fadeInTime = 0;
    float displayTime = 0;
    float fadeOutTime = 0;
};

}  // namespace Game
