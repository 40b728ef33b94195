/*
 * Fills the shared material map from the scene's pairs when the manager awakes, then prepares
 * shaders and frame rate; StencilVariantOf later looks variants up in that map by instance id.
 */
#include "framework/diagnostics/quality/GraphicsManager.h"

#include "core/Log.h"
#include "platform/engine/Application.h"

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
        // emplace leaves an existing entry as it is and reports added as false, so the old variant
        // can still be compared with the new one before it is overwritten.
        auto [entry, added] = matTupleDic.emplace(original->GetInstanceID(), tuple.stencilVariant);
        if (added) continue;
        if (entry->second.Get() != tuple.stencilVariant.Get())
            Log::Warning("GraphicsManager: the see-through variant of the material {0} is replaced", original->name());
        entry->second = tuple.stencilVariant;
    }
    if (Engine::ShaderVariantCollection* shaders = preloadedShaders.Get()) shaders->WarmUp();
    else Log::Warning("GraphicsManager: no preloaded shaders to warm up");
    Engine::Application::SetTargetFrameRate(framerate);
}

}  // namespace Framework::Diagnostics
