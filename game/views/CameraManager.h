#pragma once
// CameraManager: the match camera rig, a scene singleton and, while it lives, the rig behind
// Game::ICameraRig::current (and the name behind CameraPreset::name). Its direct children are
// its camera presets (CamPreset: the shoulder TP or the TopDown), of which exactly one is
// active; the manager makes it follow the target, hands it the shakes and field-of-view
// kicks, and offers its frame of reference for stick and aim input (Transform).
//
// Before its first frame it collects the presets (inactive ones too, in hierarchy order) and
// applies the one stored in the preferences under "preset" when that is a valid index, else
// the last one. Applying a preset activates only its object, sets the display's controls for
// it when the display exists, resets it, names it in cameraPresetName and takes the first
// active camera among the children as camera(). CyclePresets goes to the next preset,
// wrapping to the first, and stores the index under "preset".
//
// A local actor view's spawn makes that view the target and teleports every preset onto it;
// remote views are ignored. Without a target, the engine-physics world's main player becomes
// it. The game state turns the preset camera off in MENU and on in every other state, and
// MATCHMAKING and END_OF_GAME switch back to the default shoulder camera. While the main
// player of that world is in a room, the background colour turns in half a second to the
// inside or outside colour of the last room it is in; a new turn waits for the running one.

#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"
#include "game/flow/GameStates.h"
#include "game/common/CameraRig.h"
#include "game/views/CamPreset.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Game {

class ActorView;

class CameraManager : public Framework::MonoSingleton<CameraManager>, public ICameraRig {
public:
    static constexpr const char* PresetKey = "preset";
    static constexpr float ColorTransitionSpeed = 2;  // a turn of the background takes 0.5 s

    // The current preset is a shoulder preset.
    bool isTP = true;
    // What the presets follow: the local player's actor view's object (none until it spawns).
    Engine::Handle<Engine::GameObject> target;
    int presetIndex = 0;
    Engine::Vector3 shakeVector{1, 1, 0};
    float shakeDuration = 0.4f;
    float shakeStrenght = 2;
    int shakeVibrations = 15;
    Engine::Handle<CamPreset> prevPreset;
    Engine::Handle<CamPreset> currentPreset;
    std::vector<Engine::Handle<CamPreset>> presets;
    // The object name of the active preset, as the analytics report it.
    static inline std::string cameraPresetName = CameraPreset::NotSet;
    Engine::Handle<Engine::GameObject> defaultShoulderCam;
    Engine::Color outsideColor{0.55f, 0.7f, 0.85f, 1};
    Engine::Color insideColor{0.12f, 0.12f, 0.14f, 1};
    bool colorIsSwitching = false;

    // The current preset's frame of reference; the manager's own transform without one.
    Engine::Transform* Transform() override;
    // The default shoulder camera, or the active exit's helicopter camera.
    void SwitchCamera(bool helicopter) override;
    // Activates exactly that one of the default shoulder camera and the exit's helicopter camera.
    void SwitchCamera(const Engine::GameObject* cam);
    void CyclePresets() override;
    // The first active camera among the children once a preset was applied; null before.
    Engine::Camera* camera() override { return _camera.Get(); }
    bool isThirdPerson() const override { return isTP; }

    void Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    // The shakes and the kick of the current preset; nothing without one.
    void DefaultScreenShake() { ScreenShake(shakeDuration, shakeStrenght, shakeVibrations); }
    void ScreenShake(float duration, float strength, int vibrations);
    void FovShake(float duration, float strength);
    void SelectPreset() {}

    // Screen points (pixels, z unused) to world points through the camera's projection and
    // view, with the world's z taken out.
    static Engine::Matrix4x4 ScreenToWorldMatrix(const Engine::Camera& camera);
    // Through `camera`; the point itself without one.
    Engine::Vector3 ScreenToWorldPoint(const Engine::Vector3& screenPoint) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Collects and applies the presets, once, before the first frame or the first call that needs them.
    void EnsureStarted();
    void ApplyPreset();
    void OnGameState(GAMESTATES state);
    void UpdateBackground();
    Engine::Camera* BackgroundCamera() const;
    Engine::Routine ColorTransition(Engine::Color from, Engine::Color to);
    CamPreset* Current() { return currentPreset.Get(); }

    bool _started = false;
    Engine::Handle<Engine::Camera> _camera;
    Framework::Handler<ActorView&> _spawned;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
};

}  // namespace Game
