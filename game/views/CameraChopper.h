#pragma once
// CameraChopper, least form: the helicopter camera of the level's escape panel, registered
// as Game::IHelicopterCamera::current while it lives. The end animation of a match plays
// the clip "Victory" or "Defeat" of the object's animation when it has one, and is recorded
// for tests and tools. The camera's framing comes with the cameras' own work.

#include <vector>

#include "game/flow/common/CameraRig.h"
#include "platform/engine/Behaviour.h"

namespace Game {

class CameraChopper final : public Engine::Behaviour, public IHelicopterCamera {
public:
    static constexpr const char* VictoryClip = "Victory";
    static constexpr const char* DefeatClip = "Defeat";

    void StartEndAnimation(bool victory) override;
    // The end animations asked for, in order (true for a victory).
    const std::vector<bool>& endAnimations() const { return _endAnimations; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<bool> _endAnimations;
};

}  // namespace Game
