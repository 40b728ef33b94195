#include "platform/engine/Resources.h"

#include <algorithm>

#include "platform/engine/internal/State.h"

namespace Engine {

void Resources::Register(const std::string& path, GameObject* object) {
    auto& entries = Internal::State().resources;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == path; });
    if (object == nullptr) {
        if (it != entries.end()) entries.erase(it);
    } else if (it != entries.end()) {
        it->second = object->Id();
    } else {
        entries.emplace_back(path, object->Id());
    }
}

GameObject* Resources::Load(std::string_view path) {
    for (const auto& [entryPath, id] : Internal::State().resources)
        if (entryPath == path) return dynamic_cast<GameObject*>(ResolveObject(id));
    return nullptr;
}

void Resources::UnloadUnusedAssets() {
    std::erase_if(Internal::State().resources, [](const auto& e) { return ResolveObject(e.second) == nullptr; });
}

}  // namespace Engine
