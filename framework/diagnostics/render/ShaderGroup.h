#pragma once
// A group of shaders that share one level-of-detail limit (held in a list by ShaderLODManager).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Shader.h"

namespace Framework::Diagnostics {

class ShaderGroup {
public:
    // A label; nothing reads it.
    std::string name;
    std::int32_t lod = 600;
    // Empty slots, and shaders gone since, are skipped.
    std::vector<Engine::Handle<Engine::Shader>> shaders;

    // lod = _lod, then applies it.
    void Update(std::int32_t _lod);
    // Gives every present shader of the group the maximum level of detail lod.
    void Update();
};

}  // namespace Framework::Diagnostics
