#include <algorithm>
#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/physics/PhysicsStep.h"

namespace Engine {

namespace {

Vector3& FilterGravity() {
    static Vector3 gravity{0, -9.81f, 0};
    return gravity;
}

bool FilterLists(const std::vector<const Collider*>& list, const Collider* other) {
    return std::find(list.begin(), list.end(), other) != list.end();
}

}  // namespace

Collider::~Collider() {
    for (const Collider* other : _ignored) std::erase(other->_ignored, this);
}

// Each side lists the other; the shorter list is searched (a collider is seldom paired with
// more than a few at once).
void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (a == nullptr || b == nullptr || a == b) return;
    const bool present = GetIgnoreCollision(a, b);
    if (ignore && !present) {
        a->_ignored.push_back(b);
        b->_ignored.push_back(a);
    }
    if (!ignore && present) {
        std::erase(a->_ignored, b);
        std::erase(b->_ignored, a);
    }
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    if (a == nullptr || b == nullptr) return false;
    return a->_ignored.size() <= b->_ignored.size() ? FilterLists(a->_ignored, b) : FilterLists(b->_ignored, a);
}

Vector3 Physics::gravity() { return FilterGravity(); }

void Physics::SetGravity(const Vector3& value) { FilterGravity() = value; }

namespace Internal {

void ResetCollisionFilter() { FilterGravity() = Vector3{0, -9.81f, 0}; }

}  // namespace Internal

}  // namespace Engine
