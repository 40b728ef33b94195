/*
 * Checks how waves of cops are sized, timed and equipped, and how a human cop is told where an
 * inmate is. Most tests install timer data with constant curves through UseCurves, then either
 * call InitCopsWave directly or let ticks run the countdown to it. The first curve sets the size
 * of a wave and, outside emergency, also the gate that the living cops must be below; in emergency
 * a second curve is the gate and a third the share of heavy units. The help tests depend on the
 * order in which actors are created, because the update walks them from newest to oldest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/FPAnimationCurve.h"
#include "sim/systems/ZudiduUtils.h"
#include "tests/sim/systems/actors/ActorFixture.h"

namespace Match {
namespace {

using Testing::ActorFixture;

// The map has 10 cop points; the clock starts full (elapsed share 0).
class CopWaves : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        Start();
    }
    // Timers whose three cop curves are the constants given, made the match's.
    void UseCurves(FP cops, FP emergency = FP::Zero, FP swat = FP::Zero, FP interval = 10_FP) {
        // Call it after Start, since it writes to the running match's globals. Each call stores
        // its data under a new path, so several sets can live in the same database.
        auto timers = std::make_unique<TimersData>();
        timers->copNumberCurve = Constant(cops);
        timers->copEmergencyNumberCurve = Constant(emergency);
        timers->swatNumberCurve = Constant(swat);
        timers->copsWavesInterval = interval;
        const std::string path = "WaveTimers" + std::to_string(++_made);
        db.Add(std::move(timers), path);
        frame->Global()->timersData(db.Find<TimersData>(path));
    }
    // A single key with zero tangents gives the same value at any time, so a test doesn't depend
    // on how far the match clock has run.
    static Lockstep::FPAnimationCurve Constant(FP value) {
        return Lockstep::FPAnimationCurve({Lockstep::FPAnimationCurveKey{FP::Zero, value, FP::Zero, FP::Zero}});
    }
    // Oldest first, like the order in which a wave makes its cops.
    std::vector<Actor*> Cops() {
        std::vector<Actor*> cops;
        ActorIterator it = frame->GetAllActors(true);
        while (it.Next()) {
            if (it.Current->Fields.actorType == ACTOR_TYPE::COP) {
                cops.insert(cops.begin(), it.Current);
            }
        }
        return cops;
    }

private:
    int32_t _made = 0;
};

// alive is only written to the global counter and no actors are made for it, so the cops found
// afterwards all belong to the wave.
struct WaveCase {
    const char* name;
    FP curve;
    int32_t alive;
    int32_t made;
    bool event;
};

class CopWavesSize : public CopWaves, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(CopWavesSize, AWaveIsTheCurvesFloorCappedByTheSpawnPointsAndFiveWhileTheGateIsOpen) {
    const WaveCase c = GetParam();
    UseCurves(c.curve);
    frame->Global()->copNumber = c.alive;
    ActorSystem::InitCopsWave(*frame, ActorSystem::CopsPerWave);
    EXPECT_EQ(static_cast<int32_t>(Cops().size()), c.made);
    EXPECT_EQ(frame->Global()->copNumber, c.alive + c.made);
    const auto changed = EventsOf<EventOnCopNumberChanged>();
    ASSERT_EQ(changed.size(), c.event ? 1u : 0u);
    if (c.event) {
        EXPECT_EQ(changed[0]->copNumber(), c.alive + c.made);
    }
}

// The gate compares the living with the unrounded curve: 4 is below 4.5, 5 is not. The living
// aren't subtracted from the size, so 2 alive still get 4 more. With -3 and a counter of -5 the
// gate is open, nobody is made, and the event is sent all the same.
INSTANTIATE_TEST_SUITE_P(Cases, CopWavesSize,
                         ::testing::Values(WaveCase{"TwoAlive", 4.5_FP, 2, 4, true},
                                           WaveCase{"FourAlive", 4.5_FP, 4, 4, true},
                                           WaveCase{"FiveAliveCloseTheGate", 4.5_FP, 5, 0, false},
                                           WaveCase{"AtMostFive", 12_FP, 0, 5, true},
                                           WaveCase{"NegativeCurveMakesNobody", -3_FP, -5, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopWaves, WaveCopsStandAtTheirPointsWithTheTonfaARangedWeaponAndLightAmmunition) {
    UseCurves(3_FP);
    const Lockstep::RNGSession before = *frame->RNG();
    ActorSystem::InitCopsWave(*frame, ActorSystem::CopsPerWave);
    const std::vector<Actor*> cops = Cops();
    ASSERT_EQ(cops.size(), 3u);
    EXPECT_EQ(*frame->RNG(), before);  // outside emergency a wave draws nothing
    // For each cop the Tonfa is configured before the Revolver, although the index check below
    // shows that the Revolver's entity was created first.
    EXPECT_EQ(recorder->Configured,
              (std::vector<std::string>{"Tonfa", "Revolver", "Tonfa", "Revolver", "Tonfa", "Revolver"}));
    for (Actor* cop : cops) {
        EXPECT_EQ(cop->Fields.controllerType, CONTROLLER_TYPE::AI);
        EXPECT_EQ(cop->Fields.actorData(*frame), db.Find<ActorData>("copAIData"));
        EXPECT_EQ(cop->Transform2D, *frame->Global()->randomizedCopSpawnPoints(cop->EntityIndex() % 3));
        EXPECT_EQ(cop->Stats.HP, 80_FP);
        EXPECT_EQ(cop->Ammunition.light, 60);
        EXPECT_NE(cop->Fields.nickname[0], u'\0');
        EXPECT_EQ(BotState(cop), "Idle");
        // The ranged weapon's entity is made first, where the cop stands.
        const Weapon* melee = frame->GetWeapon(*cop->Fields.weapons(0));
        const Weapon* ranged = frame->GetWeapon(*cop->Fields.weapons(1));
        ASSERT_NE(melee, nullptr);
        ASSERT_NE(ranged, nullptr);
        EXPECT_LT(ranged->EntityRef().Index(), melee->EntityRef().Index());
        EXPECT_EQ(ranged->Transform2D.Position, cop->Transform2D.Position);
    }
}

TEST_F(CopWaves, AttemptsComeOneTickAfterTheCountdownReachesZeroAndTheAttemptTickSubtractsNothing) {
    UseCurves(10_FP);
    frame->Global()->timerCops = 10_FP;
    std::vector<int32_t> waves;
    // 1300 ticks are enough for two attempts, while a third would come no earlier than tick 1806.
    for (int32_t tick = 1; tick <= 1300; ++tick) {
        Tick();
        // The event marks a tick on which a wave was really started.
        if (!EventsOf<EventOnCopNumberChanged>().empty()) {
            waves.push_back(tick);
        }
    }
    // 10 s at raw 1092 a tick: 601 ticks bring the countdown to 0 or below.
    EXPECT_EQ(waves, (std::vector<int32_t>{602, 1204}));
    // Two waves of five reach the curve's 10, which closes the gate for later ones.
    EXPECT_EQ(frame->Global()->copNumber, 10);
}

TEST_F(CopWaves, UnderTheBypassSwitchTheCountdownStandsAndNoCopComes) {
    RuntimeConfig config;
    config.cheats.bypassSpawnCops = true;
    // This second Start replaces the match made in SetUp, so the curves and the countdown must be
    // set after it.
    Start(config);
    UseCurves(10_FP);
    frame->Global()->timerCops = 10_FP;
    // Longer than the 602 ticks after which a running countdown would bring the first wave.
    Ticks(700);
    EXPECT_EQ(frame->Global()->timerCops, 10_FP);
    EXPECT_TRUE(Cops().empty());
}

// The share is 0 or 1, so the outcome is fixed whatever number is drawn.
struct SwatCase {
    const char* name;
    FP share;
    const char* data;
    const char* ranged;
    int32_t light;
};

class CopWavesSwat : public CopWaves, public ::testing::WithParamInterface<SwatCase> {};

TEST_P(CopWavesSwat, InEmergencyEachCopDrawsOnceWhetherItIsAHeavyUnit) {
    const SwatCase c = GetParam();
    // Two cops come although the emergency curve is 10: it only opens the gate, and the size is
    // still taken from the first curve.
    UseCurves(2_FP, 10_FP, c.share);
    frame->Global()->emergencyMode = true;
    Lockstep::RNGSession replay = *frame->RNG();
    ActorSystem::InitCopsWave(*frame, ActorSystem::CopsPerWave);
    // The drawn values are thrown away. What counts is that two draws, one per cop, bring the copy
    // to the same position as the frame's generator.
    replay.Next(FP::Zero, FP::One);
    replay.Next(FP::Zero, FP::One);
    EXPECT_EQ(*frame->RNG(), replay);
    const std::vector<Actor*> cops = Cops();
    ASSERT_EQ(cops.size(), 2u);
    for (Actor* cop : cops) {
        EXPECT_EQ(cop->Fields.actorData(*frame), db.Find<ActorData>(c.data));
        EXPECT_EQ(cop->Ammunition.light, c.light);
    }
    EXPECT_EQ(recorder->Configured, (std::vector<std::string>{"Tonfa", c.ranged, "Tonfa", c.ranged}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CopWavesSwat,
                         ::testing::Values(SwatCase{"Cops", FP::Zero, "copAIData", "Revolver", 60},
                                           SwatCase{"Swat", FP::One, "swatAIData", "SMG", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopWaves, InEmergencyTheEmergencyCurveIsTheGate) {
    // The first curve would allow a full wave, but zero cops alive isn't below an emergency curve
    // of zero.
    UseCurves(10_FP, FP::Zero);
    frame->Global()->emergencyMode = true;
    ActorSystem::InitCopsWave(*frame, ActorSystem::CopsPerWave);
    EXPECT_TRUE(Cops().empty());
    EXPECT_TRUE(EventsOf<EventOnCopNumberChanged>().empty());
}

// A human revived as a cop, and an inmate bot in the room "Hall" (room data 1).
class CopHelp : public CopWaves {
protected:
    // Joins as an inmate and is then turned into a cop in place, so his position in the walk is
    // set by when this is called relative to AddBot.
    Actor* HumanCop() {
        Actor* cop = Join(0);
        ActorSystem::ResetAsCop(*frame, cop);
        return cop;
    }
    // Each call makes a new room; the index 1 is what links it to the map's room data.
    Room* Hall() {
        Room* room = frame->CreateRoom();
        room->Fields.roomDataIndex = 1;
        return room;
    }
};

TEST_F(CopHelp, AHumanCopHearsTheRoomOfTheFirstInmateAfterHimInTheWalk) {
    Actor* inmate = AddBot();
    *inmate->Fields.rooms(1) = Hall()->EntityRef();
    Actor* cop = HumanCop();  // newer, so the walk meets him first
    Tick();
    const auto help = EventsOf<EventOnCopGetHelp>();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0]->actor(), cop->EntityRef());
    // Compares addresses: the event must point at the map's own entry and not at a copy.
    EXPECT_EQ(help[0]->room(), &ZudiduUtils::GetMap(*frame)->roomsData[1]);
    EXPECT_EQ(cop->Fields.currentCopHelpTimer, 15_FP);
    // The tick that sends the help sets the timer to the full 15 seconds; the next one only
    // subtracts its own length and sends nothing.
    Tick();
    EXPECT_TRUE(EventsOf<EventOnCopGetHelp>().empty());
    EXPECT_EQ(cop->Fields.currentCopHelpTimer, 15_FP - frame->DeltaTime());
}

TEST_F(CopHelp, ACopLastInTheWalkHearsNothingButHisTimerIsReset) {
    // Created before the inmate, so the walk reaches the cop last and no inmate follows him.
    Actor* cop = HumanCop();
    Actor* inmate = AddBot();
    *inmate->Fields.rooms(0) = Hall()->EntityRef();
    Tick();
    EXPECT_TRUE(EventsOf<EventOnCopGetHelp>().empty());
    EXPECT_EQ(cop->Fields.currentCopHelpTimer, 15_FP);
}

TEST_F(CopHelp, AnInmateWhoseFirstRoomIsGoneIsSkippedEvenWithALaterLiveRoom) {
    Room* gone = Hall();
    // Saved before the room is destroyed. It stays a filled reference that no longer leads to a
    // room, unlike the empty first slot in the test where help does arrive.
    const EntityRef goneRef = gone->EntityRef();
    frame->DestroyRoom(gone);
    frame->PostSimulateCleanup();
    Actor* inmate = AddBot();
    *inmate->Fields.rooms(0) = goneRef;
    *inmate->Fields.rooms(1) = Hall()->EntityRef();
    // Made after the inmate, so the walk order would allow help; its absence is due to the dead
    // first room alone.
    HumanCop();
    Tick();
    EXPECT_TRUE(EventsOf<EventOnCopGetHelp>().empty());
}

}  // namespace
}  // namespace Match
