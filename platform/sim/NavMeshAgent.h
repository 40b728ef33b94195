#pragma once
// NavMeshAgent: a navigation-mesh agent, a component of the frame's entity records. The
// rules give it a target on a mesh (SetTarget); the navigation-agent system searches the
// path on its next update and then moves (and turns) the entity's transform along it, one
// tick at a time, with the speed, acceleration and turning of the agent's configuration.
//
// Regions: a mesh has up to 64 named regions; InactiveRegions holds the regions this agent
// must not walk through (bit i for region index i). Paths also avoid the regions the frame
// has switched off (the frame's region mask). Changing the regions does not change the path
// already found until ForceRepath (or a new target).
//
// The path is stored inline: at most MaxWaypoints corners. A longer path keeps its first
// corners and is searched again from where the agent stands when it has walked them.
//
// Plain data without padding: the frame copies and hashes it bytewise.

#include <cstdint>
#include <type_traits>

#include "platform/sim/AssetRef.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/NavMeshAgentConfig.h"

namespace Lockstep {

class NavMesh;

// Flags of a waypoint passed to the waypoint-reached notification.
enum class NavMeshWaypointFlags : int32_t {
    None = 0,
    // The last corner of the path: the target itself.
    Target = 1,
};

struct NavMeshAgent {
    static constexpr int32_t MaxWaypoints = 32;

    AssetRefT<NavMeshAgentConfig> Config;
    AssetRefT<NavMesh> Mesh;
    FPVector2 Target;
    // Current velocity along the path (direction times speed); zero when standing.
    FPVector2 Velocity;
    FP Speed;
    uint64_t InactiveRegions = 0;
    int32_t WaypointCount = 0;
    // Index of the next waypoint to walk to.
    int32_t CurrentWaypoint = 0;
    // A target was given and not yet reached or dropped.
    bool HasTarget = false;
    // Waypoints hold a path to the target (or to its first corners, see PathTruncated).
    bool HasPath = false;
    // The path is to be searched on the next update.
    bool RepathRequested = false;
    // The stored waypoints end before the target: search again once they are walked.
    bool PathTruncated = false;
    uint8_t _padding[4] = {0, 0, 0, 0};
    FPVector2 Waypoints[MaxWaypoints] = {};

    // Walk to `target` on `mesh` (the path is searched on the next update of the navigation
    // system). With resetSpeed the agent starts again from speed 0. A null mesh drops the
    // target.
    void SetTarget(FPVector2 target, AssetRefT<NavMesh> mesh, bool resetSpeed = false) {
        if (!mesh.IsValid()) {
            Stop();
            return;
        }
        Target = target;
        Mesh = mesh;
        HasTarget = true;
        RepathRequested = true;
        if (resetSpeed) {
            Speed = FP::Zero;
            Velocity = FPVector2::Zero;
        }
    }
    // Drops the target and the path; the agent stands still.
    void Stop() {
        HasTarget = false;
        HasPath = false;
        RepathRequested = false;
        PathTruncated = false;
        WaypointCount = 0;
        CurrentWaypoint = 0;
        Speed = FP::Zero;
        Velocity = FPVector2::Zero;
        for (FPVector2& waypoint : Waypoints) {
            waypoint = FPVector2::Zero;
        }
    }

    void SetRegionsInactive(uint64_t mask) { InactiveRegions |= mask; }
    void SetRegionsActive(uint64_t mask) { InactiveRegions &= ~mask; }
    bool IsRegionActive(int32_t regionIndex) const {
        return regionIndex < 0 || regionIndex >= 64 || (InactiveRegions & (uint64_t{1} << regionIndex)) == 0;
    }
    // Search the path to the current target again on the next update (nothing without a
    // target).
    void ForceRepath() {
        if (HasTarget) {
            RepathRequested = true;
        }
    }

    friend constexpr bool operator==(const NavMeshAgent&, const NavMeshAgent&) = default;
};

static_assert(std::has_unique_object_representations_v<NavMeshAgent>);

}  // namespace Lockstep
