#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"

#include <string>

#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

void DefaultElementTemplates::Register() {
    const std::string path = std::string(PrefabCacheManager::FallbackDirectory) + "/" +
                             std::string(PrefabCacheManager::DefaultPrefab);
    if (Engine::Resources::Load(path)) return;
    Engine::GameObject* area = Engine::GameObject::CreateTemplate(std::string(PrefabCacheManager::DefaultPrefab));
    area->AddComponent<Widgets::Widget>();
    Engine::Resources::Register(path, area);
}

}  // namespace Framework::QuorWin
