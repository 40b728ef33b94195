#pragma once
// One touch of the screen as the touch hub follows it: where and when (scaled game time)
// it began, where it is now and its phase. The hub updates CurrentPos and TouchPhase.

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/TouchPhase.h"
#include "platform/engine/Vector3.h"

namespace Framework {

class TouchInfo {
public:
    float StartTime = 0;
    Engine::Vector3 StartPos;
    Engine::Vector3 CurrentPos;
    Engine::TouchPhase TouchPhase = Engine::TouchPhase::Began;

    // A touch beginning now at `position` (screen pixels).
    explicit TouchInfo(const Engine::Vector3& position)
        : StartTime(Engine::Time::time()), StartPos(position), CurrentPos(position) {}
    // A touch beginning now where the engine's touch is (z = 0); its phase is not taken.
    explicit TouchInfo(const Engine::Touch& touch) : TouchInfo(Engine::Vector3(touch.position.x, touch.position.y, 0)) {}

    // Scaled game seconds since the touch began.
    float TouchDuration() const { return Engine::Time::time() - StartTime; }
};

}  // namespace Framework
