#pragma once
// FramePhysicsHost: the match frame's side of the 2D physics and of the navigation agents.
// Frame derives from it, so the physics pre-step (system 0) steps the frame's bodies, the
// navigation-agent system (system 1) moves its bots, and the rules reach the queries
// through Physics().
//
// Bodies: the entities of the kinds that carry a DynamicBody (Actor, DynamicDestructible,
// Door, Exit, Hide, Pickup, RoomTrigger) that are live, not pending destruction and not
// culled, and whose body has a kind; in kind order (type id), then slot order.
//
// Callbacks of a step, through the frame's Signals():
//   - every contact first goes through the frame's EntityManifoldFilter (false drops it);
//   - a contact raises OnCollisionStatic / OnTriggerStatic (StaticCollisionInfo with the
//     entity, the collider's data and the IgnoreCollision setter) or OnCollisionDynamic /
//     OnTriggerDynamic (DynamicCollisionInfo; EntityA and EntityB in the contact's order,
//     so the normal points from A to B);
//   - a contact between an actor and an exit or a room trigger then raises the pair signal,
//     the actor first whichever side of the contact it was on: OnTriggerDynamicActorExit,
//     OnCollisionDynamicActorExit, OnTriggerDynamicActorRoomTrigger,
//     OnCollisionDynamicActorRoomTrigger.
//   A contact whose entity is no longer live (destroyed by an earlier handler of the same
//   step) raises nothing.
//
// Agents: the actors that are live, not pending destruction and not culled, in slot order;
// the frame's region mask is the global NavMeshRegions (so NavMesh::IsRegionMaskActive with
// it is Frame::IsNavMeshRegionActive). The agent notifications raise OnNavMeshTargetReached,
// OnNavMeshWaypointReached and OnNavMeshSearchFailed.
//
// Static colliders: those of the map asset when it implements IMapColliders.
//
// The query world keeps a body list between steps; it is read again at every step and at
// the next query after an entity of a body kind was created or another frame copied in. A
// new entity is to get its body before the next query; enabling, moving or re-layering a
// body is seen at once. InvalidatePhysics forces a new read (after the frame's blocks were
// rewritten by hand).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sim/INavMeshHost.h"
#include "platform/sim/IPhysicsHost.h"
#include "sim/state/EntityTypes.h"

namespace Lockstep {
class Asset;
}

namespace Match {

class Frame;
class IMapColliders;

class FramePhysicsHost : public Lockstep::IPhysicsHost, public Lockstep::INavMeshHost {
public:
    FramePhysicsHost();
    ~FramePhysicsHost() override;
    FramePhysicsHost(const FramePhysicsHost&) = delete;
    FramePhysicsHost& operator=(const FramePhysicsHost&) = delete;

    // The body list is read again before the next query.
    void InvalidatePhysics();

    // --- IPhysicsHost ---
    void GetBodies(std::vector<Lockstep::PhysicsBodyEntry>& bodies) override;
    size_t MaxBodies() const override;
    const Lockstep::StaticWorld2D* GetStaticWorld() const override;
    const Lockstep::PhysicsLayers& GetPhysicsLayers() const override;
    const Lockstep::PhysicsSettings& GetPhysicsSettings() const override;
    Lockstep::FP GetDeltaTime() const override;
    const Lockstep::PhysicsMaterial* FindPhysicsMaterial(Lockstep::AssetRefT<Lockstep::PhysicsMaterial> material) const override;
    Lockstep::PhysicsWorld2D& Physics() override;

    bool FilterStaticContact(Lockstep::StaticContact2D& contact) override;
    bool FilterDynamicContact(Lockstep::DynamicContact2D& contact) override;
    void OnCollisionStatic(Lockstep::StaticContact2D& contact) override;
    void OnTriggerStatic(Lockstep::StaticContact2D& contact) override;
    void OnCollisionDynamic(Lockstep::DynamicContact2D& contact) override;
    void OnTriggerDynamic(Lockstep::DynamicContact2D& contact) override;
    int32_t ActorEntityType() const override { return static_cast<int32_t>(EntityTypes::Actor); }
    void OnCollisionActorPair(const Lockstep::PhysicsBodyEntry& actor, const Lockstep::PhysicsBodyEntry& other,
                              Lockstep::DynamicContact2D& contact) override;
    void OnTriggerActorPair(const Lockstep::PhysicsBodyEntry& actor, const Lockstep::PhysicsBodyEntry& other,
                            Lockstep::DynamicContact2D& contact) override;

    // --- INavMeshHost ---
    void GetNavMeshAgents(std::vector<Lockstep::NavMeshAgentEntry>& agents) override;
    uint64_t GetNavMeshRegionMask() const override;
    const Lockstep::NavMesh* FindNavMesh(Lockstep::AssetRefT<Lockstep::NavMesh> mesh) const override;
    const Lockstep::NavMeshAgentConfig* FindNavMeshAgentConfig(
        Lockstep::AssetRefT<Lockstep::NavMeshAgentConfig> config) const override;
    void OnNavMeshTargetReached(const Lockstep::NavMeshAgentEntry& agent, bool& resetAgent) override;
    void OnNavMeshWaypointReached(const Lockstep::NavMeshAgentEntry& agent, Lockstep::FPVector2 waypoint,
                                  Lockstep::NavMeshWaypointFlags flags, bool& resetAgent) override;
    void OnNavMeshSearchFailed(const Lockstep::NavMeshAgentEntry& agent, bool& resetAgent) override;

private:
    // The list heads of the body kinds' pools, which change whenever an entity of those kinds
    // is created, and the frame number, which changes when another frame is copied in: a
    // changed set means the body list is to be read again.
    using PoolSignature = std::array<int32_t, 22>;

    Frame& Self();
    const Frame& Self() const;
    PoolSignature Signature() const;

    std::unique_ptr<Lockstep::PhysicsWorld2D> _world;
    PoolSignature _signature{};
    // The map asset last looked at by GetStaticWorld and its colliders (null when it has
    // none), so that the cross-cast is made once per map rather than per call.
    mutable const Lockstep::Asset* _collidersOf = nullptr;
    mutable const IMapColliders* _colliders = nullptr;
};

}  // namespace Match
