/*
 * Keeps the pairs of colliders that ignore each other, and the gravity vector. A pair is recorded
 * on both colliders, so either can answer for it and a destroyed one can reach every list that
 * names it. Each collider keeps one partner in a plain pointer and further ones in a vector, which
 * holds entries only while the pointer is taken.
 */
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

}  // namespace

Collider::~Collider() {
    // The partners would otherwise keep a dangling pointer. Each call changes the partner's lists,
    // not this one's, so the loop stays valid.
    if (_firstIgnored != nullptr) _firstIgnored->ForgetIgnored(this);
    for (const Collider* other : _ignored) other->ForgetIgnored(this);
}

bool Collider::Ignores(const Collider* other) const {
    return other != nullptr &&
           (_firstIgnored == other || std::find(_ignored.begin(), _ignored.end(), other) != _ignored.end());
}

void Collider::AddIgnored(const Collider* other) const {
    if (_firstIgnored == nullptr)
        _firstIgnored = other;
    else
        _ignored.push_back(other);
}

void Collider::ForgetIgnored(const Collider* other) const {
    if (_firstIgnored != other) {
        std::erase(_ignored, other);
        return;
    }
    // The last of the others moves up: with A first and B, C behind it, forgetting A leaves C
    // first and B behind.
    _firstIgnored = nullptr;
    if (!_ignored.empty()) {
        _firstIgnored = _ignored.back();
        _ignored.pop_back();
    }
}

// Each side lists the other; the shorter list is searched (a collider is seldom paired with
// more than a few at once).
void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (a == nullptr || b == nullptr || a == b) return;
    // Adding only an absent pair keeps a partner from being listed twice, so one forget per side
    // ends it.
    const bool present = GetIgnoreCollision(a, b);
    if (ignore && !present) {
        a->AddIgnored(b);
        b->AddIgnored(a);
    }
    if (!ignore && present) {
        a->ForgetIgnored(b);
        b->ForgetIgnored(a);
    }
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    if (a == nullptr || b == nullptr) return false;
    return a->_ignored.size() <= b->_ignored.size() ? a->Ignores(b) : b->Ignores(a);
}

Vector3 Physics::gravity() { return FilterGravity(); }

void Physics::SetGravity(const Vector3& value) { FilterGravity() = value; }

namespace Internal {

void ResetCollisionFilter() { FilterGravity() = Vector3{0, -9.81f, 0}; }

}  // namespace Internal

}  // namespace Engine
