/*
 * Finds a preset's camera below it and its manager one level above it, each looked up on demand.
 */
#include "game/views/CamPreset.h"

#include "game/views/CameraManager.h"
#include "platform/engine/GameObject.h"

namespace Game {

Engine::Camera* CamPreset::camera() {
    // The search repeats on later calls for as long as the handle yields null.
    if (_camera.Get() == nullptr)
        if (Engine::Camera* found = gameObject()->GetComponentInChildren<Engine::Camera>(true))
            _camera = Engine::Handle<Engine::Camera>(found);
    return _camera.Get();
}

CameraManager* CamPreset::manager() const {
    Engine::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject()->GetComponent<CameraManager>() : nullptr;
}

}  // namespace Game
