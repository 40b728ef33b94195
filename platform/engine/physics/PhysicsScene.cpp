#include "platform/engine/physics/PhysicsScene.h"
#include "platform/engine/ComponentCast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/internal/SceneChanges.h"
#include "platform/engine/internal/SceneVersions.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/GroundWorld.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Engine::Internal {

namespace {

// How far a ray's ground path is widened on each side, beyond what tilted boxes need:
// room for the rounding between the ray's floats and the outlines' fixed point.
constexpr float sceneRayMargin = 0.01f;

bool SceneUnderController(const Collider& collider) {
    for (const Transform* t = collider.gameObject()->transform(); t != nullptr; t = t->parent())
        if (t->gameObject()->GetComponent<CharacterController>() != nullptr) return true;
    return false;
}

}  // namespace

PhysicsScene& PhysicsScene::Get() {
    static PhysicsScene scene;
    return scene;
}

PhysicsScene::PhysicsScene() : _host(std::make_shared<GroundWorld>()) {
    // The freed components taken at once are at most what the record lists.
    _freed.reserve(MostChangesListed);
}

SceneCollider PhysicsScene::EntryOf(Collider* collider) {
    SceneCollider entry;
    entry.collider = collider;
    entry.kind = KindOf(*collider);
    entry.controller = ComponentCast<CharacterController>(collider) != nullptr;
    entry.body = collider->attachedRigidbody();
    entry.moves = entry.body != nullptr || collider->_movedOnGround || collider->IsDestroyScheduled() ||
                  SceneUnderController(*collider);
    return entry;
}

void PhysicsScene::Refresh() {
    const SceneVersions& versions = SceneVersionsNow();
    if (versions.structure == _structure) return;
    const SceneChanges& changes = SceneChangesNow();
    if (_structure == ~std::uint64_t{0} || changes.overflow || versions.structure - _structure != changes.covered) {
        Rebuild();
    } else {
        TakeChanges(changes);
        if (_belowKept) _belowStructure = versions.structure;
    }
    ChangesTaken();
    _structure = versions.structure;
    // Room to renumber and to mark every collider, made as they come, so that a later drop of
    // freed ones or hanging again (in a frame that makes nothing) allocates nothing.
    if (_remap.capacity() < _colliders.size()) _remap.reserve(_colliders.capacity());
    if (_rechained.capacity() < _colliders.size()) _rechained.reserve(_colliders.capacity());
}

void PhysicsScene::Rebuild() {
    _colliders.clear();
    _bodies.clear();
    _joints.clear();
    for (Component* c : Runtime::Components()) {
        if (c == nullptr) continue;
        if (auto* collider = ComponentCast<Collider>(c)) {
            _colliders.push_back(EntryOf(collider));
        } else if (auto* body = ComponentCast<Rigidbody>(c)) {
            _bodies.push_back(body);
        } else if (auto* joint = ComponentCast<HingeJoint>(c)) {
            _joints.push_back(joint);
        }
    }
    _byAddress.clear();
    for (std::size_t i = 0; i < _colliders.size(); ++i)
        _byAddress.emplace_back(_colliders[i].collider, static_cast<std::int32_t>(i));
    std::sort(_byAddress.begin(), _byAddress.end());
    _footprints.resize(_colliders.size());
    _shapes.resize(_colliders.size());
    _dirty.clear();
    _relisted = false;
    _geometry = ~std::uint64_t{0};
    _belowStructure = ~std::uint64_t{0};
}

void PhysicsScene::TakeChanges(const SceneChanges& changes) {
    _belowKept = _belowStructure == _structure;
    if (!changes.freed.empty()) DropFreed(changes.freed);
    const std::size_t kept = _colliders.size(), bodiesKept = _bodies.size();
    for (const SlotId id : changes.attached) {
        auto* c = static_cast<Component*>(ResolveObject(id));
        if (c == nullptr) continue;  // freed since
        if (auto* collider = ComponentCast<Collider>(c)) {
            _dirty.push_back(static_cast<std::int32_t>(_colliders.size()));
            _colliders.push_back(EntryOf(collider));
        } else if (auto* body = ComponentCast<Rigidbody>(c)) {
            _bodies.push_back(body);
        } else if (auto* joint = ComponentCast<HingeJoint>(c)) {
            _joints.push_back(joint);
        }
    }
    if (_colliders.size() != kept) {
        _relisted = true;
        _footprints.resize(_colliders.size());
        _shapes.resize(_colliders.size());
        // The newcomers sorted by address after the kept ones, merged into them in place of
        // their own (the spare list, traded with the kept one, holds the merge).
        for (std::size_t i = kept; i < _colliders.size(); ++i)
            _byAddress.emplace_back(_colliders[i].collider, static_cast<std::int32_t>(i));
        const auto newcomers = _byAddress.begin() + static_cast<std::ptrdiff_t>(_byAddress.size() - (_colliders.size() - kept));
        std::sort(newcomers, _byAddress.end());
        _byAddressSpare.resize(_byAddress.size());
        std::merge(_byAddress.begin(), newcomers, newcomers, _byAddress.end(), _byAddressSpare.begin());
        std::swap(_byAddress, _byAddressSpare);
    }
    // A rigid body or a controller that came changes the colliders at and below its object.
    for (std::size_t i = kept; i < _colliders.size(); ++i)
        if (_colliders[i].controller) Rehang(_colliders[i].collider->gameObject());
    for (std::size_t i = bodiesKept; i < _bodies.size(); ++i) Rehang(_bodies[i]->gameObject());
    for (const SlotId id : changes.rehung)
        if (auto* object = dynamic_cast<GameObject*>(ResolveObject(id))) Rehang(object);
    std::sort(_dirty.begin(), _dirty.end());
    _dirty.erase(std::unique(_dirty.begin(), _dirty.end()), _dirty.end());
    if (_belowKept) KeepBelow(kept);
}

void PhysicsScene::KeepBelow(std::size_t kept) {
    // The kept colliders worked out again may hang elsewhere now: their entries go, and come
    // again with the newcomers' as their objects now stand.
    _rechained.assign(_colliders.size(), 0);
    bool rechained = false;
    for (const std::int32_t at : _dirty)
        if (static_cast<std::size_t>(at) < kept) _rechained[static_cast<std::size_t>(at)] = 1, rechained = true;
    if (rechained)
        std::erase_if(_below, [this](const auto& e) { return _rechained[static_cast<std::size_t>(e.second)] != 0; });
    const std::size_t before = _below.size();
    for (const std::int32_t at : _dirty)
        for (const GameObject* o = _colliders[static_cast<std::size_t>(at)].collider->gameObject(); o != nullptr;
             o = o->parent())
            _below.emplace_back(o, at);
    if (_below.size() == before) return;
    KeepBelowSpareRoom();
    const auto added = _below.begin() + static_cast<std::ptrdiff_t>(before);
    std::sort(added, _below.end());
    _belowSpare.resize(_below.size());
    std::merge(_below.begin(), added, added, _below.end(), _belowSpare.begin());
    std::swap(_below, _belowSpare);
}

void PhysicsScene::DropFreed(const std::vector<const Component*>& freed) {
    _freed.assign(freed.begin(), freed.end());
    std::sort(_freed.begin(), _freed.end());
    const auto gone = [this](const Component* c) { return std::binary_search(_freed.begin(), _freed.end(), c); };
    std::erase_if(_bodies, gone);
    std::erase_if(_joints, gone);
    // The colliders left keep their order; each one's new place, or -1.
    _remap.assign(_colliders.size(), -1);
    std::size_t to = 0;
    for (std::size_t from = 0; from < _colliders.size(); ++from) {
        if (gone(_colliders[from].collider)) continue;
        _remap[from] = static_cast<std::int32_t>(to);
        if (to != from) {
            _colliders[to] = _colliders[from];
            _footprints[to] = _footprints[from];
            _shapes[to] = _shapes[from];
        }
        ++to;
    }
    if (to == _colliders.size()) return;
    _relisted = true;
    _colliders.resize(to);
    _footprints.resize(to);
    _shapes.resize(to);
    const auto renumber = [this](std::int32_t& at) { return (at = _remap[static_cast<std::size_t>(at)]) < 0; };
    std::erase_if(_byAddress, [&](std::pair<const Collider*, std::int32_t>& e) { return renumber(e.second); });
    std::erase_if(_dirty, renumber);
    if (_belowKept) std::erase_if(_below, [&](std::pair<const GameObject*, std::int32_t>& e) { return renumber(e.second); });
}

void PhysicsScene::Rehang(GameObject* object) {
    for (Component* c : object->GetComponents()) {
        auto* collider = ComponentCast<Collider>(c);
        if (collider == nullptr) continue;
        const std::int32_t at = Find(collider);
        if (at < 0) continue;
        SceneCollider& entry = _colliders[static_cast<std::size_t>(at)];
        const SceneCollider now = EntryOf(collider);
        if (now.moves != entry.moves) _relisted = true;
        entry = now;
        // Its rigid body, its destroy mark or (after a change of parent) its place may be new.
        _dirty.push_back(at);
    }
    for (GameObject* child : object->children()) Rehang(child);
}

const std::vector<SceneCollider>& PhysicsScene::Colliders() {
    Refresh();
    return _colliders;
}

const std::vector<Rigidbody*>& PhysicsScene::Bodies() {
    Refresh();
    return _bodies;
}

const std::vector<HingeJoint*>& PhysicsScene::Joints() {
    Refresh();
    return _joints;
}

std::int32_t PhysicsScene::IndexOf(const Collider* collider) {
    Refresh();
    return Find(collider);
}

std::int32_t PhysicsScene::Find(const Collider* collider) const {
    const auto at = std::lower_bound(_byAddress.begin(), _byAddress.end(), std::make_pair(collider, std::int32_t{0}),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return at != _byAddress.end() && at->first == collider ? at->second : -1;
}

void PhysicsScene::PlaceOne(std::size_t index) {
    const SceneCollider& entry = _colliders[index];
    GroundFootprint& footprint = _footprints[index];
    footprint = GroundFootprint{};
    footprint.moves = entry.moves;
    std::optional<ColliderShape>& shape = _shapes[index];
    shape = ShapeOf(*entry.collider, entry.kind);
    if (!shape) return;
    footprint.shape = shape->outline;
    footprint.place = shape->place;
    Widen(*shape);
}

void PhysicsScene::Widen(const ColliderShape& shape) {
    const float minX = GroundFloat(shape.ground.Min.X), minZ = GroundFloat(shape.ground.Min.Y);
    const float maxX = GroundFloat(shape.ground.Max.X), maxZ = GroundFloat(shape.ground.Max.Y);
    if (!_any) {
        _minX = minX, _minZ = minZ, _maxX = maxX, _maxZ = maxZ;
        _any = true;
    } else {
        _minX = std::min(_minX, minX), _minZ = std::min(_minZ, minZ);
        _maxX = std::max(_maxX, maxX), _maxZ = std::max(_maxZ, maxZ);
    }
    _tiltReach = std::max(_tiltReach, shape.tiltReach);
}

std::uint64_t PhysicsScene::Place() {
    Refresh();
    const SceneVersions& versions = SceneVersionsNow();
    const std::uint64_t geometry = versions.geometry;
    if (geometry != _geometry) {
        // Placed before and only listed transforms changed since (components may have come
        // or gone): what lies under them, and what came or changed, is placed again; else
        // everything.
        if (_geometry == ~std::uint64_t{0} || versions.movedAll) {
            _any = false;
            _tiltReach = 0;
            for (std::size_t i = 0; i < _colliders.size(); ++i) PlaceOne(i);
            _host->Place(_footprints);
            _dirty.clear();
            _relisted = false;
        } else {
            PlaceChanged();
        }
        _geometry = geometry;
    }
    MovesPlaced();
    return geometry;
}

void PhysicsScene::PlaceChanged() {
    _movedColliders.clear();
    for (const Transform* t : SceneVersionsNow().moved) CollectMoved(t->gameObject());
    _movedColliders.insert(_movedColliders.end(), _dirty.begin(), _dirty.end());
    _dirty.clear();
    std::sort(_movedColliders.begin(), _movedColliders.end());
    _movedColliders.erase(std::unique(_movedColliders.begin(), _movedColliders.end()), _movedColliders.end());
    // A footprint that stands still in the ground world (no body, not under a controller)
    // is only handed over with all the others. One that moved once is likely to move again (a
    // view's hit box following its actor): from now on it is one of the moving ones, so that
    // its next moves are placed on their own.
    for (const std::int32_t at : _movedColliders) {
        SceneCollider& entry = _colliders[static_cast<std::size_t>(at)];
        if (entry.moves) continue;
        entry.moves = true;
        entry.collider->_movedOnGround = true;
        _relisted = true;
    }
    if (!_relisted) {
        PlaceCollected();
        return;
    }
    // The host takes the whole list again, with the ground box around every footprint as
    // placing them all would make it; only what moved or changed is worked out again.
    for (const std::int32_t at : _movedColliders) PlaceOne(static_cast<std::size_t>(at));
    _any = false;
    _tiltReach = 0;
    for (const std::optional<ColliderShape>& shape : _shapes)
        if (shape) Widen(*shape);
    _host->Place(_footprints);
    _relisted = false;
}

void PhysicsScene::PlaceCollected() {
    for (const std::int32_t at : _movedColliders) {
        const auto i = static_cast<std::size_t>(at);
        const GroundFootprint before = _footprints[i];
        PlaceOne(i);
        if (!(_footprints[i] == before)) _host->Move(at, _footprints[i]);
    }
}

void PhysicsScene::Moved(const Transform* moved, std::uint64_t placedAt) {
    const SceneVersions& now = SceneVersionsNow();
    // Components came or went meanwhile (taken into the lists or not): the next query places
    // what changed, with what moved, and hands the host the lists as they now stand.
    if (moved == nullptr || now.structure != _structure || _relisted || !_dirty.empty()) return;
    // The colliders under what moved, found from its hierarchy, placed in ascending order.
    _movedColliders.clear();
    CollectMoved(moved->gameObject());
    std::sort(_movedColliders.begin(), _movedColliders.end());
    PlaceCollected();
    if (placedAt == _geometry) _geometry = now.geometry;
}

void PhysicsScene::IndexBelow() {
    Refresh();
    if (_belowStructure == _structure) return;
    _below.clear();
    for (std::size_t i = 0; i < _colliders.size(); ++i)
        for (const GameObject* o = _colliders[i].collider->gameObject(); o != nullptr; o = o->parent())
            _below.emplace_back(o, static_cast<std::int32_t>(i));
    std::sort(_below.begin(), _below.end());
    KeepBelowSpareRoom();
    _belowStructure = _structure;
}

void PhysicsScene::KeepBelowSpareRoom() {
    // The merge's list trades places with _below: it has the room _below has, grown with it,
    // so a later merge of no more entries (a collider hung again) allocates nothing.
    if (_belowSpare.capacity() < _below.capacity()) _belowSpare.reserve(_below.capacity());
}

void PhysicsScene::CollectMoved(const GameObject* object) {
    IndexBelow();
    auto at = std::lower_bound(_below.begin(), _below.end(), std::make_pair(object, std::int32_t{-1}));
    for (; at != _below.end() && at->first == object; ++at) _movedColliders.push_back(at->second);
}

void PhysicsScene::Near(const ColliderShape& shape, float margin, std::vector<std::int32_t>& found) {
    Place();
    const Lockstep::FP grow = GroundFixed(std::max(margin, 0.0f));
    const Lockstep::FPVector2 min = shape.ground.Min, max = shape.ground.Max;
    Lockstep::Transform2D place;
    place.Position = {(min.X + max.X) / Lockstep::FP::FromRaw(2 * Lockstep::FP::RawOne),
                      (min.Y + max.Y) / Lockstep::FP::FromRaw(2 * Lockstep::FP::RawOne)};
    const Lockstep::Shape2DConfig box = Lockstep::Shape2DConfig::Box(
        {(max.X - min.X) / Lockstep::FP::FromRaw(2 * Lockstep::FP::RawOne) + grow,
         (max.Y - min.Y) / Lockstep::FP::FromRaw(2 * Lockstep::FP::RawOne) + grow});
    _host->Overlap(box, place, found);
}

void PhysicsScene::Along(const Vector3& origin, const Vector3& direction, float maxDistance,
                         std::vector<std::int32_t>& found) {
    Place();
    found.clear();
    if (!_any) return;
    const float length = direction.magnitude();
    if (!(length > 0)) {
        // No way to tell where it goes: every box.
        for (std::size_t i = 0; i < _colliders.size(); ++i)
            if (_colliders[i].kind == ColliderKind::Box) found.push_back(static_cast<std::int32_t>(i));
        return;
    }
    const float gx = direction.x / length, gz = direction.z / length;
    const float ground = std::sqrt(gx * gx + gz * gz);
    float reach = std::isnan(maxDistance) ? std::numeric_limits<float>::infinity() : maxDistance * ground;
    if (!(reach > 0)) reach = 0;
    // Nothing lies farther than the farthest corner of the box around every footprint.
    const float farX = std::max(std::fabs(_minX - origin.x), std::fabs(_maxX - origin.x));
    const float farZ = std::max(std::fabs(_minZ - origin.z), std::fabs(_maxZ - origin.z));
    reach = std::min(reach, std::sqrt(farX * farX + farZ * farZ));
    const float margin = sceneRayMargin + _tiltReach;
    Lockstep::Transform2D place;
    Lockstep::Shape2DConfig shape;
    if (reach <= margin || ground <= 0) {
        place.Position = GroundPoint(origin);
        shape = Lockstep::Shape2DConfig::Circle(GroundFixed(reach + margin));
    } else {
        const float half = reach * 0.5f;
        place.Position = GroundPoint(origin + Vector3(gx / ground, 0, gz / ground) * half);
        place.Rotation = GroundFixed(std::atan2(static_cast<double>(gz), static_cast<double>(gx)));
        shape = Lockstep::Shape2DConfig::Box({GroundFixed(half + margin), GroundFixed(margin)});
    }
    _host->Overlap(shape, place, found);
    std::erase_if(found, [this](std::int32_t i) {
        return i < 0 || static_cast<std::size_t>(i) >= _colliders.size() ||
               _colliders[static_cast<std::size_t>(i)].kind != ColliderKind::Box;
    });
}

void NearColliders::AskAfterLast(const ColliderShape& shape, const Vector3& at) {
    _room = std::max(GroundFloat(shape.ground.Max.X - shape.ground.Min.X),
                     GroundFloat(shape.ground.Max.Y - shape.ground.Min.Y));
    _askedAt = at;
    PhysicsScene::Get().Near(shape, _room, _found);
    _next = static_cast<std::size_t>(std::upper_bound(_found.begin(), _found.end(), _last) - _found.begin());
}

void PhysicsScene::Meeting(const ColliderShape& shape, std::vector<std::int32_t>& found) {
    Place();
    _host->Overlap(shape.outline, shape.place, found);
}

void PhysicsScene::SetHost(std::shared_ptr<IPhysicsHost> host) {
    _host = host != nullptr ? std::move(host) : std::make_shared<GroundWorld>();
    _geometry = ~std::uint64_t{0};
}

void PhysicsScene::Reset() {
    _colliders.clear();
    _byAddress.clear();
    _below.clear();
    _belowStructure = ~std::uint64_t{0};
    _bodies.clear();
    _joints.clear();
    _footprints.clear();
    _shapes.clear();
    _dirty.clear();
    _relisted = false;
    _structure = ~std::uint64_t{0};
    SetHost(nullptr);
}

}  // namespace Engine::Internal
