/*
 * Owns the list of camera presets, decides which one is active, and passes following, shakes and
 * input reference on to it. Setup is lazy: spawns, state changes, input and the first frame may
 * come in any order, so the entry points that need the presets call EnsureStarted first.
 * ApplyPreset is the one place that sets the current preset and the cached camera, which the
 * background colour and the screen-to-world conversion then use. Update drives both the colour
 * turns and the following.
 */
#include "game/views/CameraManager.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/common/MainPlayer.h"
#include "game/flow/hud/HUDManager.h"
#include "game/views/ActorView.h"
#include "game/views/ExitInfo.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Game {

void CameraManager::Awake() {
    _instance.Set(this);
    const Engine::Handle<CameraManager> self(this);
    ICameraRig::current.Register([self]() -> ICameraRig* { return self.Get(); });
    CameraPreset::name.Register([] { return cameraPresetName; });
    _spawned = ActorView::onActorViewSpawned().Add([self](ActorView& view) {
        CameraManager* rig = self.Get();
        if (rig == nullptr || !view.isLocal) return;
        rig->target = Engine::Handle<Engine::GameObject>(view.gameObject());
        // Teleport collects the presets if needed, so a spawn that comes before the first frame
        // still places them.
        rig->Teleport(view.transform()->position(), view.transform()->rotation());
    });
    _onGameState = GameManager::onGameStateChanged().Add([self](GAMESTATES state, GAMESTATES_INFO) {
        if (CameraManager* rig = self.Get()) rig->OnGameState(state);
    });
}

void CameraManager::OnDestroy() {
    ActorView::onActorViewSpawned().Remove(_spawned);
    GameManager::onGameStateChanged().Remove(_onGameState);
    // Only the rig that is registered unregisters (another manager may have taken over).
    if (ICameraRig::current() == this) {
        ICameraRig::current.Reset();
        CameraPreset::name.Reset();
    }
}

void CameraManager::EnsureStarted() {
    if (_started) return;
    // Set before the work, so that a call back into the manager while a preset is being applied
    // does not collect the presets again.
    _started = true;
    presets.clear();
    for (CamPreset* preset : gameObject()->GetComponentsInChildren<CamPreset>(true))
        presets.emplace_back(preset);
    const int count = static_cast<int>(presets.size());
    const int stored = Engine::Preferences::GetInt(PresetKey, -1);
    // With three presets a stored 2 is kept, while a stored 3, a negative value or a missing key
    // gives 2. With no presets the index is 0, which ApplyPreset rejects by its range check.
    presetIndex = Engine::Preferences::HasKey(PresetKey) && stored >= 0 && stored < count ? stored : std::max(0, count - 1);
    ApplyPreset();
}

void CameraManager::ApplyPreset() {
    if (presetIndex < 0 || presetIndex >= static_cast<int>(presets.size())) return;
    // The other presets go off before the chosen one is touched, so the search for an active
    // camera further down cannot pick one of theirs.
    for (int i = 0; i < static_cast<int>(presets.size()); ++i)
        if (CamPreset* preset = presets[i].Get(); preset != nullptr && i != presetIndex) preset->gameObject()->SetActive(false);
    CamPreset* current = presets[presetIndex].Get();
    currentPreset = Engine::Handle<CamPreset>(current);
    if (current != nullptr) {
        current->gameObject()->SetActive(true);
        isTP = current->isTP;
        if (HUDManager::Exists()) HUDManager::Instance()->gameplay.SetControls(isTP);
        current->Reset();
        cameraPresetName = current->gameObject()->name();
    }
    // The argument false leaves out inactive objects, so this must follow the activation above. If
    // the preset's camera object is off at this moment, the cached camera becomes null.
    Engine::Camera* active = gameObject()->GetComponentInChildren<Engine::Camera>(false);
    _camera = Engine::Handle<Engine::Camera>(active);
}

Engine::Transform* CameraManager::Transform() {
    // Input may ask for the frame of reference before the first Update has run.
    EnsureStarted();
    CamPreset* current = Current();
    Engine::Transform* frame = current != nullptr ? current->Transform() : nullptr;
    return frame != nullptr ? frame : transform();
}

void CameraManager::SwitchCamera(bool helicopter) {
    const Engine::GameObject* chopper = nullptr;
    if (helicopter && LevelManagerLockstep::Exists())
        if (Engine::GameObject* panel = LevelManagerLockstep::Instance()->exitInfo.Get())
            if (const ExitInfo* exit = panel->GetComponent<ExitInfo>()) chopper = exit->defaultChopperCam.Get();
    SwitchCamera(helicopter ? chopper : defaultShoulderCam.Get());
}

void CameraManager::SwitchCamera(const Engine::GameObject* cam) {
    // This switches the camera's own object; the preset that holds it is not changed. A null cam
    // equals neither object, so both the shoulder and the helicopter camera go off.
    if (Engine::GameObject* shoulder = defaultShoulderCam.Get()) shoulder->SetActive(cam == shoulder);
    if (!LevelManagerLockstep::Exists()) return;
    if (Engine::GameObject* panel = LevelManagerLockstep::Instance()->exitInfo.Get())
        if (const ExitInfo* exit = panel->GetComponent<ExitInfo>())
            if (Engine::GameObject* chopper = exit->defaultChopperCam.Get()) chopper->SetActive(cam == chopper);
}

void CameraManager::CyclePresets() {
    EnsureStarted();
    if (presets.empty()) return;
    // presetIndex is a public field and may be out of range, hence the clamp before it is used to
    // read the list.
    prevPreset = presets[std::clamp(presetIndex, 0, static_cast<int>(presets.size()) - 1)];
    ++presetIndex;
    // A child that is not a preset is never chosen.
    const int count = std::min(transform()->childCount(), static_cast<int>(presets.size()));
    // With two presets, index 1 becomes 2, which reaches the count and wraps to 0. The wrapped
    // value is the one stored, so the next start finds a valid index.
    if (presetIndex >= count) presetIndex = 0;
    Engine::Preferences::SetInt(PresetKey, presetIndex);
    Engine::Preferences::Save();
    ApplyPreset();
}

void CameraManager::Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    EnsureStarted();
    // Inactive presets are moved as well, so one that is chosen later does not start from an old
    // place.
    for (const Engine::Handle<CamPreset>& handle : presets)
        if (CamPreset* preset = handle.Get()) preset->Teleport(position, rotation);
}

void CameraManager::ScreenShake(float duration, float strength, int vibrations) {
    // The strength scales a direction: the default vector (1, 1, 0) with strength 2 gives (2, 2,
    // 0), so there is no shake along z. Before a preset has been applied the call does nothing.
    if (CamPreset* current = Current()) current->ScreenShake(duration, shakeVector * strength, vibrations);
}

void CameraManager::FovShake(float duration, float strength) {
    if (CamPreset* current = Current()) current->FovShake(duration, strength);
}

void CameraManager::OnGameState(GAMESTATES state) {
    EnsureStarted();
    // Only the current preset's camera is switched, and the component is disabled rather than its
    // object, so the preset stays active in the menu.
    if (CamPreset* current = Current())
        if (Engine::Camera* presetCamera = current->camera()) presetCamera->SetEnabled(state != GAMESTATES::MENU);
    if (state == GAMESTATES::MENU) return;
    if (state == GAMESTATES::END_OF_GAME || state == GAMESTATES::MATCHMAKING) SwitchCamera(defaultShoulderCam.Get());
}

void CameraManager::Update() {
    EnsureStarted();
    UpdateBackground();
    // The main player is looked up only while the target handle is empty; a target set by a spawn
    // is not replaced here.
    if (target.Get() == nullptr)
        if (IActor* player = MainPlayer::Get())
            if (Engine::Transform* at = player->Transform()) target = Engine::Handle<Engine::GameObject>(at->gameObject());
    Engine::GameObject* followed = target.Get();
    CamPreset* current = Current();
    if (followed != nullptr && current != nullptr) current->UpdateCamera(*followed->transform());
}

Engine::Camera* CameraManager::BackgroundCamera() const {
    Engine::Camera* own = _camera.Get();
    return own != nullptr ? own : Engine::Camera::main();
}

void CameraManager::UpdateBackground() {
    // During a turn the shown colour differs from both ends, so without this check a further
    // routine would start each frame.
    if (colorIsSwitching) return;
    IActor* player = MainPlayer::Get();
    if (player == nullptr) return;
    const std::vector<const IRoom*> rooms = player->rooms();
    Engine::Camera* shown = BackgroundCamera();
    if (rooms.empty() || rooms.back() == nullptr || shown == nullptr) return;
    if (rooms.back()->outside()) {
        if (shown->backgroundColor() != outsideColor) StartCoroutine(ColorTransition(insideColor, outsideColor));
    } else if (shown->backgroundColor() != insideColor) {
        StartCoroutine(ColorTransition(outsideColor, insideColor));
    }
}

Engine::Routine CameraManager::ColorTransition(Engine::Color from, Engine::Color to) {
    colorIsSwitching = true;
    float t = 0;
    while (t < 1) {
        // At speed 2 a frame of 0.02 s adds 0.04, so a turn takes about 25 such frames. The cap at
        // 1 matters because the blend below is unclamped and a long frame would overshoot the
        // colour.
        t = std::min(1.0f, t + ColorTransitionSpeed * Engine::Time::deltaTime());
        if (Engine::Camera* shown = BackgroundCamera()) shown->SetBackgroundColor(Engine::Color::LerpUnclamped(from, to, t));
        co_await Engine::NextFrame{};
    }
    // UpdateBackground compares the shown colour with the wanted one, so the exact value is set
    // here in place of the blend's rounded result. The flag is cleared only afterwards.
    if (Engine::Camera* shown = BackgroundCamera()) shown->SetBackgroundColor(to);
    colorIsSwitching = false;
}

Engine::Matrix4x4 CameraManager::ScreenToWorldMatrix(const Engine::Camera& camera) {
    Engine::Matrix4x4 toScreen = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // Clearing the z column for x, y and w makes the screen position independent of the world's z.
    // The 1 on the diagonal keeps that column from being all zero, which would leave the matrix
    // without an inverse.
    toScreen(0, 2) = 0;
    toScreen(1, 2) = 0;
    toScreen(2, 2) = 1;
    toScreen(3, 2) = 0;
    const Engine::Rect r = camera.pixelRect();
    // The orthographic matrix takes pixels to the -1 to 1 range first: in a rectangle from 0 to
    // 800, x = 400 becomes 0 and x = 800 becomes 1. The inverse then takes that to the world.
    return toScreen.inverse() * Engine::Matrix4x4::Ortho(r.x, r.x + r.width, r.y, r.y + r.height, -1, 1);
}

Engine::Vector3 CameraManager::ScreenToWorldPoint(const Engine::Vector3& screenPoint) const {
    const Engine::Camera* shown = _camera.Get();
    if (shown == nullptr) return screenPoint;
    return ScreenToWorldMatrix(*shown).MultiplyPoint({screenPoint.x, screenPoint.y, 0});
}

}  // namespace Game
