#pragma once
// INavMeshHost: what the navigation-agent system needs of the frame that holds the agents.
// The match frame implements it.
//
// Order: GetNavMeshAgents lists the agents in slot order (the frame's actors that are not
// culled), so agents move and notifications come in the same order on every peer.
//
// Region mask: a set bit i means region i is switched off for every agent (the frame's
// IsNavMeshRegionActive(mask) is mask == 0 || (mask & GetNavMeshRegionMask()) == 0, see
// NavMesh::IsRegionMaskActive).

#include <cstdint>
#include <vector>

#include "platform/sim/AssetRef.h"
#include "platform/sim/EntityId.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/NavMeshAgent.h"

namespace Lockstep {

class NavMesh;
class NavMeshAgentConfig;
struct Transform2D;

struct NavMeshAgentEntry {
    EntityId Entity;
    Transform2D* Transform = nullptr;
    NavMeshAgent* Agent = nullptr;
};

class INavMeshHost {
public:
    virtual ~INavMeshHost() = default;

    // Appends the agents to move this tick (entities with a navigation agent, not culled,
    // not pending destruction), in slot order.
    virtual void GetNavMeshAgents(std::vector<NavMeshAgentEntry>& agents) = 0;
    // The regions switched off for every agent.
    virtual uint64_t GetNavMeshRegionMask() const = 0;
    // The length of one tick in seconds.
    virtual FP GetDeltaTime() const = 0;
    virtual const NavMesh* FindNavMesh(AssetRefT<NavMesh> mesh) const = 0;
    // Null for none: the agent then uses the values of a new configuration.
    virtual const NavMeshAgentConfig* FindNavMeshAgentConfig(AssetRefT<NavMeshAgentConfig> config) const = 0;

    // Notifications of the navigation-agent system. Setting resetAgent stops the agent
    // (target and path dropped) after the notification.
    virtual void OnNavMeshTargetReached(const NavMeshAgentEntry& agent, bool& resetAgent) {
        (void)agent;
        (void)resetAgent;
    }
    virtual void OnNavMeshWaypointReached(const NavMeshAgentEntry& agent, FPVector2 waypoint, NavMeshWaypointFlags flags,
                                          bool& resetAgent) {
        (void)agent;
        (void)waypoint;
        (void)flags;
        (void)resetAgent;
    }
    virtual void OnNavMeshSearchFailed(const NavMeshAgentEntry& agent, bool& resetAgent) {
        (void)agent;
        (void)resetAgent;
    }
};

}  // namespace Lockstep
