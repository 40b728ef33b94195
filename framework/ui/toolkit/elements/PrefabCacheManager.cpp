#include "framework/ui/toolkit/elements/PrefabCacheManager.h"

#include <unordered_map>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/base/File.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

namespace Framework::QuorWin {

namespace {

struct State {
    std::string prefabPath;
    // Classes with a template of their own; later element classes register theirs.
    std::unordered_map<std::type_index, std::string> defaults{{std::type_index(typeid(QRWElement)), "QuorWin_Area"}};
    // Every name looked up: its template, or none when it was not found.
    std::unordered_map<std::string, Engine::Handle<Engine::GameObject>> cache;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void PrefabCacheManager::Initialize(std::string prefabPath) { Shared().prefabPath = std::move(prefabPath); }

const std::string& PrefabCacheManager::PrefabPath() { return Shared().prefabPath; }

Engine::GameObject* PrefabCacheManager::GetPrefab(std::string_view prefabFile, const std::type_info& elementClass) {
    const std::string name = prefabFile.empty() ? GetDefaultPrefab(elementClass) : std::string(prefabFile);
    State& state = Shared();
    // A template that was found and has since been destroyed is looked up again.
    if (const auto found = state.cache.find(name); found != state.cache.end() && (found->second.IsNone() || found->second))
        return found->second.Get();
    Engine::GameObject* prefab = Engine::Resources::Load(Base::Path::Combine(state.prefabPath, name));
    if (prefab == nullptr) prefab = Engine::Resources::Load(Base::Path::Combine(FallbackDirectory, name));
    state.cache.insert_or_assign(name, Engine::MakeHandle(prefab));
    return prefab;
}

std::string PrefabCacheManager::GetDefaultPrefab(const std::type_info& elementClass) {
    const State& state = Shared();
    const auto found = state.defaults.find(std::type_index(elementClass));
    return found != state.defaults.end() ? found->second : std::string(DefaultPrefab);
}

void PrefabCacheManager::SetDefaultPrefab(const std::type_info& elementClass, std::string name) {
    Shared().defaults[std::type_index(elementClass)] = std::move(name);
}

}  // namespace Framework::QuorWin
