#include "game/views/LookAtCamera.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Game {

void LookAtCamera::Update() {
    if (!update) return;
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return;
    transform()->SetForward(camera->transform()->forward());
}

}  // namespace Game
