#include "framework/app/sound/SoundEmitterBehaviour.h"

#include <vector>

#include "framework/app/sound/SoundItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework {

void SoundEmitterBehaviour::OnDestroy() {
    Engine::GameObject* emitter = gameObject();
    // Giving a handle back takes its object out of the children: walk a copy.
    const std::vector<Engine::GameObject*> children = emitter->children();
    for (Engine::GameObject* child : children)
        if (auto* item = child->GetComponent<SoundItem>()) item->Release();
}

}  // namespace Framework
