#pragma once
// Builds simulated touches from the mouse (desktop simulation of the gesture recogniser); a
// finger other than 0 is mirrored across the screen so that two fingers can pinch.

#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"

namespace Framework::UI {

class TouchCreator {
public:
    Engine::Touch touch;
    Engine::Vector2 lastPosition;

    Engine::Touch Begin(int setFingerId);
    Engine::Touch Update(bool simulatePinch);
    static Engine::Touch CreateEmpty();
    Engine::Touch End();

private:
    static Engine::Vector2 MousePosition(bool mirrored);
};

}  // namespace Framework::UI
