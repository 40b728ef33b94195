#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/internal/State.h"

namespace Engine {

bool Scene::IsValid() const { return _handle != 0 && _handle == Internal::State().sceneHandle; }

std::string Scene::name() const { return IsValid() ? Internal::State().sceneName : std::string(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (!IsValid()) return roots;
    for (GameObject* o : Runtime::GameObjects())
        if (o->parent() == nullptr && !o->survivesSceneChanges() && !o->isTemplate()) roots.push_back(o);
    return roots;
}

Scene SceneManager::GetActiveScene() { return Scene(Internal::State().sceneHandle); }

Scene SceneManager::GetSceneAt(int index) { return index == 0 ? GetActiveScene() : Scene(); }

void SceneManager::LoadScene(const std::string& name) {
    for (GameObject* root : GetActiveScene().GetRootGameObjects()) Object::Destroy(root);
    Internal::RuntimeState& state = Internal::State();
    state.sceneName = name;
    ++state.sceneHandle;
    state.clocks.levelLoadTime = state.clocks.time;
    const auto handlers = state.sceneLoaded;  // a handler may add or remove handlers
    const Scene loaded = GetActiveScene();
    for (const auto& [key, handler] : handlers) handler(loaded);
}

int SceneManager::AddSceneLoaded(SceneLoadedHandler handler) {
    Internal::RuntimeState& state = Internal::State();
    const int key = state.nextSceneLoadedKey++;
    state.sceneLoaded.emplace_back(key, std::move(handler));
    return key;
}

void SceneManager::RemoveSceneLoaded(int key) {
    auto& handlers = Internal::State().sceneLoaded;
    std::erase_if(handlers, [key](const auto& entry) { return entry.first == key; });
}

}  // namespace Engine
