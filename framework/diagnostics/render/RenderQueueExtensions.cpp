/*
 * Walks an object's renderers and assigns a queue to each of their materials, judged one by one by
 * its render-type tag. Three passes feed the same helper: the object's own renderer, the renderers
 * of its branch, and those beside its particle systems. The passes may overlap, because a queue is
 * set from the argument and never added to the material's earlier value.
 */
#include "framework/diagnostics/render/RenderQueueExtensions.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"

namespace Framework::Diagnostics {

namespace {

void SetQueueOfMaterials(Engine::Renderer* renderer, int queue) {
    // GetComponent finds nothing on an object without a renderer, so null is an ordinary input
    // here.
    if (!renderer) return;
    for (Engine::Material* material : renderer->materials()) {
        if (!material) continue;
        const bool transparent = material->GetTag(RenderQueueExtensions::renderTypeTag, true) ==
                                 RenderQueueExtensions::transparentType;
        // One renderer can hold both kinds: with queue 3000, its opaque material gets 3000 and its
        // transparent one 3001.
        material->SetRenderQueue(transparent ? queue + 1 : queue);
    }
}

}  // namespace

Engine::GameObject* RenderQueueExtensions::SetRenderQueue(Engine::GameObject* _gameObject, int newRenderQueue) {
    if (!_gameObject) return nullptr;
    // The object's own renderer is met again among its branch's; setting a queue twice gives
    // the same result.
    SetQueueOfMaterials(_gameObject->GetComponent<Engine::Renderer>(), newRenderQueue);
    for (Engine::Renderer* renderer : _gameObject->GetComponentsInChildren<Engine::Renderer>(false))
        SetQueueOfMaterials(renderer, newRenderQueue);
    for (Engine::ParticleSystem* system : _gameObject->GetComponentsInChildren<Engine::ParticleSystem>(false))
        SetQueueOfMaterials(system->gameObject()->GetComponent<Engine::Renderer>(), newRenderQueue);
    return _gameObject;
}

}  // namespace Framework::Diagnostics
