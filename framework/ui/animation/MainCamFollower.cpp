/*
 * Copies the main camera's pose onto the object, looking the camera up on each call so that a
 * switch of main camera takes effect at once.
 */
#include "framework/ui/animation/MainCamFollower.h"

#include "core/util/Registration.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace Framework::UI {

void MainCamFollower::Follow() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return;
    const Engine::Transform* eye = camera->transform();
    // offset is added along the world axes, so it does not turn with the camera.
    transform()->SetPositionAndRotation(eye->position() + offset, eye->rotation());
}

void MainCamFollower::Reflect(TypeBuilder<MainCamFollower>& t) {
    t.Name("Framework.UI", "MainCamFollower").Field("offset", &MainCamFollower::offset);
}

}  // namespace Framework::UI
