#pragma once
// What the 3D physics knows of the scene between its walks: the colliders, rigid bodies and
// hinge joints in creation order (the components' order), and the colliders' footprints as
// placed in the ground world (IPhysicsHost), placed again before a query or a step when
// anything moved since.
//
// The lists are kept in step with the changes of structure the runtime records
// (SceneChanges): a component that goes leaves the others in their order, one that comes is
// the newest and goes last, and only the newcomers, the colliders at and below an object that
// changed parent or destroy mark, and those under moved transforms are placed again. They hold
// what making them again from the components would: a change the record does not cover makes
// them again.
//
// Moves the physics makes itself (a controller's Move, a body's step) tell Moved, which
// places again only the footprints under what moved. Lists handed out stay valid until
// components come or go: callers do not keep them across behaviour hooks. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/ColliderShape.h"
#include "platform/engine/physics/IPhysicsHost.h"

namespace Engine {
class Component;
class GameObject;
class HingeJoint;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Engine::Internal {

struct SceneChanges;

struct SceneCollider {
    Collider* collider = nullptr;
    ColliderKind kind = ColliderKind::None;
    bool controller = false;
    // The collider's attached rigid body.
    Rigidbody* body = nullptr;
    // Its footprint moves: it has a rigid body, lies under a character controller or has
    // moved since it was first placed. One whose destroy is scheduled is counted among them
    // too: no query or contact takes it, and it goes at the frame's end, so leaving the static
    // world as it was spares building that again when it comes and when it goes (a projectile
    // that hit, its body marked with it, would otherwise turn static for its last moments).
    bool moves = false;
};

class PhysicsScene {
public:
    static PhysicsScene& Get();

    const std::vector<SceneCollider>& Colliders();
    const std::vector<Rigidbody*>& Bodies();
    const std::vector<HingeJoint*>& Joints();
    // The collider's place in Colliders(), or -1.
    std::int32_t IndexOf(const Collider* collider);

    // Places the footprints when anything moved since they were; returns the scene's
    // geometry version they now stand for (for Moved).
    std::uint64_t Place();
    // The shape of the collider at that place in Colliders() as last placed: what ShapeOf
    // gives now, right after Place.
    const std::optional<ColliderShape>& PlacedShape(std::size_t index) const { return _shapes[index]; }
    // Tells that since `placedAt` (what Place returned) only `moved` and what lies under it
    // have moved (or been turned).
    void Moved(const Transform* moved, std::uint64_t placedAt);

    // Indices in Colliders(), ascending, that may meet the shape's ground box grown by
    // `margin` on each side; never leaves out one that does.
    void Near(const ColliderShape& shape, float margin, std::vector<std::int32_t>& found);
    // Indices of the box colliders the ray may hit within `maxDistance`.
    void Along(const Vector3& origin, const Vector3& direction, float maxDistance, std::vector<std::int32_t>& found);
    // Indices in Colliders(), ascending, whose footprints meet the shape's (its own among them
    // when it is a collider's).
    void Meeting(const ColliderShape& shape, std::vector<std::int32_t>& found);

    // nullptr puts the engine's own ground world back.
    void SetHost(std::shared_ptr<IPhysicsHost> host);
    // Forgets everything and puts the engine's own ground world back (Runtime::Reset).
    void Reset();

private:
    PhysicsScene();
    static SceneCollider EntryOf(Collider* collider);
    // Brings the lists to the runtime's structure: makes them again from the components, or
    // takes the recorded changes into them.
    void Refresh();
    void Rebuild();
    void TakeChanges(const SceneChanges& changes);
    // Drops the freed components from the lists, the others keeping their order.
    void DropFreed(const std::vector<const Component*>& freed);
    // Works out again the entries of the colliders at and below the object, to be placed again.
    void Rehang(GameObject* object);
    // Brings _below to the lists after changes: the newcomers' entries and those of the
    // colliders worked out again (at `_dirty`) are made again; `kept` colliders came before.
    void KeepBelow(std::size_t kept);
    std::int32_t Find(const Collider* collider) const;
    // Works out the footprint of one collider, widening the ground box around them all.
    void PlaceOne(std::size_t index);
    void Widen(const ColliderShape& shape);
    // Places again what lies under the transforms changed since the last placing
    // (SceneVersions::moved) and what came or changed in the lists; the host takes the whole
    // list again when the lists changed or one of them stood still in the ground world (it is
    // among the moving ones from then on).
    void PlaceChanged();
    // Adds the places of the colliders on the object and below it to _movedColliders, in
    // ascending order.
    void CollectMoved(const GameObject* object);
    // Lists, for the lists' structure, each object with the places of the colliders on it
    // and below it (_below).
    void IndexBelow();
    // Gives _belowSpare the room _below has.
    void KeepBelowSpareRoom();
    // Places again the footprints listed in _movedColliders (ascending), telling the host
    // of those that changed.
    void PlaceCollected();

    std::shared_ptr<IPhysicsHost> _host;
    std::vector<SceneCollider> _colliders;
    std::vector<std::pair<const Collider*, std::int32_t>> _byAddress;  // sorted
    std::vector<Rigidbody*> _bodies;
    std::vector<HingeJoint*> _joints;
    std::vector<GroundFootprint> _footprints;
    std::vector<std::optional<ColliderShape>> _shapes;  // per footprint, the shape it was placed from
    std::vector<std::int32_t> _movedColliders;  // kept between Moved calls
    // Places to place again (ascending): colliders that came or changed since the last placing.
    std::vector<std::int32_t> _dirty;
    // The lists changed since the host last took them: it takes the whole list again.
    bool _relisted = false;
    // Kept for the changes' taking, so that it allocates nothing once warm: the freed ones
    // with room for the most the record lists, the renumbering (and _rechained) with room for
    // every collider.
    std::vector<std::pair<const Collider*, std::int32_t>> _byAddressSpare;
    std::vector<const Component*> _freed;
    std::vector<std::int32_t> _remap;
    // Per object on or below which colliders lie, one entry per such collider's place,
    // sorted (by object, then place): a move finds what lies under it without walking the
    // object's hierarchy. Of the lists' structure `_belowStructure`: made again after the
    // lists were, kept in step with the changes they take.
    std::vector<std::pair<const GameObject*, std::int32_t>> _below;
    std::uint64_t _belowStructure = ~std::uint64_t{0};
    // _below stood for the lists when the changes being taken came: it is kept in step with them.
    bool _belowKept = false;
    std::vector<std::pair<const GameObject*, std::int32_t>> _belowSpare;
    std::vector<std::uint8_t> _rechained;
    // What the footprints stand for; the lists are of `_structure`.
    std::uint64_t _structure = ~std::uint64_t{0};
    std::uint64_t _geometry = ~std::uint64_t{0};
    // The ground box of every footprint, and how far a box reaches out of its outline at most.
    float _minX = 0, _minZ = 0, _maxX = 0, _maxZ = 0;
    bool _any = false;
    float _tiltReach = 0;
};

// The colliders near a shape that moves while they are looked at (a controller's or a body's
// pushes), one by one in ascending order. The room asked around the shape is its larger
// ground side; once the shape is more than half of that away from where they were asked,
// those after the last one handed out are asked again.
class NearColliders {
public:
    explicit NearColliders(std::vector<std::int32_t>& storage) : _found(storage) {}
    // Starts again from the first one near the shape, whose object stands at `at`.
    void Ask(const ColliderShape& shape, const Vector3& at) {
        _last = -1;
        AskAfterLast(shape, at);
    }
    // The next place in PhysicsScene::Colliders(), or -1.
    std::int32_t Next() { return _next < _found.size() ? (_last = _found[_next++]) : -1; }
    // The object now stands at `at`; `shape` gives the shape there.
    template <class Shape>
    void Follow(const Vector3& at, Shape&& shape) {
        const float dx = at.x - _askedAt.x, dz = at.z - _askedAt.z;
        if (dx * dx + dz * dz > _room * _room * 0.25f) AskAfterLast(shape(), at);
    }

private:
    void AskAfterLast(const ColliderShape& shape, const Vector3& at);

    std::vector<std::int32_t>& _found;
    std::size_t _next = 0;
    std::int32_t _last = -1;
    float _room = 0;
    Vector3 _askedAt;
};

}  // namespace Engine::Internal
