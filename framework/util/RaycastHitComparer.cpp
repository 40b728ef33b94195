/*
 * Ranks two hits by distance, nearer first.
 */
#include "framework/util/RaycastHitComparer.h"

namespace Framework {

int RaycastHitComparer::Compare(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const {
    if (a.collider == nullptr || b.collider == nullptr) return -1;
    if (a.distance < b.distance) return -1;
    if (a.distance > b.distance) return 1;
    // Equal distances land here, and so does a NaN, which fails both tests.
    return 0;
}

}  // namespace Framework
