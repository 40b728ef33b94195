/*
 * Moves the agents listed by the host frame, one after another, once per update. The agent's own
 * flags carry the state between ticks: RepathRequested makes Search store corners and raise
 * HasPath, and HasPath makes Walk spend the tick's distance on those corners in the same update.
 * When Walk uses up a truncated path it raises RepathRequested again for the next update. Host
 * notifications run in the middle of this work, and a reset they ask for is carried out right
 * after the call.
 */
#include "platform/sim/NavMeshAgentSystem.h"

#include <algorithm>
#include <vector>

#include "platform/sim/FPMath.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/INavMeshHost.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/NavMeshAgentConfig.h"
#include "platform/sim/NavMeshPathfinder.h"
#include "platform/sim/Transform2D.h"

namespace Lockstep {

// Lives as long as the system so that the vectors keep their capacity between updates.
struct NavMeshAgentSystem::Scratch {
    std::vector<NavMeshAgentEntry> Agents;
    std::vector<FPVector2> Corners;
    NavMeshPathfinder Pathfinder;
};

namespace {

// The angle a - b brought into (-pi, pi].
FP AngleBetween(FP target, FP current) {
    // The remainder keeps the sign of the difference and is less than a full turn, so one
    // correction is enough. Target 3 and current -3 differ by 6, which becomes about -0.28;
    // exactly -pi becomes pi.
    int64_t delta = (target - current).RawValue % FP::PiTimes2.RawValue;
    if (delta > FP::Pi.RawValue) {
        delta -= FP::PiTimes2.RawValue;
    } else if (delta <= -FP::Pi.RawValue) {
        delta += FP::PiTimes2.RawValue;
    }
    return FP::FromRaw(delta);
}

// The agent stands still; then the notification, which may ask for the agent to be reset.
template <class Notify>
void StandAndNotify(const NavMeshAgentEntry& entry, Notify&& notify) {
    NavMeshAgent& agent = *entry.Agent;
    // Zeroed before the call so that the host sees a standing agent. Without a reset HasTarget
    // stays set, so ForceRepath still works afterwards.
    agent.Speed = FP::Zero;
    agent.Velocity = FPVector2::Zero;
    bool reset = false;
    notify(reset);
    if (reset) {
        agent.Stop();
    }
}

void Walk(INavMeshHost& host, const NavMeshAgentEntry& entry, const NavMeshAgentConfig& config, FP dt) {
    NavMeshAgent& agent = *entry.Agent;
    Transform2D& transform = *entry.Transform;
    // With Speed 3, Acceleration 10 and dt 0.1 the speed goes 1, 2, 3 and stays there, giving
    // budgets of 0.1, 0.2 and 0.3.
    agent.Speed = FPMath::Min(config.Speed, agent.Speed + config.Acceleration * dt);
    FP budget = agent.Speed * dt;
    FPVector2 position = transform.Position;
    FPVector2 heading = FPVector2::Zero;
    bool reached = false;
    // Each pass walks to a waypoint or spends the budget, so the loop is bounded.
    while (agent.HasPath && agent.CurrentWaypoint < agent.WaypointCount) {
        const FPVector2 waypoint = agent.Waypoints[agent.CurrentWaypoint];
        // The final stored corner of a truncated path is not the target, so it is passed like the
        // others, without the stopping distance.
        const bool last = agent.CurrentWaypoint == agent.WaypointCount - 1 && !agent.PathTruncated;
        const FPVector2 offset = waypoint - position;
        const FP distance = offset.Magnitude();
        if (last && distance <= config.StoppingDistance) {
            reached = true;
            break;
        }
        if (budget <= FP::Zero) {
            break;
        }
        // A corner at the agent's own position gives no direction; the heading of the previous leg
        // is kept.
        if (distance > FP::Zero) {
            heading = offset.Normalized();
        }
        if (distance > budget) {
            position += heading * budget;
            budget = FP::Zero;
            break;
        }
        position = waypoint;
        budget -= distance;
        // Index and transform are brought up to date before the notification, so the host finds
        // the agent on the corner and a reset can return at once.
        ++agent.CurrentWaypoint;
        transform.Position = position;
        bool reset = false;
        host.OnNavMeshWaypointReached(entry, waypoint, last ? NavMeshWaypointFlags::Target : NavMeshWaypointFlags::None, reset);
        if (reset) {
            agent.Stop();
            return;
        }
        if (last) {
            reached = true;
            break;
        }
    }
    transform.Position = position;
    agent.Velocity = heading * agent.Speed;
    if (config.UpdateRotation && heading != FPVector2::Zero) {
        const FP desired = FPVector2::SignedAngle(FPVector2::Up, heading);
        const FP turn = AngleBetween(desired, transform.Rotation);
        // With AngularSpeed 10 and dt 0.1 this is 1 radian, so a turn of 1.5 takes two ticks.
        const FP most = config.AngularSpeed * dt;
        transform.Rotation += FPMath::Clamp(turn, -most, most);
    }
    if (reached) {
        agent.HasPath = false;
        StandAndNotify(entry, [&host, &entry](bool& reset) { host.OnNavMeshTargetReached(entry, reset); });
        return;
    }
    if (agent.HasPath && agent.CurrentWaypoint >= agent.WaypointCount) {
        // The stored corners are walked but the target lies further: search on.
        agent.HasPath = false;
        agent.RepathRequested = true;
    }
}

void Search(INavMeshHost& host, NavMeshAgentSystem::Scratch& scratch, const NavMeshAgentEntry& entry, uint64_t frameRegions) {
    NavMeshAgent& agent = *entry.Agent;
    // Cleared before the search, so a failure is not retried every tick, yet a ForceRepath made
    // during the failure notification survives.
    agent.RepathRequested = false;
    agent.HasPath = false;
    agent.PathTruncated = false;
    agent.WaypointCount = 0;
    agent.CurrentWaypoint = 0;
    const NavMesh* mesh = host.FindNavMesh(agent.Mesh);
    if (mesh == nullptr ||
        !scratch.Pathfinder.FindPath(*mesh, entry.Transform->Position, agent.Target, agent.InactiveRegions | frameRegions, scratch.Corners)) {
        StandAndNotify(entry, [&host, &entry](bool& reset) { host.OnNavMeshSearchFailed(entry, reset); });
        return;
    }
    const size_t stored = std::min(scratch.Corners.size(), static_cast<size_t>(NavMeshAgent::MaxWaypoints));
    for (size_t i = 0; i < static_cast<size_t>(NavMeshAgent::MaxWaypoints); ++i) {
        // Unused slots are zeroed because the frame hashes the agent bytewise: corners left from
        // an older path would make otherwise equal agents differ.
        agent.Waypoints[i] = i < stored ? scratch.Corners[i] : FPVector2::Zero;
    }
    agent.WaypointCount = static_cast<int32_t>(stored);
    agent.PathTruncated = scratch.Corners.size() > stored;
    agent.HasPath = true;
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete Scratch,
// which the header only declares.
NavMeshAgentSystem::NavMeshAgentSystem() : _scratch(std::make_unique<Scratch>()) {}
NavMeshAgentSystem::~NavMeshAgentSystem() = default;

void NavMeshAgentSystem::Update(FrameBase& frame) {
    auto* host = dynamic_cast<INavMeshHost*>(&frame);
    if (host == nullptr) {
        return;
    }
    Scratch& scratch = *_scratch;
    scratch.Agents.clear();
    host->GetNavMeshAgents(scratch.Agents);
    const FP dt = host->GetDeltaTime();
    const uint64_t frameRegions = host->GetNavMeshRegionMask();
    const NavMeshAgentConfig defaults;
    for (const NavMeshAgentEntry& entry : scratch.Agents) {
        if (entry.Agent == nullptr || entry.Transform == nullptr || !entry.Agent->HasTarget) {
            continue;
        }
        const NavMeshAgentConfig* config = host->FindNavMeshAgentConfig(entry.Agent->Config);
        if (entry.Agent->RepathRequested) {
            Search(*host, scratch, entry, frameRegions);
        }
        if (entry.Agent->HasPath) {
            Walk(*host, entry, config != nullptr ? *config : defaults, dt);
        }
    }
}

}  // namespace Lockstep
