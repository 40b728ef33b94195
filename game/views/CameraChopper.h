#pragma once
// CameraChopper: the helicopter camera of the level's escape panel, registered as
// Game::IHelicopterCamera::current while it lives. The camera manager turns its object on and
// off (SwitchCamera). At the end of a match the game flow plays its end animation: the
// victory clip or the defeat clip, given to the animation on its object and played (every
// request is recorded for tests and tools).
//
// With the developer switch goldEscape on, each frame hands `target` to the drag step
// (UpdateCamera): the primary pointer held and moved turns XRotator about the up axis at
// rotSLerpSpeed degrees per second in the direction of the move, however far it moved; a
// pointer held still turns nothing. Without the switch the pointer is ignored.

#include <string>
#include <vector>

#include "game/common/CameraRig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Game {

class CameraChopper final : public Engine::Behaviour, public IHelicopterCamera {
public:
    static constexpr const char* VictoryClip = "Victory";
    static constexpr const char* DefeatClip = "Defeat";

    // Level content; reference, screenShake and the sensitivities other than rotSLerpSpeed
    // are kept for the level's authors and not read.
    Engine::Handle<Engine::GameObject> reference;
    Engine::Handle<Engine::GameObject> XRotator;
    Engine::Handle<Engine::GameObject> screenShake;
    Engine::Handle<Engine::GameObject> target;
    std::string victoryClip = VictoryClip;
    std::string defeatClip = DefeatClip;
    float sensitivity = 2;
    float sensitivityWhileShooting = 1.5f;
    float moveLerpSpeed = 10;
    // Degrees per second while dragging.
    float rotSLerpSpeed = 10;
    float xSensitivity = 0.2f;
    float XRotRecovery = 2;
    // The pointer's x (pixels) at the last drag step, and in this frame.
    float previousTouchPos = 0;
    float newTouchPos = 0;

    void StartEndAnimation(bool victory) override;
    // The drag step with the primary pointer (button 0 of the engine's pointer input).
    void UpdateCamera(Engine::Transform* followed);
    // The end animations asked for, in order (true for a victory).
    const std::vector<bool>& endAnimations() const { return _endAnimations; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<bool> _endAnimations;
};

}  // namespace Game
