#pragma once
// The scene's graphics settings. At its creation the manager adds each pair of a material and
// its see-through (stencil) variant to the class-wide map matTupleDic (never emptied), which
// the room views read when the quality changes; then it warms up the preloaded shader variants
// and gives the engine its target frame rate.
//
// A material already in the map (a second pair of it, or a level loaded again with its
// manager) has its variant replaced, with a warning when the variant differs; the warm-up and
// the frame rate are always done. Without preloaded shaders the warm-up is skipped with a
// warning. Main thread only.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/ShaderVariantCollection.h"

namespace Framework::Diagnostics {

class GraphicsManager : public Engine::Behaviour {
public:
    struct MatStencilTuple {
        Engine::Handle<Engine::Material> original;
        Engine::Handle<Engine::Material> stencilVariant;
    };

    GraphicsManager() = default;
    explicit GraphicsManager(std::vector<MatStencilTuple> tuples, Engine::Handle<Engine::ShaderVariantCollection> shaders = {},
                             std::int32_t rate = 60)
        : framerate(rate), preloadedShaders(std::move(shaders)), matStencilTuples(std::move(tuples)) {}

    // The target frame rate given to the engine at the creation.
    std::int32_t framerate = 60;
    // The shader variants compiled ahead of use at the creation.
    Engine::Handle<Engine::ShaderVariantCollection> preloadedShaders;
    std::vector<MatStencilTuple> matStencilTuples;
    // Kept for the scene; nothing reads it.
    bool strictDeviceNameCheck = false;

    // Material to see-through material, keyed by the original's instance id (never reused).
    static inline std::map<std::int64_t, Engine::Handle<Engine::Material>> matTupleDic;
    // The see-through variant of the material in the map; null when it has none.
    static Engine::Material* StencilVariantOf(const Engine::Material* original);

protected:
    void Awake() override;
};

}  // namespace Framework::Diagnostics
