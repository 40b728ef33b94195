#pragma once
// The records the collision and trigger signals carry: a contact of an entity with a static
// collider of the map (StaticCollisionInfo) or between two entities (DynamicCollisionInfo).
// They are made from the physics step's contact (the 2D manifold; no kind of this game has
// a 3D body, so the 3D fields stay zero) and live for the duration of the signal.
// IgnoreCollision sets the ignore flag of the manifold, so the step does not resolve that
// contact.

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/FPVector3.h"
#include "platform/sim/PhysicsContact2D.h"

namespace Lockstep {
struct StaticCollider2D;
}

namespace Match {

struct Entity;

struct StaticCollisionInfo {
    Match::Entity* Entity = nullptr;
    const Lockstep::StaticCollider2D* StaticData = nullptr;
    Lockstep::FPVector2 ContactPoint;
    Lockstep::FPVector2 ContactNormal;
    Lockstep::FPVector3 ContactPoint3D;
    Lockstep::FPVector3 ContactNormal3D;
    Lockstep::FP Penetration;
    Lockstep::StaticContact2D* Manifold2D = nullptr;

    // The record of a 2D contact; Entity is the frame's to fill in.
    static StaticCollisionInfo FromManifold(Lockstep::StaticContact2D& manifold) {
        StaticCollisionInfo info;
        info.StaticData = manifold.Collider;
        info.ContactPoint = manifold.Point;
        info.ContactNormal = manifold.Normal;
        info.Penetration = manifold.Penetration;
        info.Manifold2D = &manifold;
        return info;
    }

    bool IgnoreCollision() const { return Manifold2D != nullptr && Manifold2D->Ignore; }
    void IgnoreCollision(bool ignore) {
        if (Manifold2D != nullptr) {
            Manifold2D->IgnoreCollision(ignore);
        }
    }
};

struct DynamicCollisionInfo {
    Match::Entity* EntityA = nullptr;
    Match::Entity* EntityB = nullptr;
    Lockstep::FPVector2 ContactPoint;
    Lockstep::FPVector2 ContactNormal;
    Lockstep::FPVector3 ContactPoint3D;
    Lockstep::FPVector3 ContactNormal3D;
    Lockstep::FP Penetration;
    Lockstep::DynamicContact2D* Manifold2D = nullptr;

    // The record of a 2D contact; EntityA and EntityB are the frame's to fill in.
    static DynamicCollisionInfo FromManifold(Lockstep::DynamicContact2D& manifold) {
        DynamicCollisionInfo info;
        info.ContactPoint = manifold.Point;
        info.ContactNormal = manifold.Normal;
        info.Penetration = manifold.Penetration;
        info.Manifold2D = &manifold;
        return info;
    }

    bool IgnoreCollision() const { return Manifold2D != nullptr && Manifold2D->Ignore; }
    void IgnoreCollision(bool ignore) {
        if (Manifold2D != nullptr) {
            Manifold2D->IgnoreCollision(ignore);
        }
    }
};

}  // namespace Match
