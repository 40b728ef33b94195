#pragma once
// Static batching: the engine merges the geometry under a root into combined draws at run
// time. Nothing draws here, so a combine records what it took: the renderers of the root's
// active descendants (the root's own included), in depth-first order, leaving out renderers
// that an earlier combine took already. The renderers keep their shared materials. The
// record lives until Clear. Main thread only.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Renderer.h"

namespace Engine {

class StaticBatchingUtility {
public:
    struct Batch {
        Handle<GameObject> root;
        std::vector<Handle<Renderer>> renderers;
    };

    // Combines what stands under the root; a null root is logged and combines nothing.
    static void Combine(GameObject* root);
    // Whether a combine took the renderer.
    static bool IsPartOfStaticBatch(const Renderer* renderer);
    // Every combine so far, in order.
    static const std::vector<Batch>& Batches();
    static void Clear();
};

}  // namespace Engine
