#pragma once
// Level-of-detail limits of shader groups: a scene singleton (found, never made) that gives
// every group generalLOD when it starts; afterwards only ChangeLOD changes the limits (it does
// not follow the render-quality level). Main thread only.

#include <cstdint>
#include <vector>

#include "core/MonoSingleton.h"
#include "framework/diagnostics/render/ShaderGroup.h"

namespace Framework::Diagnostics {

class ShaderLODManager : public Framework::MonoSingleton<ShaderLODManager> {
public:
    std::int32_t generalLOD = 600;
    // Kept for the scene; nothing reads them.
    bool updateAllLOD = false;
    bool useGeneralValue = false;
    std::vector<ShaderGroup> shaderGroups;

    // generalLOD = _lod; every group takes it and applies it, in list order.
    void ChangeLOD(std::int32_t _lod);
    // Every group applies its own lod again.
    void ChangeLOD();

protected:
    void Start() override;
};

}  // namespace Framework::Diagnostics
