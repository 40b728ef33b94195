#pragma once
// IPhysicsHost: what the 2D physics needs of the frame that holds the bodies. The match
// frame implements it; the physics pre-step (PhysicsSystem2D) and the queries
// (PhysicsWorld2D) reach the bodies only through it.
//
// Order: GetBodies lists the bodies in the frame's deterministic order (entity kind, then
// slot index), never by address; every contact and callback of a step follows that order,
// so every peer raises the same signals in the same order.
//
// One step: integrate the enabled dynamic bodies; find the contacts of the enabled bodies
// with the map's static colliders (body order, then collider order) and then between bodies
// (pairs (A, B) with A before B, in order of A then B); for each contact ask the manifold
// filter, then call the collision or trigger callback; for a contact between an entity of
// ActorEntityType and another entity, call the actor pair callback right after, with the
// actor first; last, resolve the solid contacts that were not ignored.

#include <cstdint>
#include <vector>

#include "platform/sim/AssetRef.h"
#include "platform/sim/FP.h"
#include "platform/sim/PhysicsContact2D.h"

namespace Lockstep {

class PhysicsLayers;
class PhysicsMaterial;
class PhysicsWorld2D;
class StaticWorld2D;
struct PhysicsSettings;

class IPhysicsHost {
public:
    virtual ~IPhysicsHost() = default;

    // Appends every body the physics is to see (entities with a body component whose kind
    // is not None, leaving out culled entities and those pending destruction), in entity
    // kind order, then slot order. Disabled bodies may be listed; the physics skips them.
    virtual void GetBodies(std::vector<PhysicsBodyEntry>& bodies) = 0;
    // The most bodies GetBodies can list (0: not known); the physics keeps room for that
    // many from its first step, so that its lists never grow in play.
    virtual size_t MaxBodies() const { return 0; }
    // The map's static colliders, null when the frame has no map.
    virtual const StaticWorld2D* GetStaticWorld() const = 0;
    // The layer table and collision matrix (PhysicsLayers::Find of the frame's assets).
    virtual const PhysicsLayers& GetPhysicsLayers() const = 0;
    // The frame's physics settings (gravity, penetration allowance and correction, solver
    // iterations).
    virtual const PhysicsSettings& GetPhysicsSettings() const = 0;
    // The length of one tick in seconds.
    virtual FP GetDeltaTime() const = 0;
    // The material a body names, null for none.
    virtual const PhysicsMaterial* FindPhysicsMaterial(AssetRefT<PhysicsMaterial> material) const = 0;
    // The query and step object bound to this host (owned by the host).
    virtual PhysicsWorld2D& Physics() = 0;

    // The manifold filter: false drops the contact (no callback, no resolution). Setting
    // the contact's Ignore keeps the callbacks but skips the resolution.
    virtual bool FilterStaticContact(StaticContact2D& contact) {
        (void)contact;
        return true;
    }
    virtual bool FilterDynamicContact(DynamicContact2D& contact) {
        (void)contact;
        return true;
    }

    // A solid contact (neither side a trigger) of a body with a static collider.
    virtual void OnCollisionStatic(StaticContact2D& contact) { (void)contact; }
    // A body overlapping a static trigger.
    virtual void OnTriggerStatic(StaticContact2D& contact) { (void)contact; }
    // A solid contact between two bodies.
    virtual void OnCollisionDynamic(DynamicContact2D& contact) { (void)contact; }
    // Two bodies overlapping, one of them a trigger.
    virtual void OnTriggerDynamic(DynamicContact2D& contact) { (void)contact; }

    // The entity type whose bodies are passed first to the actor pair callbacks; 0 turns
    // the pair callbacks off.
    virtual int32_t ActorEntityType() const { return 0; }
    // Right after OnCollisionDynamic / OnTriggerDynamic of a contact between an entity of
    // ActorEntityType and an entity of another type: `actor` is the actor's side and
    // `other` the other side, whichever of A and B they are; the contact is unchanged.
    virtual void OnCollisionActorPair(const PhysicsBodyEntry& actor, const PhysicsBodyEntry& other, DynamicContact2D& contact) {
        (void)actor;
        (void)other;
        (void)contact;
    }
    virtual void OnTriggerActorPair(const PhysicsBodyEntry& actor, const PhysicsBodyEntry& other, DynamicContact2D& contact) {
        (void)actor;
        (void)other;
        (void)contact;
    }
};

}  // namespace Lockstep
