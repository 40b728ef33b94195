#pragma once
// The eased saturation change of a room's renderers, shared by the room view and the
// engine-physics room: from the next frame on, the value moves linearly from where it stands
// to `end` over `duration` seconds of scaled game time, handing each step to `apply`.
// `value` must outlive the routine (it is a member of the component that runs it).

#include <algorithm>

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Game {

template <class Apply>
Engine::Routine FadeSaturation(float& value, float duration, float end, Apply apply) {
    co_await Engine::NextFrame{};
    const float start = value;
    float remaining = duration;
    while (remaining > 0) {
        remaining -= Engine::Time::deltaTime();
        const float t = std::clamp(1 - remaining / duration, 0.0f, 1.0f);
        value = start + (end - start) * t;
        apply(value);
        co_await Engine::NextFrame{};
    }
    value = end;
    apply(end);
}

}  // namespace Game
