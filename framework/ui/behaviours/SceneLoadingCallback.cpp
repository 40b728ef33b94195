/*
 * Subscribes to scene loads for exactly the object's lifetime: the constructor keeps the key and
 * the destructor gives it back.
 */
#include "framework/ui/behaviours/SceneLoadingCallback.h"

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/Scene.h"

namespace Framework::UI {

// The callback holds this, so it must be removed before the object goes. A clone is constructed
// afresh and gets a key of its own.
SceneLoadingCallback::SceneLoadingCallback()
    : _sceneLoadedKey(Engine::SceneManager::AddSceneLoaded(
          [this](const Engine::Scene& scene) { OnSceneLoaded(scene.name()); })) {}

SceneLoadingCallback::~SceneLoadingCallback() { Engine::SceneManager::RemoveSceneLoaded(_sceneLoadedKey); }

void SceneLoadingCallback::OnSceneLoaded(const std::string& sceneName) {
    auto element = Element();
    if (!element) return;
    const Any args[] = {Any(sceneName)};
    element->CallFunction("OnSceneLoaded", args);
}

void SceneLoadingCallback::Reflect(TypeBuilder<SceneLoadingCallback>& t) {
    Describe(t, "Behaviors", "SceneLoadingCallback");
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::SceneLoadingCallback)
