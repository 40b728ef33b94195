#include "framework/util/GameObjectPoolExtensions.h"

#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/util/EngineHelper.h"

namespace Framework {

void GameObjectPoolExtensions::RecycleChildren(Engine::Transform* transform, const std::string& id, int capacity) {
    if (transform == nullptr) return;
    // Copied first: recycling moves the children away.
    std::vector<Engine::Handle<Engine::GameObject>> children;
    for (Engine::GameObject* child : transform->gameObject()->children()) children.push_back(Engine::MakeHandle(child));
    if (!AppVersion::IsPlaying()) {
        // Destroys are carried out at the end of the frame, so every child is destroyed in
        // turn rather than the first one until none is left.
        for (const auto& child : children) EngineHelper::DestroySafely(child.Get());
        return;
    }
    for (const auto& child : children)
        if (!EngineHelper::IsNull(child.Get())) GameObjectClonePoolManager::Recycle(child.Get(), id, 0, capacity);
}

}  // namespace Framework
