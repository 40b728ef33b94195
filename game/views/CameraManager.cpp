#include "game/views/CameraManager.h"

namespace Game {

void CameraManager::Awake() {
    const Engine::Handle<CameraManager> self(this);
    ICameraRig::current.Register([self]() -> ICameraRig* { return self.Get(); });
}

void CameraManager::OnDestroy() {
    // Only the rig that is registered unregisters (another manager may have taken over).
    if (ICameraRig::current() == this) ICameraRig::current.Reset();
}

Engine::Transform* CameraManager::Transform() {
    Engine::Transform* own = transform();
    Engine::Transform* reference = own->Find("Reference");
    return reference != nullptr ? reference : own;
}

void CameraManager::SwitchCamera(bool helicopter) {
    ++_requests.switches;
    _requests.helicopter = helicopter;
}

void CameraManager::CyclePresets() { ++_requests.cycles; }

void CameraManager::FovShake(float duration, float strength) {
    ++_requests.fovShakes;
    _requests.lastFovDuration = duration;
    _requests.lastFovStrength = strength;
}

void CameraManager::ScreenShake(float duration, float strength, int vibrations) {
    (void)duration, (void)strength, (void)vibrations;
    ++_requests.screenShakes;
}

void CameraManager::Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    ++_requests.teleports;
    transform()->SetPositionAndRotation(position, rotation);
}

}  // namespace Game
