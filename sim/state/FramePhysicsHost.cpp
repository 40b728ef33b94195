/*
 * Connects the physics world and the navigation agents to the frame they work on. Going in, it
 * lists bodies and agents as pointers into the frame's entity pools and answers lookups of
 * settings and assets from the frame. Coming out, it turns contacts and agent notifications into
 * the frame's signals, first resolving entity ids to live entities. The query world is made on
 * first use, and a signature of the pools, stored whenever the bodies are listed, tells when its
 * list is out of date.
 */
#include "sim/state/FramePhysicsHost.h"

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/NavMeshAgentConfig.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "platform/sim/SimulationConfig.h"
#include "sim/state/Frame.h"
#include "sim/state/IMapColliders.h"

namespace Match {

namespace {

// The kinds whose records carry a DynamicBody, in kind order.
#define MATCH_BODY_KINDS(X) \
    X(Actor)                \
    X(DynamicDestructible)  \
    X(Door)                 \
    X(Exit)                 \
    X(Hide)                 \
    X(Pickup)               \
    X(RoomTrigger)

// Comparing the masked flags with Active asks two things at once: that Active is set and that the
// other flags in the mask are clear. An active entity that is pending destruction keeps two bits
// after masking and so fails.
bool Listed(const Entity& entity) { return (entity._flags & WalkFilter(true)) == EntityFlags::Active; }

// Every slot ever handed out of the kind's pool, in slot order, that is live, not pending
// and not culled.
template <class K, class F>
void ForEachListed(_entities_& store, F&& fn) {
    // Goes through the pool by slot rather than along the used list, so the order does not depend
    // on how that list is linked. Freed slots are within the count too, and Listed is what drops
    // them. The count is read once, so slots first handed out during the walk are not visited.
    K* pool = KindTraits<K>::Pool(store);
    const int32_t count = KindTraits<K>::Header(store).Count;
    for (int32_t i = 0; i < count; ++i) {
        if (Listed(pool[i]._entity)) {
            fn(pool[i]);
        }
    }
}

Lockstep::EntityId IdOf(const Entity& entity) { return entity._ref.ToEntityId(); }

// The asset the reference names in the frame's database; null for none or without one.
template <class T>
const T* FindIn(const Frame& f, Lockstep::AssetRefT<T> ref) {
    const Lockstep::FrameContext* context = f.Context();
    // The three cases give the same null, so a caller cannot tell a missing database from an empty
    // reference.
    if (!ref.IsValid() || context == nullptr || context->Assets == nullptr) {
        return nullptr;
    }
    return context->Assets->FindById<T>(ref._id);
}

}  // namespace

// Constructor and destructor are defined here because destroying the unique_ptr needs the complete
// PhysicsWorld2D, which this file includes.
FramePhysicsHost::FramePhysicsHost() = default;
FramePhysicsHost::~FramePhysicsHost() = default;

// Valid only because the host is a base of Frame; a host object that was not part of a Frame must
// not reach this cast. It needs the full Frame type, hence its place here.
Frame& FramePhysicsHost::Self() { return static_cast<Frame&>(*this); }
const Frame& FramePhysicsHost::Self() const { return static_cast<const Frame&>(*this); }

void FramePhysicsHost::InvalidatePhysics() {
    // Until Physics() is first called there is no world, and so no list to drop.
    if (_world != nullptr) {
        _world->Invalidate();
    }
}

FramePhysicsHost::PoolSignature FramePhysicsHost::Signature() const {
    PoolSignature signature{};
    const _entities_* store = Self().Entities();
    if (store == nullptr) {
        return signature;
    }
    size_t i = 0;
// Three values for each of the seven body kinds fill elements 0 to 20, and the frame number goes
// into element 21, which is the 22 of PoolSignature. Adding a kind to MATCH_BODY_KINDS means
// raising that size by three.
#define MATCH_BODY_KIND_SIGNATURE(K)              \
    signature[i++] = store->K##Header.FreePtr;    \
    signature[i++] = store->K##Header.UsedPtr;    \
    signature[i++] = store->K##Header.Count;
    MATCH_BODY_KINDS(MATCH_BODY_KIND_SIGNATURE)
#undef MATCH_BODY_KIND_SIGNATURE
    signature[i] = Self().Number();
    return signature;
}

// --- IPhysicsHost ---

void FramePhysicsHost::GetBodies(std::vector<Lockstep::PhysicsBodyEntry>& bodies) {
    _entities_* store = Self().Entities();
    // Without a store, both the list and the stored signature are left as they were.
    if (store == nullptr) {
        return;
    }
    // The list read here is the one queries use until the pools change again.
    _signature = Signature();
// The entries point into the pool records instead of copying them, so a change to a transform or
// body is visible through the list without reading it again. Entities whose body kind is None are
// left out here, as they may well be live without a body.
#define MATCH_LIST_BODIES(K)                                                                  \
    ForEachListed<Match::K>(*store, [&bodies](Match::K& record) {                             \
        if (record.DynamicBody.Kind != Lockstep::DynamicBodyKind::None) {                     \
            bodies.push_back({IdOf(record._entity), &record.Transform2D, &record.DynamicBody}); \
        }                                                                                     \
    });
    // The order of the kinds in MATCH_BODY_KINDS is the order of the bodies in the list, so
    // reordering the macro reorders what physics receives.
    MATCH_BODY_KINDS(MATCH_LIST_BODIES)
#undef MATCH_LIST_BODIES
}

size_t FramePhysicsHost::MaxBodies() const {
    size_t most = 0;
// GetBodies adds at most one entry per slot, so the sum of the pool capacities bounds the list
// however many entities are live.
#define MATCH_BODY_KIND_CAPACITY(K) most += static_cast<size_t>(KindTraits<Match::K>::Capacity);
    MATCH_BODY_KINDS(MATCH_BODY_KIND_CAPACITY)
#undef MATCH_BODY_KIND_CAPACITY
    return most;
}

const Lockstep::StaticWorld2D* FramePhysicsHost::GetStaticWorld() const {
    const Lockstep::Asset* map = Self().Map();
    // The result of the cast is kept even when it is null, so a map without colliders is not cast
    // again on each call. A null map at the start equals the initial _collidersOf and leaves
    // _colliders null. Only the cast is cached; the static world itself is asked for every time.
    if (map != _collidersOf) {
        _collidersOf = map;
        _colliders = dynamic_cast<const IMapColliders*>(map);
    }
    return _colliders != nullptr ? _colliders->GetStaticWorld() : nullptr;
}

const Lockstep::PhysicsLayers& FramePhysicsHost::GetPhysicsLayers() const {
    const Lockstep::FrameContext* context = Self().Context();
    // Physics needs some set of layers even when the frame has no context or database, so the
    // defaults stand in.
    if (context == nullptr || context->Assets == nullptr) {
        return Lockstep::PhysicsLayers::Default();
    }
    return Lockstep::PhysicsLayers::Find(*context->Assets);
}

const Lockstep::PhysicsSettings& FramePhysicsHost::GetPhysicsSettings() const { return Self().Global()->PhysicsSettings; }

Lockstep::FP FramePhysicsHost::GetDeltaTime() const { return Self().DeltaTime(); }

const Lockstep::PhysicsMaterial* FramePhysicsHost::FindPhysicsMaterial(
    Lockstep::AssetRefT<Lockstep::PhysicsMaterial> material) const {
    return FindIn(Self(), material);
}

Lockstep::PhysicsWorld2D& FramePhysicsHost::Physics() {
    if (_world == nullptr) {
        _world = std::make_unique<Lockstep::PhysicsWorld2D>(*this);
    } else if (Signature() != _signature) {
        _world->Invalidate();
    }
    return *_world;
}

bool FramePhysicsHost::FilterStaticContact(Lockstep::StaticContact2D& contact) {
    return Self().EntityManifoldFilter().Filter(Self(), contact);
}

bool FramePhysicsHost::FilterDynamicContact(Lockstep::DynamicContact2D& contact) {
    return Self().EntityManifoldFilter().Filter(Self(), contact);
}

namespace {

// The collision record of a static contact, or an empty entity when the body's entity is no
// longer live.
StaticCollisionInfo StaticInfo(Frame& f, Lockstep::StaticContact2D& contact) {
    StaticCollisionInfo info = StaticCollisionInfo::FromManifold(contact);
    info.Entity = f.GetEntity(EntityRef::FromEntityId(contact.Body.Entity));
    return info;
}

DynamicCollisionInfo DynamicInfo(Frame& f, Lockstep::DynamicContact2D& contact) {
    // Both entities are looked up separately and either may come out null, so callers test the two
    // before raising. A and B stay in the contact's order.
    DynamicCollisionInfo info = DynamicCollisionInfo::FromManifold(contact);
    info.EntityA = f.GetEntity(EntityRef::FromEntityId(contact.A.Entity));
    info.EntityB = f.GetEntity(EntityRef::FromEntityId(contact.B.Entity));
    return info;
}

}  // namespace

void FramePhysicsHost::OnCollisionStatic(Lockstep::StaticContact2D& contact) {
    Frame& f = Self();
    const StaticCollisionInfo info = StaticInfo(f, contact);
    // The contact holds an entity id, not a pointer, and a handler that ran earlier in the step
    // may have destroyed that entity.
    if (info.Entity != nullptr) {
        f.Signals().OnCollisionStatic(info);
    }
}

void FramePhysicsHost::OnTriggerStatic(Lockstep::StaticContact2D& contact) {
    Frame& f = Self();
    const StaticCollisionInfo info = StaticInfo(f, contact);
    if (info.Entity != nullptr) {
        f.Signals().OnTriggerStatic(info);
    }
}

void FramePhysicsHost::OnCollisionDynamic(Lockstep::DynamicContact2D& contact) {
    Frame& f = Self();
    const DynamicCollisionInfo info = DynamicInfo(f, contact);
    // One missing side is enough to drop the signal, so handlers can use both entities without a
    // null test.
    if (info.EntityA != nullptr && info.EntityB != nullptr) {
        f.Signals().OnCollisionDynamic(info);
    }
}

void FramePhysicsHost::OnTriggerDynamic(Lockstep::DynamicContact2D& contact) {
    Frame& f = Self();
    const DynamicCollisionInfo info = DynamicInfo(f, contact);
    if (info.EntityA != nullptr && info.EntityB != nullptr) {
        f.Signals().OnTriggerDynamic(info);
    }
}

namespace {

// The pair signal of an actor touching an exit or a room trigger (the solid or the trigger
// one), the actor first.
template <bool Trigger>
void RaiseActorPair(Frame& f, const Lockstep::PhysicsBodyEntry& actor, const Lockstep::PhysicsBodyEntry& other,
                    Lockstep::DynamicContact2D& contact) {
    // The typed reference is rebuilt from index and version, so a slot reused by a newer actor
    // does not pass for the one in the contact.
    Actor* a = f.GetActor(EntityRefActor(actor.Entity.Index, actor.Entity.Version));
    if (a == nullptr) {
        return;
    }
    // The type decides which pool the index belongs to and must be tested before the lookup. Other
    // types, such as a door or a pickup, raise no pair signal.
    const Lockstep::EntityId id = other.Entity;
    if (id.Type == static_cast<int32_t>(EntityTypes::Exit)) {
        if (Exit* exit = f.GetExit(EntityRefExit(id.Index, id.Version))) {
            if constexpr (Trigger) {
                // The actor comes first as an argument, but the collision info keeps the contact's
                // order, so its EntityA may be the exit. Handlers that use the normal have to
                // check which side the actor is on.
                f.Signals().OnTriggerDynamicActorExit(a, exit, DynamicInfo(f, contact));
            } else {
                f.Signals().OnCollisionDynamicActorExit(a, exit, DynamicInfo(f, contact));
            }
        }
    } else if (id.Type == static_cast<int32_t>(EntityTypes::RoomTrigger)) {
        if (RoomTrigger* trigger = f.GetRoomTrigger(EntityRefRoomTrigger(id.Index, id.Version))) {
            if constexpr (Trigger) {
                f.Signals().OnTriggerDynamicActorRoomTrigger(a, trigger, DynamicInfo(f, contact));
            } else {
                f.Signals().OnCollisionDynamicActorRoomTrigger(a, trigger, DynamicInfo(f, contact));
            }
        }
    }
}

}  // namespace

void FramePhysicsHost::OnCollisionActorPair(const Lockstep::PhysicsBodyEntry& actor, const Lockstep::PhysicsBodyEntry& other,
                                            Lockstep::DynamicContact2D& contact) {
    RaiseActorPair<false>(Self(), actor, other, contact);
}

void FramePhysicsHost::OnTriggerActorPair(const Lockstep::PhysicsBodyEntry& actor, const Lockstep::PhysicsBodyEntry& other,
                                          Lockstep::DynamicContact2D& contact) {
    RaiseActorPair<true>(Self(), actor, other, contact);
}

// --- INavMeshHost ---

void FramePhysicsHost::GetNavMeshAgents(std::vector<Lockstep::NavMeshAgentEntry>& agents) {
    _entities_* store = Self().Entities();
    if (store == nullptr) {
        return;
    }
    // One slot gives at most one agent, so reserving the actor pool's capacity keeps an empty
    // vector from growing during the fill, and from allocating again when it is reused.
    if (agents.capacity() < static_cast<size_t>(KindTraits<Actor>::Capacity)) {
        agents.reserve(static_cast<size_t>(KindTraits<Actor>::Capacity));
    }
    // Every listed actor gives an entry; there is no test on the agent component as there is on
    // the body kind in GetBodies.
    ForEachListed<Actor>(*store, [&agents](Actor& actor) {
        agents.push_back({IdOf(actor._entity), &actor.Transform2D, &actor.NavMeshAgent});
    });
}

uint64_t FramePhysicsHost::GetNavMeshRegionMask() const { return Self().Global()->NavMeshRegions; }

const Lockstep::NavMesh* FramePhysicsHost::FindNavMesh(Lockstep::AssetRefT<Lockstep::NavMesh> mesh) const {
    return FindIn(Self(), mesh);
}

const Lockstep::NavMeshAgentConfig* FramePhysicsHost::FindNavMeshAgentConfig(
    Lockstep::AssetRefT<Lockstep::NavMeshAgentConfig> config) const {
    return FindIn(Self(), config);
}

void FramePhysicsHost::OnNavMeshTargetReached(const Lockstep::NavMeshAgentEntry& agent, bool& resetAgent) {
    Frame& f = Self();
    // resetAgent is passed on by reference, so the caller sees what the handlers decide. If the
    // entity is gone it keeps the value the caller gave it.
    if (Entity* entity = f.GetEntity(EntityRef::FromEntityId(agent.Entity))) {
        f.Signals().OnNavMeshTargetReached(agent.Agent, entity, resetAgent);
    }
}

void FramePhysicsHost::OnNavMeshWaypointReached(const Lockstep::NavMeshAgentEntry& agent, Lockstep::FPVector2 waypoint,
                                                Lockstep::NavMeshWaypointFlags flags, bool& resetAgent) {
    Frame& f = Self();
    if (Entity* entity = f.GetEntity(EntityRef::FromEntityId(agent.Entity))) {
        // The waypoint and flags go by value; resetAgent is the handlers' way to answer.
        f.Signals().OnNavMeshWaypointReached(agent.Agent, entity, waypoint, flags, resetAgent);
    }
}

void FramePhysicsHost::OnNavMeshSearchFailed(const Lockstep::NavMeshAgentEntry& agent, bool& resetAgent) {
    Frame& f = Self();
    // A failed search is only reported here; the host changes nothing on the agent itself.
    if (Entity* entity = f.GetEntity(EntityRef::FromEntityId(agent.Entity))) {
        f.Signals().OnNavMeshSearchFailed(agent.Agent, entity, resetAgent);
    }
}

}  // namespace Match

#undef MATCH_BODY_KINDS
