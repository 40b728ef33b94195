/*
 * Passes one limit, or each group's own, down to the shader groups; Start applies generalLOD
 * through the same path as later changes.
 */
#include "framework/diagnostics/render/ShaderLODManager.h"

namespace Framework::Diagnostics {

void ShaderLODManager::Start() { ChangeLOD(generalLOD); }

void ShaderLODManager::ChangeLOD(std::int32_t _lod) {
    generalLOD = _lod;
    for (ShaderGroup& group : shaderGroups) group.Update(generalLOD);
}

void ShaderLODManager::ChangeLOD() {
    for (ShaderGroup& group : shaderGroups) group.Update();
}

}  // namespace Framework::Diagnostics
