/*
 * Walks agents over small generated navigation meshes and checks arrival, speed, turning, closed
 * regions and long paths. The test frame is also the system's host: it hands out pointers to its
 * bots, resolves the mesh and the config by id, and records the notifications it receives. A test
 * adds bots, gives them targets and calls the system's Update once per tick; the system then
 * changes transforms and agents in place. The last test folds all motion into one checksum, so
 * that a change in the arithmetic is noticed.
 */
#include <gtest/gtest.h>

#include <deque>

#include "platform/sim/Crc64.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/INavMeshHost.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/NavMeshAgentSystem.h"
#include "platform/sim/Transform2D.h"
#include "tests/platform/sim/GridTestMap.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

using namespace Testing;

constexpr int32_t AgentEntityType = 2;

// A frame that holds agents: the navigation host of the tests.
class AgentFrame : public FrameBase, public INavMeshHost {
public:
    // Stands in for an entity with its components. Culled is the frame's own mark and is not
    // passed to the system.
    struct Bot {
        EntityId Entity;
        Transform2D Transform;
        NavMeshAgent Agent;
        bool Culled = false;
    };

    // The base gets no context, so mesh and config are resolved by the host methods below. Fields
    // of Config that are not set here, such as StoppingDistance, keep their defaults.
    AgentFrame() : FrameBase(nullptr) {
        BuildGridNavMesh(Mesh, 4, 3);
        Config.Speed = FP::FromInt(4);
        Config.Acceleration = FP::FromInt(8);
        Config.AngularSpeed = FP::FromInt(6);
    }

    Bot& AddBot(FPVector2 position) {
        Bot bot;
        // The entity index equals the place in Bots, so an index found in Reached or Failed tells
        // which bot it was.
        bot.Entity = {static_cast<int32_t>(Bots.size()), 1, AgentEntityType};
        bot.Transform.Position = position;
        bot.Agent.Config = AssetRefT<NavMeshAgentConfig>{2};
        Bots.push_back(bot);
        // The reference stays valid when more bots are added, because a deque does not move its
        // elements on push_back. Tests hold several of these at once, which a vector would break.
        return Bots.back();
    }
    AssetRefT<NavMesh> MeshRef() const { return AssetRefT<NavMesh>{1}; }

    void GetNavMeshAgents(std::vector<NavMeshAgentEntry>& agents) override {
        for (Bot& bot : Bots) {
            // A culled bot is left out of the list altogether, so the system can neither move it
            // nor answer its path request.
            if (!bot.Culled) {
                agents.push_back({bot.Entity, &bot.Transform, &bot.Agent});
            }
        }
    }
    uint64_t GetNavMeshRegionMask() const override { return RegionMask; }
    // Sixty ticks make a second; the tick counts in the tests rest on this.
    FP GetDeltaTime() const override { return FP::One / 60; }
    // Any id other than 1 gives null, which a test uses to ask for a mesh that does not exist.
    const NavMesh* FindNavMesh(AssetRefT<NavMesh> mesh) const override { return mesh._id == 1 ? &Mesh : nullptr; }
    const NavMeshAgentConfig* FindNavMeshAgentConfig(AssetRefT<NavMeshAgentConfig> config) const override {
        return config._id == 2 ? &Config : nullptr;
    }
    void OnNavMeshTargetReached(const NavMeshAgentEntry& agent, bool& resetAgent) override {
        Reached.push_back(agent.Entity.Index);
        // Lets a test choose whether the agent keeps its target on arrival or is reset.
        resetAgent = ResetOnReach;
    }
    void OnNavMeshWaypointReached(const NavMeshAgentEntry&, FPVector2 waypoint, NavMeshWaypointFlags flags, bool&) override {
        Waypoints.emplace_back(waypoint, flags);
    }
    void OnNavMeshSearchFailed(const NavMeshAgentEntry& agent, bool&) override { Failed.push_back(agent.Entity.Index); }

    uint64_t CalculateChecksum() const override { return 0; }
    std::vector<uint8_t> Serialize() const override { return {}; }
    bool Deserialize(std::span<const uint8_t>) override { return true; }
    std::string DumpFrame() const override { return {}; }

    NavMesh Mesh;
    NavMeshAgentConfig Config;
    std::deque<Bot> Bots;
    // A set bit closes the region with that number for all agents, in addition to what an agent
    // has closed for itself.
    uint64_t RegionMask = 0;
    bool ResetOnReach = false;
    std::vector<int32_t> Reached;
    std::vector<int32_t> Failed;
    std::vector<std::pair<FPVector2, NavMeshWaypointFlags>> Waypoints;
};

class NavMeshAgents : public ::testing::Test {
protected:
    // Ticks until the bot has no path left to walk (at most `limit`).
    int RunUntilStill(AgentFrame::Bot& bot, int limit) {
        int ticks = 0;
        // A new target is at first just a pending request, with no path until the system has
        // searched; testing HasPath alone would end the loop before the first tick.
        while (ticks < limit && (bot.Agent.HasPath || bot.Agent.RepathRequested)) {
            system.Update(frame);
            ++ticks;
        }
        return ticks;
    }

    AgentFrame frame;
    NavMeshAgentSystem system;
};

TEST_F(NavMeshAgents, AgentReachesATargetTwoRoomsAwayInBoundedTicks) {
    AgentFrame::Bot& bot = frame.AddBot(GridRoomCenter(0, 0) + FPVector2{FP::Zero, FP::FromInt(-3)});
    const FPVector2 target = GridRoomCenter(2, 0);
    bot.Agent.SetTarget(target, frame.MeshRef());
    const int ticks = RunUntilStill(bot, 1000);
    // About 24.4 to walk at 4 per second, after a quarter second of speeding up.
    EXPECT_GE(ticks, 360);
    // 24.4 / 4 is 6.1 seconds, or 366 ticks. Reaching speed 4 at 8 per second takes half a second
    // and costs 15 ticks compared with full speed, which makes about 381.
    EXPECT_LE(ticks, 400);
    EXPECT_LE(FPVector2::Distance(bot.Transform.Position, target), frame.Config.StoppingDistance);
    EXPECT_EQ(frame.Reached, std::vector<int32_t>{0});
    EXPECT_TRUE(frame.Failed.empty());
    EXPECT_EQ(bot.Agent.Speed, FP::Zero);
    EXPECT_EQ(bot.Agent.Velocity, FPVector2::Zero);
    // Arrival ends the path but keeps the target, as ResetOnReach is false here.
    EXPECT_TRUE(bot.Agent.HasTarget);
    // It walked nearly east at the end (rotation r faces (-sin r, cos r)).
    EXPECT_GT(-FPMath::Sin(bot.Transform.Rotation), 0.99_FP);
    // Standing at the target, nothing more happens.
    const Transform2D still = bot.Transform;
    system.Update(frame);
    EXPECT_EQ(bot.Transform, still);
    EXPECT_EQ(frame.Reached.size(), 1u);
}

TEST_F(NavMeshAgents, SpeedGrowsByAccelerationUpToTheConfiguredSpeed) {
    AgentFrame::Bot& bot = frame.AddBot(GridRoomCenter(0, 0));
    bot.Agent.SetTarget(GridRoomCenter(3, 0), frame.MeshRef());
    system.Update(frame);
    EXPECT_EQ(bot.Agent.Speed, frame.Config.Acceleration * frame.GetDeltaTime());
    // Full speed needs 4 / 8 of a second, or 30 ticks, so 60 more are ample while the target three
    // rooms away is still far off.
    for (int i = 0; i < 60; ++i) {
        system.Update(frame);
    }
    EXPECT_EQ(bot.Agent.Speed, frame.Config.Speed);
    // The rooms lie in one row, so at full speed the velocity points straight along x.
    EXPECT_EQ(bot.Agent.Velocity, (FPVector2{frame.Config.Speed, FP::Zero}));
    // A new target with resetSpeed starts from rest.
    bot.Agent.SetTarget(GridRoomCenter(0, 0), frame.MeshRef(), true);
    EXPECT_EQ(bot.Agent.Speed, FP::Zero);
}

TEST_F(NavMeshAgents, TurningIsLimitedByTheAngularSpeed) {
    AgentFrame::Bot& bot = frame.AddBot(GridRoomCenter(0, 0));
    bot.Agent.SetTarget(GridRoomCenter(0, 0) + FPVector2{FP::Zero, FP::FromInt(-3)}, frame.MeshRef());
    // Facing up, walking down: half a turn at 6 per second.
    system.Update(frame);
    // 6 / 60 is 0.1 radians in a tick. The absolute value is taken because a half turn may go
    // either way round.
    EXPECT_EQ(FPMath::Abs(bot.Transform.Rotation), frame.Config.AngularSpeed * frame.GetDeltaTime());
    // Half a turn takes about 32 ticks at 0.1 each, so after 60 more the bot must face its way
    // exactly.
    for (int i = 0; i < 60; ++i) {
        system.Update(frame);
    }
    EXPECT_NEAR(FPMath::Abs(bot.Transform.Rotation).ToDoubleForDisplay(), 3.14159, 0.001);
    frame.Config.UpdateRotation = false;
    bot.Transform.Rotation = FP::Zero;
    bot.Agent.SetTarget(GridRoomCenter(0, 0), frame.MeshRef());
    // The walk now leads up again, but with UpdateRotation off the system must leave the angle
    // that was set by hand.
    system.Update(frame);
    EXPECT_EQ(bot.Transform.Rotation, FP::Zero);
}

TEST_F(NavMeshAgents, InactiveRegionForcesADetourOrAStop) {
    AgentFrame::Bot& direct = frame.AddBot(GridRoomCenter(0, 0));
    AgentFrame::Bot& detour = frame.AddBot(GridRoomCenter(0, 0));
    AgentFrame::Bot& stuck = frame.AddBot(GridRoomCenter(0, 0));
    const FPVector2 target = GridRoomCenter(2, 0);
    // Doors are regions of their own, and bit n of a mask stands for region n. Room (0, 0) is a
    // corner: closing its right door forces the way up, and closing both doors shuts the bot in.
    const uint64_t door = uint64_t{1} << GridRightDoor(4, 0, 0);
    const uint64_t upDoor = uint64_t{1} << GridUpDoor(4, 3, 0, 0);
    detour.Agent.SetRegionsInactive(door);
    stuck.Agent.SetRegionsInactive(door | upDoor);
    for (AgentFrame::Bot* bot : {&direct, &detour, &stuck}) {
        bot->Agent.SetTarget(target, frame.MeshRef());
    }
    // Holds the first tick without a path, with 0 for not arrived yet. The detour costs 12 / 4 = 3
    // seconds, or 180 ticks more, of which the check below demands 150 to leave some room.
    int ticks[3] = {0, 0, 0};
    for (int tick = 1; tick <= 2000; ++tick) {
        system.Update(frame);
        // Covers the first two bots alone, in the order they were added; the third has no path
        // from the start and would count as arrived.
        for (int i = 0; i < 2; ++i) {
            if (ticks[i] == 0 && !frame.Bots[static_cast<size_t>(i)].Agent.HasPath) {
                ticks[i] = tick;
            }
        }
    }
    EXPECT_LE(FPVector2::Distance(direct.Transform.Position, target), frame.Config.StoppingDistance);
    EXPECT_LE(FPVector2::Distance(detour.Transform.Position, target), frame.Config.StoppingDistance);
    // The way round through the second row is some 12 longer: 3 seconds at speed 4.
    EXPECT_GT(ticks[1], ticks[0] + 150);
    // The walled-in bot never moved, and was told once.
    EXPECT_EQ(stuck.Transform.Position, GridRoomCenter(0, 0));
    // One entry after 2000 ticks: a failed search is reported once and not tried again in each
    // tick.
    EXPECT_EQ(frame.Failed, std::vector<int32_t>{2});
    EXPECT_TRUE(stuck.Agent.HasTarget);
    EXPECT_FALSE(stuck.Agent.HasPath);

    // Reopened: a forced re-path gets it going.
    stuck.Agent.SetRegionsActive(~door);
    // The mask passed above contains every region but the right door, so the way up is open again.
    // RunUntilStill runs only while there is a path or a request, so without this call it would
    // return at once.
    stuck.Agent.ForceRepath();
    RunUntilStill(stuck, 2000);
    EXPECT_LE(FPVector2::Distance(stuck.Transform.Position, target), frame.Config.StoppingDistance);
}

TEST_F(NavMeshAgents, FrameRegionMaskClosesRegionsForEveryAgent) {
    AgentFrame::Bot& bot = frame.AddBot(GridRoomCenter(0, 0));
    // The same two doors as for the walled-in bot, closed through the frame this time and not
    // through the agent.
    frame.RegionMask = (uint64_t{1} << GridRightDoor(4, 0, 0)) | (uint64_t{1} << GridUpDoor(4, 3, 0, 0));
    bot.Agent.SetTarget(GridRoomCenter(1, 0), frame.MeshRef());
    system.Update(frame);
    EXPECT_EQ(frame.Failed.size(), 1u);
    EXPECT_EQ(bot.Transform.Position, GridRoomCenter(0, 0));
}

TEST_F(NavMeshAgents, CulledAgentsAndAgentsWithoutTargetStandStill) {
    AgentFrame::Bot& culled = frame.AddBot(GridRoomCenter(0, 0));
    AgentFrame::Bot& idle = frame.AddBot(GridRoomCenter(1, 0));
    culled.Culled = true;
    culled.Agent.SetTarget(GridRoomCenter(2, 0), frame.MeshRef());
    for (int i = 0; i < 30; ++i) {
        system.Update(frame);
    }
    EXPECT_EQ(culled.Transform.Position, GridRoomCenter(0, 0));
    // The request is still waiting, since the system never got to see this agent.
    EXPECT_TRUE(culled.Agent.RepathRequested);
    EXPECT_EQ(idle.Transform.Position, GridRoomCenter(1, 0));
    // An unknown mesh: the search fails at once.
    idle.Agent.SetTarget(GridRoomCenter(0, 0), AssetRefT<NavMesh>{9});
    system.Update(frame);
    // Only the idle bot, index 1, has failed; the culled one has neither moved nor been reported.
    EXPECT_EQ(frame.Failed, std::vector<int32_t>{1});
    // No mesh at all drops the target.
    idle.Agent.SetTarget(GridRoomCenter(0, 0), AssetRefT<NavMesh>{});
    EXPECT_FALSE(idle.Agent.HasTarget);
}

TEST_F(NavMeshAgents, ResetInTheNotificationDropsTheTarget) {
    AgentFrame::Bot& bot = frame.AddBot(GridRoomCenter(0, 0));
    frame.ResetOnReach = true;
    // A target one unit away keeps the walk short, well within the 200 ticks allowed.
    bot.Agent.SetTarget(GridRoomCenter(0, 0) + FPVector2{FP::One, FP::Zero}, frame.MeshRef());
    RunUntilStill(bot, 200);
    EXPECT_EQ(frame.Reached.size(), 1u);
    EXPECT_FALSE(bot.Agent.HasTarget);
    // The reset asked for in the notification clears the stored corners together with the target.
    EXPECT_EQ(bot.Agent.WaypointCount, 0);
}

TEST_F(NavMeshAgents, PathLongerThanTheStoredCornersIsWalkedToTheEnd) {
    // The constructor has already built the grid, so its areas and regions must go before the
    // zigzag mesh is built into the same object.
    frame.Mesh.Areas.clear();
    frame.Mesh.Regions.clear();
    BuildZigzagNavMesh(frame.Mesh, 24);
    AgentFrame::Bot& bot = frame.AddBot(GridRoomCenter(0, 0));
    const FPVector2 target = GridRoomCenter(23, 0);
    bot.Agent.SetTarget(target, frame.MeshRef());
    system.Update(frame);
    EXPECT_TRUE(bot.Agent.PathTruncated);
    // The agent stores a fixed number of corners; a longer path fills them all and is marked as
    // truncated.
    EXPECT_EQ(bot.Agent.WaypointCount, NavMeshAgent::MaxWaypoints);
    RunUntilStill(bot, 20000);
    EXPECT_LE(FPVector2::Distance(bot.Transform.Position, target), frame.Config.StoppingDistance);
    // More corners passed than the agent can store at once proves that the rest of the path was
    // fetched on the way.
    EXPECT_GT(frame.Waypoints.size(), static_cast<size_t>(NavMeshAgent::MaxWaypoints));
    EXPECT_TRUE(frame.Failed.empty());
}

// Ten bots walking across the grid map: every transform of every tick, bit for bit.
TEST(DeterminismNavMeshAgents, BotsWalkingTheGridMapGiveTheGoldenHash) {
    AgentFrame frame;
    NavMeshAgentSystem system;
    for (int32_t i = 0; i < 10; ++i) {
        // The raw offsets shift each bot by a different small amount, so the paths do not all run
        // between exact room centres.
        AgentFrame::Bot& bot = frame.AddBot(GridRoomCenter(i % 4, i % 3) + FPVector2{FP::FromRaw(i * 20000), FP::Zero});
        // With ten bots i % 17 is simply i, so each one has a different region closed.
        bot.Agent.SetRegionsInactive(uint64_t{1} << (i % 17));
        bot.Agent.SetTarget(GridRoomCenter(3 - i % 4, 2 - i % 3) - FPVector2{FP::Zero, FP::FromRaw(i * 15000)}, frame.MeshRef());
    }
    uint64_t crc = 0;
    for (int tick = 0; tick < 900; ++tick) {
        system.Update(frame);
        for (const AgentFrame::Bot& bot : frame.Bots) {
            // The previous checksum is fed into the next, so the order of bots and ticks counts as
            // well as the values. The transform is hashed as raw bytes, which makes its layout
            // part of the result too.
            crc = Crc64::Compute(&bot.Transform, sizeof(bot.Transform), crc);
        }
    }
    for (const AgentFrame::Bot& bot : frame.Bots) {
        // Adds the final state of the agents, which catches differences that never showed in a
        // transform.
        crc = Crc64::Compute(&bot.Agent, sizeof(bot.Agent), crc);
    }
    EXPECT_EQ(frame.Reached.size(), 10u);
    // The expected value stands for this exact motion, so an intended change to the movement, the
    // search or these structs needs a new one. On a mismatch the actual value is printed in
    // hexadecimal, whereas the constant is decimal.
    EXPECT_EQ(crc, 12318085434218813644u) << std::hex << crc;
}

}  // namespace
}  // namespace Lockstep
