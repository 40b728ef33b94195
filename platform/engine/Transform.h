#pragma once
// The placement of a scene object: position, rotation and scale relative to its parent
// (local) and in the world, and its place in the hierarchy. Every GameObject has exactly
// one, for its whole life (GameObject::transform()); the parent and the ordered children are
// those of the scene objects.
//
// A world value is the local value carried through every parent's placement: a point p of
// the object is at parent.TransformPoint(localPosition + localRotation * (localScale × p)).
// Setting a world value computes the local one that gives it. Rotations are stored unit
// length (a rotation too close to zero becomes the identity).
//
// The world position, rotation and scale are kept once worked out, and forgotten when the
// transform or one above it changes (a local value or the parent): a change forgets them down
// the hierarchy as far as anything below was worked out, and a value asked again is worked
// out as before, with the same operations in the same order. Setting a value that leaves the
// local one as it was, to the bit, is no change.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/internal/SceneVersions.h"

namespace Engine {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _gameObject; }
    const std::string& name() const;

    // ---- Hierarchy ----
    Transform* parent() const;
    // The topmost parent (the transform itself for a root).
    Transform* root() const;
    // Appends the object to the new parent's children (nullptr makes it a root). With
    // worldPositionStays the world position, rotation and scale are kept (the scale as far
    // as a parent's scale lets it: a parent axis scaled to 0 keeps the local value);
    // otherwise the local values are kept. Making an object its own ancestor is refused with
    // an invalid-argument error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    // The child at the index, or nullptr when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Moves the transform to that place among its siblings (clamped to the first and the
    // last); nothing for a root.
    void SetSiblingIndex(int index);
    // The direct child of that name (the first in order, active or not), or a path of names
    // separated by "/" walked from this transform; nullptr when there is none.
    Transform* Find(std::string_view nameOrPath) const;
    // This transform is `ancestor` or below it.
    bool IsChildOf(const Transform* ancestor) const;

    // ---- Local placement ----
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& value) { Assign(_localPosition, value); }
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value) { Assign(_localRotation, Quaternion::Normalize(value)); }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { Assign(_localRotation, Quaternion::Euler(degrees)); }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& value) { Assign(_localScale, value); }

    // ---- World placement ----
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The object's axes in the world: local +z, +y and +x turned by the world rotation.
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    // Turns the object so that its forward axis points along the direction, its up axis as
    // close to the world's up as it can; a zero direction leaves the rotation as it is.
    void SetForward(const Vector3& direction);
    // Turns the object so that its forward axis points at the world point (or the target's
    // position), its up axis as close to worldUp as it can; a point at the object's own
    // position leaves the rotation as it is.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = {0, 1, 0});
    void LookAt(const Transform& target, const Vector3& worldUp = {0, 1, 0}) { LookAt(target.position(), worldUp); }
    // Turns the object by `angle` degrees about the axis, taken in its own space (Self) or in
    // the world's.
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    // The product of the local scales up to the root (exact while rotations and scales do
    // not mix).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // A point of this object's local space in the world, and back.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;

private:
    friend class GameObject;
    friend class Runtime;
    explicit Transform(GameObject* gameObject) : _gameObject(gameObject) {}

    // The world values known (_known), and on every transform holding one or above one the
    // mark that something is known at or below it: a transform without a mark has nothing
    // known below it.
    enum WorldValue : std::uint8_t { KnownPosition = 1, KnownRotation = 2, KnownScale = 4, KnownBelow = 8 };

    // Sets a local value. One the same to the bit changes nothing: the world values stay
    // known and the physics hears of no move (a view that places its object where it already
    // stands, frame after frame, costs nothing to the physics).
    template <class T>
    void Assign(T& local, const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0, "plain floats only");
        if (std::memcmp(&local, &value, sizeof(T)) == 0) return;
        local = value;
        Changed();
    }
    // A local value changed: the world values here and below are forgotten, and the physics
    // hears of the move.
    void Changed() {
        ForgetWorld();
        Internal::TransformChanged(this, _listedRound);
    }
    // Forgets the world values here and below (the placement or the parent changed).
    void ForgetWorld();
    // Marks this transform and those above it as holding a world value at or below them.
    void MarkKnown(WorldValue value) const;

    GameObject* _gameObject;
    std::uint64_t _listedRound = 0;  // Internal::TransformChanged
    mutable std::uint8_t _known = 0;  // WorldValue bits
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
};

}  // namespace Engine
