#include "framework/diagnostics/quality/GraphicsManager.h"

#include "core/Log.h"

namespace Framework::Diagnostics {

Engine::Material* GraphicsManager::StencilVariantOf(const Engine::Material* original) {
    if (original == nullptr) return nullptr;
    const auto found = matTupleDic.find(original->GetInstanceID());
    return found == matTupleDic.end() ? nullptr : found->second.Get();
}

void GraphicsManager::Awake() {
    for (const MatStencilTuple& tuple : matStencilTuples) {
        const Engine::Material* original = tuple.original.Get();
        if (original == nullptr) continue;
        if (!matTupleDic.emplace(original->GetInstanceID(), tuple.stencilVariant).second) {
            Log::Error("GraphicsManager: the material {0} has a see-through variant already", original->name());
            return;
        }
    }
}

}  // namespace Framework::Diagnostics
