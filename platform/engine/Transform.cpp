/*
 * Works out world placement by recursing through the parents, and turns world values given to the
 * setters back into local ones. The position, rotation and lossyScale getters keep their results
 * and flag them in _known; MarkKnown leaves a trail of marks up to the root, which ForgetWorld
 * follows down after a change. A write to a local value must therefore go through Assign or be
 * followed by Changed, or stale world values would be served.
 */
#include "platform/engine/Transform.h"
#include "platform/engine/internal/SceneVersions.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Engine {

namespace {

// The local point of `t`'s space placed in its parent's space.
Vector3 ToParent(const Transform& t, const Vector3& point) {
    return t.localPosition() + t.localRotation() * Vector3::Scale(t.localScale(), point);
}

// An axis scaled to 0 puts every coordinate in the same place, so there is none to recover; 0
// keeps infinity and NaN out of the result.
float DivideOrZero(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

const std::string& Transform::name() const { return _gameObject->name(); }

Transform* Transform::parent() const {
    GameObject* p = _gameObject->parent();
    return p != nullptr ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* newParent = parent != nullptr ? parent->gameObject() : nullptr;
    if (newParent == _gameObject->parent()) return;
    if (!worldPositionStays) {
        _gameObject->SetParent(newParent);
        return;
    }
    // Read before the move, because these getters go through the current parent; afterwards they
    // would measure against the new one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    _gameObject->SetParent(newParent);
    SetPositionAndRotation(worldPosition, worldRotation);
    if (parent != nullptr) {
        const Vector3 parentScale = parent->lossyScale();
        // Undoes the new parent's scale axis by axis: a world scale of 6 under a parent scaled to
        // 2 becomes a local 3.
        _localScale = {parentScale.x == 0 ? _localScale.x : worldScale.x / parentScale.x,
                       parentScale.y == 0 ? _localScale.y : worldScale.y / parentScale.y,
                       parentScale.z == 0 ? _localScale.z : worldScale.z / parentScale.z};
    } else {
        _localScale = worldScale;
    }
    // The scale was written directly, not through Assign, so the forgetting and the notice to the
    // physics are called for here.
    Changed();
}

int Transform::childCount() const { return _gameObject->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* child = _gameObject->GetChild(index);
    return child != nullptr ? child->transform() : nullptr;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* p = _gameObject->parent();
    if (p == nullptr) return;
    std::vector<GameObject*>& siblings = p->_children;
    std::erase(siblings, _gameObject);
    // Clamped after the erase, so the index counts places among the other siblings: moving A to 2
    // in A, B, C leaves B, C, then inserts at the end. An index of 5 ends up there too.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, _gameObject);
}

int Transform::GetSiblingIndex() const {
    const GameObject* p = _gameObject->parent();
    if (p == nullptr) return 0;
    const std::vector<GameObject*>& siblings = p->children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == _gameObject) return static_cast<int>(i);
    return 0;
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (true) {
        const std::size_t slash = nameOrPath.find('/');
        // Without a slash the count is npos and the part is the whole rest. "a/b" gives "a", then
        // leaves "b"; a trailing slash asks for a child with an empty name.
        const std::string_view part = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (GameObject* child : current->_gameObject->children())
            if (child->name() == part) {
                next = child->transform();
                // The walk does not come back to try a later sibling of the same name, even if
                // only that one has the rest of the path.
                break;
            }
        if (next == nullptr) return nullptr;
        current = next;
        if (slash == std::string_view::npos) return const_cast<Transform*>(current);
        nameOrPath.remove_prefix(slash + 1);
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

void Transform::ForgetWorld() {
    // No bits means nothing is known further down either, so the walk can stop; repeated changes
    // with no read between them cost almost nothing.
    if (_known == 0) return;
    _known = 0;
    for (GameObject* child : _gameObject->children()) child->transform()->ForgetWorld();
}

void Transform::MarkKnown(WorldValue value) const {
    _known |= value;
    // A marked transform already has marks on all those above it, so the climb ends at the first
    // mark. The break at the root keeps the loop condition from reading through a null parent.
    for (const Transform* t = this; (t->_known & KnownBelow) == 0; t = t->parent()) {
        t->_known |= KnownBelow;
        if (t->parent() == nullptr) break;
    }
}

Vector3 Transform::position() const {
    if ((_known & KnownPosition) != 0) return _worldPosition;
    const Transform* p = parent();
    // With a root parent at (10, 0, 0) scaled by 2 and not turned, a local (1, 0, 0) lands at (12,
    // 0, 0).
    _worldPosition = p != nullptr ? p->TransformPoint(_localPosition) : _localPosition;
    MarkKnown(KnownPosition);
    return _worldPosition;
}

void Transform::SetPosition(const Vector3& value) {
    const Transform* p = parent();
    Assign(_localPosition, p != nullptr ? p->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    if ((_known & KnownRotation) != 0) return _worldRotation;
    const Transform* p = parent();
    // The parent's rotation goes on the left, as the local turn applies first. The recursion also
    // fills in the parents' kept rotations.
    _worldRotation = p != nullptr ? p->rotation() * _localRotation : _localRotation;
    MarkKnown(KnownRotation);
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    const Transform* p = parent();
    const Quaternion unit = Quaternion::Normalize(value);
    // Solves parent * local = world for local. Normalizing the product again keeps rounding from
    // pulling the stored rotation off unit length.
    Assign(_localRotation, p != nullptr ? Quaternion::Normalize(Quaternion::Inverse(p->rotation()) * unit) : unit);
}

void Transform::SetForward(const Vector3& direction) {
    // Compares a squared length, so directions shorter than about 1e-9 are ignored.
    if (direction.sqrMagnitude() < 1e-18f) return;
    SetRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() < 1e-18f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // A turn on the right acts in the object's own axes, one on the left in the world's; the world
    // case goes through SetRotation to be made local again.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * rotation());
}

Vector3 Transform::lossyScale() const {
    if ((_known & KnownScale) != 0) return _worldScale;
    const Transform* p = parent();
    _worldScale = p != nullptr ? Vector3::Scale(p->lossyScale(), _localScale) : _localScale;
    MarkKnown(KnownScale);
    return _worldScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    const Vector3 inParent = ToParent(*this, point);
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Transform* p = parent();
    const Vector3 inParent = p != nullptr ? p->InverseTransformPoint(point) : point;
    // Undoes ToParent in reverse order: the position, then the rotation, then the scale, after the
    // parents have been undone from the root down. The point (12, 0, 0) of the example in position
    // comes back as (12 - 10) / 2 = 1 on x.
    const Vector3 local = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    return {DivideOrZero(local.x, _localScale.x), DivideOrZero(local.y, _localScale.y),
            DivideOrZero(local.z, _localScale.z)};
}

}  // namespace Engine
