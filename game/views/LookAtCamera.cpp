/*
 * Aligns the object with the main camera's viewing direction at each update while the switch is
 * on; otherwise it keeps its last rotation.
 */
#include "game/views/LookAtCamera.h"

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Game {

void LookAtCamera::Update() {
    if (!update) return;
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return;
    // The camera's direction is copied, not the direction towards its position, so objects at
    // different places end up parallel.
    transform()->SetForward(camera->transform()->forward());
}

void LookAtCamera::Reflect(Framework::TypeBuilder<LookAtCamera>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    t.Name("Game", "LookAtCamera")
        .Field("update", &LookAtCamera::update)
        .Field("updateNow", &LookAtCamera::updateNow)
        .Attribute(Annotation<ButtonAttribute>("Update", false));
}

}  // namespace Game
