/*
 * Pushes the group's limit to its shaders; setting lod alone reaches no shader until an Update
 * runs.
 */
#include "framework/diagnostics/render/ShaderGroup.h"

namespace Framework::Diagnostics {

void ShaderGroup::Update(std::int32_t _lod) {
    lod = _lod;
    Update();
}

void ShaderGroup::Update() {
    for (const Engine::Handle<Engine::Shader>& slot : shaders)
        if (Engine::Shader* shader = slot.Get()) shader->SetMaximumLOD(lod);
}

}  // namespace Framework::Diagnostics
