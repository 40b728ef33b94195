#include "platform/engine/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {

Bounds Renderer::bounds() const {
    const Transform* t = gameObject()->transform();
    const Vector3 lo = _localBounds.min(), hi = _localBounds.max();
    Bounds world(t->TransformPoint(lo), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(t->TransformPoint(
            {(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z}));
    return world;
}

}  // namespace Engine
