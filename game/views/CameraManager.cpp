#include "game/views/CameraManager.h"

#include "game/views/ActorView.h"

namespace Game {

void CameraManager::Awake() {
    _instance.Set(this);
    const Engine::Handle<CameraManager> self(this);
    ICameraRig::current.Register([self]() -> ICameraRig* { return self.Get(); });
    _spawned = ActorView::onActorViewSpawned().Add([self](ActorView& view) {
        if (CameraManager* camera = self.Get(); camera != nullptr && view.isLocal)
            camera->target = Engine::Handle<Engine::GameObject>(view.gameObject());
    });
}

void CameraManager::OnDestroy() {
    ActorView::onActorViewSpawned().Remove(_spawned);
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
