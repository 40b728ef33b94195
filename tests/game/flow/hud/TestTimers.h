#pragma once
// The timers asset the display's tests run on: fades of 0.5 s in and out and a 0.6 s cover
// (so the safe switch time is 1 s), registered as the game's timers.

#include <string>

#include "game/flow/assets/TimersDataAsset.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Resources.h"

namespace HUDTests {

inline Game::TimersDataAsset* RegisterTestTimers() {
    auto* timers = Engine::AssetObject::Create<Game::TimersDataAsset>();
    timers->fadeInTime = 0.5f;
    timers->fadeOutTime = 0.5f;
    timers->defaultFadeDuration = 0.6f;
    Engine::Resources::Register(std::string(Game::TimersDataAsset::ResourcePrefix) + "Timers", timers);
    return timers;
}

}  // namespace HUDTests
