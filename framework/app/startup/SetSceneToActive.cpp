/*
 * Hands the scene holding this component's object to the engine's scene manager when Start runs,
 * whichever scene was active before.
 */
#include "framework/app/startup/SetSceneToActive.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace Framework::SceneManagement {

void SetSceneToActive::Start() { Engine::SceneManager::SetActiveScene(gameObject()->scene()); }

void SetSceneToActive::Reflect(TypeBuilder<SetSceneToActive>& t) {
    t.Name("Framework.SceneManagement", "SetSceneToActive");
}

}  // namespace Framework::SceneManagement
