#pragma once
// Orders 3D ray-cast hits by distance. Compare answers -1 whenever either hit has no
// collider (so such a comparison is not symmetric: sort only hits that all have one),
// otherwise the ordering of a's distance against b's: -1, 0 or 1. The call operator is the
// "less than" form for the standard sorts. EngineHelper::RaycastHitComparer() is the shared
// instance.

#include "platform/engine/Physics.h"

namespace Framework {

class RaycastHitComparer {
public:
    virtual ~RaycastHitComparer() = default;
    virtual int Compare(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const;
    bool operator()(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const { return Compare(a, b) < 0; }
};

}  // namespace Framework
