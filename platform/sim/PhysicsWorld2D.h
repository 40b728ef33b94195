#pragma once
// PhysicsWorld2D: the 2D physics of one frame: the step of the physics pre-step and the
// queries of the rules (circle and box overlaps, ray and line casts on layer masks). It is
// bound to its host (the frame, IPhysicsHost) and holds only derived data: the body list
// and the broad phase (the placed bodies ordered along X), made again by every Step and,
// when Invalidate was called, by the next query. Queries read positions, enabled switches
// and layers live from the bodies, so a body switched off, moved or put on another layer
// during a tick is seen at once; kinematic bodies (the actors the rules move) are always
// tested, and the other bodies are found by their placed bounds with a margin of QuerySkin
// around the query.
//
// The host calls Invalidate when bodies appear or vanish between steps (an entity with a
// body created or destroyed, a frame copied, reset or read from bytes).
//
// The step (see IPhysicsHost for the order of callbacks):
//   1. Integration of every enabled dynamic body: velocity += gravity x dt (solids only),
//      velocity x= max(0, 1 - LinearDamping x dt), position += velocity x dt.
//   2. Contacts, every tick while the overlap lasts, on the positions after integration:
//      - body / static collider, on colliding layers: a solid dynamic body against a solid
//        collider (OnCollisionStatic) or against a trigger collider (OnTriggerStatic); a
//        solid kinematic body against a trigger collider (OnTriggerStatic). Trigger bodies
//        do not sense the map, and kinematic bodies do not collide with it. With
//        PhysicsSettings.RaiseCollisionEventsForStatics off, these contacts are still
//        filtered and resolved but not reported.
//      - body / body, on colliding layers: not two triggers, and not two solid kinematic
//        bodies. With a trigger on either side it is a trigger contact (OnTriggerDynamic),
//        else a collision (OnCollisionDynamic).
//   3. Resolution of the solid contacts that are not ignored and have a dynamic side:
//      PhysicsSettings.SolverIterations passes that stop the approaching velocity along the
//      normal (bouncing back by the larger restitution, and taking friction off the sliding
//      velocity), then one position correction of
//      max(0, penetration - PenetrationAllowance) x PenetrationCorrection, shared by inverse
//      mass (a kinematic side does not move).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/Hit2D.h"
#include "platform/sim/PhysicsContact2D.h"
#include "platform/sim/Shape2DConfig.h"
#include "platform/sim/Transform2D.h"

namespace Lockstep {

class IPhysicsHost;

namespace detail {
struct WorldShape2D;
}  // namespace detail

class PhysicsWorld2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr FP QuerySkin = FP::FromRaw(FP::RawOne / 2);

    explicit PhysicsWorld2D(IPhysicsHost& host);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // One physics step of the host's frame.
    void Step();
    // The body list is to be read again from the host before the next query.
    void Invalidate();

    // --- Queries. Layer masks have bit i for layer i; AllLayers takes every layer. ---
    // Everything overlapping (or touching) the circle.
    HitCollection2D OverlapCircle(FPVector2 center, FP radius, uint32_t layerMask, QueryOptions options = {});
    // Everything overlapping (or touching) the box of half sizes `extents`, turned by
    // `rotation` radians about its centre.
    HitCollection2D OverlapBox(FPVector2 center, FPVector2 extents, FP rotation, uint32_t layerMask, QueryOptions options = {});
    // Everything overlapping the shape placed by the transform.
    HitCollection2D OverlapShape(const Transform2D& transform, const Shape2DConfig& shape, uint32_t layerMask,
                                 QueryOptions options = {});
    // The same into a collection the caller keeps: once it has held as many hits, the query
    // allocates nothing.
    void OverlapShape(const Transform2D& transform, const Shape2DConfig& shape, uint32_t layerMask, HitCollection2D& into,
                      QueryOptions options = {});
    // The nearest hit of the ray from `origin` along `direction` (normalised here) for
    // `distance`, or none (none for a zero direction).
    std::optional<Hit2D> Raycast(FPVector2 origin, FPVector2 direction, FP distance, uint32_t layerMask,
                                 QueryOptions options = {});
    // Every hit of the ray, nearest first (by CastDistance; equal distances in query order).
    HitCollection2D RaycastAll(FPVector2 origin, FPVector2 direction, FP distance, uint32_t layerMask,
                               QueryOptions options = {});
    // The same along the segment from `start` to `end` (nothing when they are equal).
    std::optional<Hit2D> Linecast(FPVector2 start, FPVector2 end, uint32_t layerMask, QueryOptions options = {});
    HitCollection2D LinecastAll(FPVector2 start, FPVector2 end, uint32_t layerMask, QueryOptions options = {});
    // How many of LinecastAll's hits are not the body of `except` (static colliders always
    // count), found without keeping the hits, so any number of them costs no memory.
    int32_t LinecastCount(FPVector2 start, FPVector2 end, uint32_t layerMask, QueryOptions options = {},
                          EntityId except = EntityId::None());

private:
    struct State;

    // Room in every list for the host's MaxBodies, once.
    void Reserve();
    void Refresh();
    void Place();
    void Integrate();
    void FindStaticContacts();
    void FindBodyContacts();
    void Resolve();
    static detail::WorldShape2D ShapeNow(const State& s, size_t index);
    HitCollection2D Overlap(const detail::WorldShape2D& query, uint32_t layerMask, QueryOptions options);
    void Overlap(const detail::WorldShape2D& query, uint32_t layerMask, QueryOptions options, HitCollection2D& hits);
    HitCollection2D Cast(FPVector2 origin, FPVector2 direction, FP distance, uint32_t layerMask, QueryOptions options,
                         bool firstOnly);
    // Calls found(static collider or nullptr, its index or -1, body entry or nullptr, cast) for every collider the
    // ray crosses: statics first, then bodies in host order. False for a zero direction or a
    // negative distance (nothing visited).
    template <class Found>
    bool VisitCast(FPVector2 origin, FPVector2 direction, FP distance, uint32_t layerMask, QueryOptions options,
                   Found&& found);

    IPhysicsHost& _host;
    std::unique_ptr<State> _state;
};

}  // namespace Lockstep
