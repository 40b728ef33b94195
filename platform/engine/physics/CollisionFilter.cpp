#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Physics.h"
#include "platform/engine/physics/PhysicsStep.h"

namespace Engine {

namespace {

using FilterPair = std::pair<std::uint64_t, std::uint64_t>;

struct FilterState {
    std::vector<FilterPair> ignored;  // sorted
    Vector3 gravity{0, -9.81f, 0};
};

FilterState& FilterStateNow() {
    static FilterState state;
    return state;
}

std::uint64_t FilterId(const Collider* c) {
    const SlotId id = Handle<Collider>(c).Id();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

FilterPair FilterPairOf(const Collider* a, const Collider* b) {
    const std::uint64_t x = FilterId(a), y = FilterId(b);
    return x < y ? FilterPair{x, y} : FilterPair{y, x};
}

}  // namespace

void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (a == nullptr || b == nullptr || a == b) return;
    std::vector<FilterPair>& ignored = FilterStateNow().ignored;
    const FilterPair pair = FilterPairOf(a, b);
    const auto at = std::lower_bound(ignored.begin(), ignored.end(), pair);
    const bool present = at != ignored.end() && *at == pair;
    if (ignore && !present) ignored.insert(at, pair);
    if (!ignore && present) ignored.erase(at);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    if (a == nullptr || b == nullptr) return false;
    const std::vector<FilterPair>& ignored = FilterStateNow().ignored;
    return std::binary_search(ignored.begin(), ignored.end(), FilterPairOf(a, b));
}

Vector3 Physics::gravity() { return FilterStateNow().gravity; }

void Physics::SetGravity(const Vector3& value) { FilterStateNow().gravity = value; }

namespace Internal {

void ResetCollisionFilter() { FilterStateNow() = FilterState{}; }

}  // namespace Internal

}  // namespace Engine
