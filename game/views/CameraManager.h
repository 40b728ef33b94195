#pragma once
// CameraManager, least form: the match camera rig as the views, the input sampling and the
// heads-up display reach it, a scene singleton. It keeps the camera's target (the local
// actor view's object, set when that view spawns), records the shakes and field-of-view
// kicks it is asked for (the target is the local actor view once it announces itself), and offers the frame of reference of stick and aim input: the
// transform of its reference child "Reference" when it has one, else its own. While it
// lives it is the rig behind Game::ICameraRig::current. The presets, their follow and the
// helicopter camera come with the camera's own work.

#include <cstdint>
#include <string>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"
#include "game/flow/common/CameraRig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Game {

class ActorView;

class CameraManager : public Framework::MonoSingleton<CameraManager>, public ICameraRig {
public:
    // What the manager was asked for, for tests and tools.
    struct Requests {
        int fovShakes = 0;
        float lastFovDuration = 0;
        float lastFovStrength = 0;
        int screenShakes = 0;
        int defaultShakes = 0;
        int teleports = 0;
        int switches = 0;
        int cycles = 0;
        bool helicopter = false;
    };

    // The camera's target: the local actor view's object (none until it spawns).
    Engine::Handle<Engine::GameObject> target;
    // The third-person preset is the current one.
    bool isTP = true;
    // The shake of DefaultScreenShake.
    float shakeDuration = 0.1f;
    float shakeStrength = 1;
    int shakeVibrations = 10;

    Engine::Transform* Transform() override;
    void SwitchCamera(bool helicopter) override;
    void CyclePresets() override;

    // A field-of-view kick of the current preset (a local shot).
    void FovShake(float duration, float strength);
    void ScreenShake(float duration, float strength, int vibrations);
    void DefaultScreenShake() { ScreenShake(shakeDuration, shakeStrength, shakeVibrations); }
    // Moves the rig to the position and rotation.
    void Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    const Requests& requests() const { return _requests; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Requests _requests;
    Framework::Handler<ActorView&> _spawned;
};

}  // namespace Game
