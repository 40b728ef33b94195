#pragma once
// The fixed-step time of a routine that waits for fixed steps: each read gives the length of
// the fixed steps run since the last read (the step length times their number, whatever the
// time scale), so a frame that ran two steps counts both.

#include <cstdint>

#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

class FixedStepClock {
public:
    FixedStepClock() : _last(Engine::Internal::FixedStepCount()) {}
    float Take() {
        const std::int64_t now = Engine::Internal::FixedStepCount();
        const auto steps = static_cast<float>(now - _last);
        _last = now;
        return steps * Engine::Time::fixedDeltaTime();
    }

private:
    std::int64_t _last;
};

}  // namespace Game::PhysicsWorld
