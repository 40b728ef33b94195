/*
 * Pins the order of the match's system list and what follows from it. A system's position in the
 * list is also the index its signal handlers carry and the index used to ask whether it is
 * enabled, so the order test is the key to the numbers in the signal test. The time tests then run
 * the same list through a simulator and a driver. Inserting or moving a system shifts the expected
 * numbers throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/sim/AnimatorSystem.h"
#include "platform/sim/LocalFrameDriver.h"
#include "platform/sim/NavMeshAgentSystem.h"
#include "platform/sim/PhysicsSystem2D.h"
#include "platform/sim/Simulator.h"
#include "sim/state/Frame.h"
#include "sim/systems/AOESystem.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/CommandSetup.h"
#include "sim/systems/DestructibleSystem.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/ProjectileSystem.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/TimeSystem.h"
#include "sim/systems/WeaponSystem.h"

namespace Match {
namespace {

// Builds a frame with an empty context and default configurations, a tick length of 1/60 and a
// tick rate of 60. The handler tables and enabled flags come from the list passed in.
std::unique_ptr<Frame> MatchFrame(const Frame::SystemList& systems) {
    return std::make_unique<Frame>(std::make_shared<Lockstep::FrameContext>(), systems, Lockstep::SessionConfig{},
                                   std::make_shared<const RuntimeConfig>(), nullptr, FP::One / 60, 60);
}

// Compares the dynamic type exactly, so a class derived from T does not count as T. Returns the
// first match, or -1 when there is none.
template <class T>
int32_t IndexOf(const Frame::SystemList& systems) {
    for (size_t i = 0; i < systems.size(); ++i) {
        if (typeid(*systems[i]) == typeid(T)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

TEST(SystemSetup, CreatesTheTwelveSystemsInRunOrder) {
    RuntimeConfig config;
    config.cheats.godMod = true;  // the configuration is not read
    for (const RuntimeConfig& given : {RuntimeConfig{}, config}) {
        const Frame::SystemList systems = SystemSetup::CreateSystems(given, nullptr);
        // ASSERT stops here on a wrong size. With twelve entries, the twelve checks below cover
        // positions 0 to 11 without a gap.
        ASSERT_EQ(systems.size(), 12u);
        EXPECT_EQ(IndexOf<Lockstep::PhysicsSystem2D>(systems), 0);
        EXPECT_EQ(IndexOf<Lockstep::NavMeshAgentSystem>(systems), 1);
        EXPECT_EQ(IndexOf<TimeSystem>(systems), 2);
        EXPECT_EQ(IndexOf<GameSystem>(systems), 3);
        EXPECT_EQ(IndexOf<RoomSystem>(systems), 4);
        EXPECT_EQ(IndexOf<LevelSystem>(systems), 5);
        EXPECT_EQ(IndexOf<ActorSystem>(systems), 6);
        EXPECT_EQ(IndexOf<WeaponSystem>(systems), 7);
        EXPECT_EQ(IndexOf<ProjectileSystem>(systems), 8);
        EXPECT_EQ(IndexOf<AOESystem>(systems), 9);
        EXPECT_EQ(IndexOf<DestructibleSystem>(systems), 10);
        EXPECT_EQ(IndexOf<Lockstep::AnimatorSystem>(systems), 11);
    }
    // Both lists live until the end of this expression, so a freed address cannot be reused and
    // make two instances look the same.
    EXPECT_NE(SystemSetup::CreateSystems({}, nullptr)[2], SystemSetup::CreateSystems({}, nullptr)[2]);  // fresh instances
    EXPECT_TRUE(CommandSetup::CreateCommands({}, nullptr).empty());
}

// Keeps the handlers' order, so the comparisons below check the calling order as well as who
// handles a signal.
std::vector<int32_t> Indices(const auto& handlers) {
    std::vector<int32_t> indices;
    for (const auto& handler : handlers) {
        indices.push_back(handler.RuntimeIndex);
    }
    return indices;
}

TEST(SystemSetup, SignalsReachTheirHandlersInListOrder) {
    auto frame = MatchFrame(SystemSetup::CreateSystems({}, nullptr));
    // By the order test above, 5, 6 and 10 are LevelSystem, ActorSystem and DestructibleSystem.
    EXPECT_EQ(Indices(frame->_ISignalOnHitSystemsHandlers()), (std::vector<int32_t>{5, 6, 10}));
    // GameSystem comes first, then RoomSystem and ActorSystem.
    EXPECT_EQ(Indices(frame->_ISignalGameOverSystemsHandlers()), (std::vector<int32_t>{3, 4, 6}));
    EXPECT_EQ(Indices(frame->_ISignalGlobalGameOverSystemsHandlers()), std::vector<int32_t>{3});
    EXPECT_EQ(Indices(frame->_ISignalOnDiedSystemsHandlers()), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(Indices(frame->_ISignalCollectPickupSystemsHandlers()), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(Indices(frame->_ISignalCreatePickupSystemsHandlers()), std::vector<int32_t>{5});
    EXPECT_EQ(Indices(frame->_ISignalOnPlayerDataSetHandlers()), std::vector<int32_t>{6});
    EXPECT_EQ(Indices(frame->_ISignalOnActorDestroySystemsHandlers()), std::vector<int32_t>{6});
    EXPECT_EQ(Indices(frame->_ISignalConfigureWeaponSystemsHandlers()), std::vector<int32_t>{7});
    EXPECT_EQ(Indices(frame->_ISignalOnCastProjectileSystemsHandlers()), std::vector<int32_t>{8});
    EXPECT_EQ(Indices(frame->_ISignalOnCastAOESystemsHandlers()), std::vector<int32_t>{9});
    EXPECT_EQ(Indices(frame->_ISignalOnCollisionStaticSystemsHandlers()), std::vector<int32_t>{10});
    EXPECT_EQ(Indices(frame->_ISignalOnTriggerDynamicActorRoomTriggerSystemsHandlers()), std::vector<int32_t>{4});
    EXPECT_EQ(Indices(frame->_ISignalOnTriggerDynamicActorExitSystemsHandlers()), std::vector<int32_t>{5});
    // A signal that no system handles gives an empty list.
    EXPECT_TRUE(frame->_ISignalOnEntityCreateSystemsHandlers().empty());
}

TEST(TimeSystem, AfterNTicksElapsedTimeIsNTimesTheTickLengthAndStopsWhenDisabled) {
    const Frame::SystemList systems = SystemSetup::CreateSystems({}, nullptr);
    // The simulator and the frame must be given the same list, so that an index means the same
    // system in both.
    Lockstep::Simulator simulator(systems);
    auto frame = MatchFrame(systems);
    Lockstep::LocalFrameDriver driver(simulator, *frame);
    driver.Run(37);
    // Time is the sum of 37 tick lengths, so the rounding of 1/60 is repeated 37 times. Computing
    // 37/60 directly could give another raw value.
    EXPECT_EQ(frame->Global()->elapsedTime.RawValue, 37 * (FP::One / 60).RawValue);
    EXPECT_EQ(frame->Global()->elapsedTime, (FP::One / 60) * 37);

    // Disabling stops the clock but not the frame: elapsed time stays at 37 ticks while the frame
    // number goes on to 37 + 5 = 42.
    frame->SystemDisable<TimeSystem>();
    driver.Run(5);
    EXPECT_EQ(frame->Global()->elapsedTime.RawValue, 37 * (FP::One / 60).RawValue);
    EXPECT_EQ(frame->Number(), 42);
}

TEST(TimeSystem, EverySystemStartsEnabled) {
    auto frame = MatchFrame(SystemSetup::CreateSystems({}, nullptr));
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(frame->IsSystemEnabled(i)) << i;
    }
    // Index 12 is one past the last system and reads as not enabled.
    EXPECT_FALSE(frame->IsSystemEnabled(12));
}

}  // namespace
}  // namespace Match
