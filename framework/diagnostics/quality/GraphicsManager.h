#pragma once
// The scene's graphics settings: the pairs of a material and its see-through (stencil)
// variant, given to the manager with its scene. At its creation the manager adds every pair
// to the class-wide map matTupleDic (never emptied), which the room views read when the
// quality changes. A material already in the map is refused: the error is logged and the
// rest of that creation's pairs are not added. Main thread only.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"

namespace Framework::Diagnostics {

class GraphicsManager : public Engine::Behaviour {
public:
    struct MatStencilTuple {
        Engine::Handle<Engine::Material> original;
        Engine::Handle<Engine::Material> stencilVariant;
    };

    GraphicsManager() = default;
    explicit GraphicsManager(std::vector<MatStencilTuple> tuples) : matStencilTuples(std::move(tuples)) {}

    std::vector<MatStencilTuple> matStencilTuples;

    // Material to see-through material, keyed by the original's instance id (never reused).
    static inline std::map<std::int64_t, Engine::Handle<Engine::Material>> matTupleDic;
    // The see-through variant of the material in the map; null when it has none.
    static Engine::Material* StencilVariantOf(const Engine::Material* original);

protected:
    void Awake() override;
};

}  // namespace Framework::Diagnostics
