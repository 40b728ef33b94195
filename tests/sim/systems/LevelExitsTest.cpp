/*
 * Checks how LevelSystem chooses an exit, registers inmates at it and lets them leave, in the
 * money mode and in the timed mode. A test starts a level, writes the state it needs straight into
 * the exit or the global fields, then runs single ticks or calls one rule directly. Inmates get a
 * slot through the trigger signal, raised here by hand, and the ticks after it decide on waiting,
 * leaving and escape. Results are read from the slots, the tick's events and the recorder's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/Log.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "tests/sim/systems/LevelRulesFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// The exits of the test map: "Helipad" at (30, 0) in the room "Pad" (radius 2, so an actor
// of radius 0.5 is in its area up to 2.5 away; price 60, 2 places, 5 s for the first escape
// and 2 s for the next), and "Nowhere" at (-30, 0), whose room is not on the map.
class LevelExits : public Testing::LevelRulesFixture {
protected:
    // The sink is global and the lambda in it holds this fixture's pointer, so it has to be
    // dropped before the fixture is destroyed.
    void TearDown() override { Lockstep::Log::SetSink(nullptr); }

    // Map order fixes the indices: exits[0] is Helipad and exits[1] is Nowhere. The active exit is
    // set by hand, without a draw, so a test of the draw must first put exitActive back to None.
    // Calling this again refreshes the pointers.
    Frame& StartWith(RuntimeConfig config = {}) {
        Frame& f = StartLevel(config);
        exits = All(f.GetAllExits(true));
        helipad = exits.at(0);
        f.Global()->exitActive = EntityRefExit(helipad->EntityRef());
        return f;
    }
    // An inmate at the helipad carrying that much money, registered by the trigger signal.
    Actor* Arrive(FP money, FPVector2 position = {30_FP, 1_FP}) {
        // The money goes in before the signal because arrival already compares it with the price.
        // The signal does not follow from the position, which matters to the later ticks that look
        // for inmates who have left.
        Actor* actor = MakeActor(position);
        actor->Properties.moneyCollected = money;
        level->OnTriggerDynamicActorExit(*frame, actor, helipad, {});
        return actor;
    }
    const ExitingActor& Slot(int32_t i) const { return helipad->Fields._actors[i]; }
    void CaptureErrors() {
        Lockstep::Log::SetSink([this](Lockstep::LogLevel level, std::string_view message) {
            if (level == Lockstep::LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }

    std::vector<Exit*> exits;
    Exit* helipad = nullptr;
    std::vector<std::string> errors;
};

// --- The active exit ---

TEST_F(LevelExits, TheDrawnMapEntryBecomesTheActiveExitAndAnExitWithoutRoomIsAMapError) {
    Frame& f = StartWith();
    CaptureErrors();
    const auto* map = db.Find<ZudiduMapData>("Map");
    bool seen[2] = {false, false};
    for (int32_t seed = 1; seed <= 20; ++seed) {
        f.Reset();
        errors.clear();
        f.Global()->exitActive = EntityRefExit::None;
        *f.RNG() = Lockstep::RNGSession(seed);
        // A copy of the generator repeats the draw the level is about to make. Next(0, 2) gives 0
        // or 1, and the equality after the call shows that CreateExitPoint took this one draw and
        // no other.
        Lockstep::RNGSession rng = *f.RNG();
        const int32_t drawn = rng.Next(0, 2);
        level->CreateExitPoint(f, nullptr);
        EXPECT_EQ(*f.RNG(), rng);
        EXPECT_EQ(f.Global()->exitActive.Index(), drawn);
        ASSERT_EQ(EventsOf<EventOnExitSet>().size(), 1u);
        EXPECT_EQ(EventsOf<EventOnExitSet>()[0]->exit(), exits[static_cast<size_t>(drawn)]->EntityRef());
        if (drawn == 0) {
            // Helipad's roomId of 1 is an index into roomsData, so the event points at Pad, the
            // second room.
            EXPECT_EQ(EventsOf<EventOnExitSet>()[0]->room(), &map->roomsData[1]);
            EXPECT_TRUE(errors.empty());
        } else {
            // "Nowhere" names room 7: no room is reported, and the map error is logged.
            EXPECT_EQ(EventsOf<EventOnExitSet>()[0]->room(), nullptr);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("map error"), std::string::npos) << errors[0];
        }
        seen[drawn] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(LevelExits, AnInmateShortOfThePriceOpensNoExitAndOneWithItCallsTheHelicopter) {
    // Both exits cost 60, so the result does not depend on which one is drawn: 59 is refused and
    // exactly 60 is enough.
    Frame& f = StartWith(MoneyMode());
    CaptureErrors();
    f.Global()->exitActive = EntityRefExit::None;
    Actor* actor = MakeActor({0_FP, 0_FP});
    actor->Properties.moneyCollected = 59_FP;
    level->CreateExitPoint(f, actor);
    EXPECT_EQ(f.Global()->exitActive, EntityRefExit::None);
    EXPECT_TRUE(EventsOf<EventOnExitSet>().empty());

    actor->Properties.moneyCollected = 60_FP;
    level->CreateExitPoint(f, actor);
    Exit* chosen = f.GetExit(f.Global()->exitActive);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->Fields.chopperIsComing);
}

// --- Registering in an exit's area ---

TEST_F(LevelExits, InmatesRegisterOnceInTheFirstFreeSlotAndCopsNever) {
    StartWith();
    Actor* cop = MakeActor({30_FP, 0_FP}, ACTOR_TYPE::COP);
    level->OnTriggerDynamicActorExit(*frame, cop, helipad, {});
    EXPECT_EQ(Slot(0).actor, EntityRef::None);

    Actor* inmate = Arrive(0_FP);
    Arrive(0_FP, {30_FP, -1_FP});
    // A repeated signal for a registered inmate changes nothing, although the third slot is free:
    // three inmate signals leave two slots taken and two enter events.
    level->OnTriggerDynamicActorExit(*frame, inmate, helipad, {});
    EXPECT_EQ(Slot(0).actor, inmate->EntityRef());
    EXPECT_NE(Slot(1).actor, EntityRef::None);
    EXPECT_EQ(Slot(2).actor, EntityRef::None);
    const auto enters = EventsOf<EventOnExitTriggerEnter>();
    ASSERT_EQ(enters.size(), 2u);
    EXPECT_EQ(enters[0]->actor(), inmate->EntityRef());
    EXPECT_EQ(enters[0]->exit(), helipad->EntityRef());
    EXPECT_EQ(enters[0]->data(), helipad->Fields._exitData);
}

TEST_F(LevelExits, AFullExitOrOneWithoutPlacesIgnoresNewInmates) {
    StartWith();
    // This registers more inmates than the exit's 2 places. What bounds registering is the slot
    // array and, further down, a place count of 0, not the number of places still open.
    for (int i = 0; i < ExitFields::actorsSize; ++i) {
        Arrive(0_FP);
    }
    Actor* late = Arrive(0_FP);
    for (const ExitingActor& slot : helipad->Fields._actors) {
        EXPECT_NE(slot.actor, late->EntityRef());
    }
    Exit* other = exits[1];
    other->Fields.currentExitPlaces = 0;
    level->OnTriggerDynamicActorExit(*frame, late, other, {});
    EXPECT_EQ(other->Fields._actors[0].actor, EntityRef::None);
}

TEST_F(LevelExits, OnArrivalWithThePriceAndTheHelicopterThereAnInmateCountsAsEscaping) {
    struct Case {
        bool moneyMode;
        FP money;
        bool escaping;
        bool paid;
    };
    const Case cases[] = {
        {true, 60_FP, true, true},  // exactly the price is enough
        {true, 59_FP, false, false},
        {false, 60_FP, true, false},  // the timed mode counts him but takes no money
    };
    for (const Case& c : cases) {
        StartWith(c.moneyMode ? MoneyMode() : RuntimeConfig{});
        // Set before the arrival, because the inmate is counted inside the trigger signal and no
        // tick runs in this test.
        helipad->Fields.chopperAvailable = true;
        Actor* inmate = Arrive(c.money);
        // The timed mode separates the results: the inmate raises the escaping count, while
        // hasMoney, isEscaping and the money event are kept for those who pay.
        EXPECT_EQ(helipad->Fields.escapingInmatesNumber, c.escaping ? 1 : 0) << c.money.ToString();
        EXPECT_EQ(Slot(0).hasMoney, c.paid) << c.money.ToString();
        EXPECT_EQ(inmate->Fields.isEscaping, c.paid) << c.money.ToString();
        EXPECT_EQ(EventsOf<EventOnPlayerGetMoneyForExit>().size(), c.paid ? 1u : 0u) << c.money.ToString();
    }
}

// --- The money mode ---

TEST_F(LevelExits, TheMoneyModesCountdownTicksWholeSecondsThenTheHelicopterIsThereOnce) {
    Frame& f = StartWith(MoneyMode());
    // At 2.5 the countdown is already within second 2, so the first change reported is to 1. It
    // runs out after about 150 steps of 1/60 s, and the remaining steps show that neither event is
    // repeated.
    helipad->Fields.timeLeftForChopper = 2.5_FP;
    std::vector<int32_t> seconds;
    int32_t available = 0;
    for (int i = 0; i < 200; ++i) {
        f.Reset();
        LevelSystem::ChangeChopperTimer(f, helipad);
        for (const auto* e : EventsOf<EventOnChopperTimerChanged>()) {
            seconds.push_back(e->timer());
        }
        available += static_cast<int32_t>(EventsOf<EventOnChopperAvailable>().size());
    }
    // The last step of 1/60 s leaves the countdown a little below 0.
    EXPECT_EQ(seconds, (std::vector<int32_t>{1, 0, -1}));
    EXPECT_EQ(available, 1);
    EXPECT_TRUE(helipad->Fields.chopperAvailable);
}

TEST_F(LevelExits, ThreePayersOfATwoPlaceExitSpeedEachOtherUpAndTheSecondEscapeEndsTheMatch) {
    Frame& f = StartWith(MoneyMode());
    // The countdown is at 0 but the helicopter is not yet marked available, so the arrivals below
    // take slots without paying.
    helipad->Fields.chopperIsComing = true;
    helipad->Fields.timeLeftForChopper = 0_FP;
    f.Global()->timerLeft = 200_FP;
    Actor* inmates[] = {Arrive(60_FP), Arrive(60_FP), Arrive(70_FP)};

    Tick();  // the helicopter is there, and all three pay
    EXPECT_EQ(EventsOf<EventOnChopperAvailable>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnPlayerGetMoneyForExit>().size(), 3u);
    EXPECT_EQ(helipad->Fields.escapingInmatesNumber, 3);
    for (const Actor* inmate : inmates) {
        EXPECT_TRUE(inmate->Fields.isEscaping);
    }

    // Each waits twice the tick (the smaller of 2 places and 3 payers) until 5 s.
    FP waited;
    int32_t ticks = 0;
    // The sum is built by the same repeated FP additions as the slot's time, so the two can be
    // compared exactly. Each tick adds about 1/30 s, which makes about 150 ticks to reach 5 s.
    while (waited < 5_FP) {
        waited += f.DeltaTime() * 2;
        ++ticks;
    }
    // The tick in which they paid added no waiting time, so after this loop the slot holds ticks -
    // 1 steps, one short of the 5 s.
    for (int32_t i = 1; i < ticks; ++i) {
        Tick();
        ASSERT_TRUE(EventsOf<EventOnPlayerExit>().empty()) << "tick " << i;
    }
    EXPECT_EQ(Slot(0).time, waited - f.DeltaTime() * 2);
    Tick();
    // The first escapes and cuts the clock; the second has waited more than the 2 s of the
    // later escapes and follows in the same tick, the last place, so the match ends there.
    const auto exitsEvents = EventsOf<EventOnPlayerExit>();
    ASSERT_EQ(exitsEvents.size(), 2u);
    EXPECT_EQ(exitsEvents[0]->actor(), inmates[0]->EntityRef());
    EXPECT_EQ(exitsEvents[1]->actor(), inmates[1]->EntityRef());
    EXPECT_EQ(f.Global()->timerLeft, 20_FP);
    EXPECT_EQ(helipad->Fields.currentExitPlaces, 0);
    // Money-mode escapes are not counted: each has had its own win.
    EXPECT_EQ(f.Global()->actorEscaped, 0);
    EXPECT_TRUE(inmates[0]->Fields.isEscaped);
    EXPECT_TRUE(inmates[1]->Fields.isEscaped);
    // Both wins come before the end of the match, which is raised with isWin false and therefore
    // logged without a suffix.
    EXPECT_EQ(recorder->Log, (std::vector<std::string>{"GameOver win", "GameOver win", "GlobalGameOver"}));
    EXPECT_FALSE(inmates[2]->Fields.isEscaped);
}

TEST_F(LevelExits, AnInmateLeavingTheAreaLosesHisSlotOnceAndMustBeSeenAgainToComeBack) {
    Frame& f = StartWith(MoneyMode());
    helipad->Fields.chopperIsComing = true;
    helipad->Fields.chopperAvailable = true;
    Actor* inmate = Arrive(60_FP);
    ASSERT_EQ(helipad->Fields.escapingInmatesNumber, 1);

    inmate->Transform2D.Position = {30_FP, 2.5_FP};  // at most 2.5 away: still there
    Tick();
    EXPECT_EQ(Slot(0).actor, inmate->EntityRef());
    // 3 is beyond the reach of 2 + 0.5, so the tick clears the slot, reports the exit and takes
    // back both the flag and the count.
    inmate->Transform2D.Position = {30_FP, 3_FP};
    Tick();
    ASSERT_EQ(EventsOf<EventOnExitTriggerExit>().size(), 1u);
    EXPECT_EQ(Slot(0).actor, EntityRef::None);
    EXPECT_FALSE(inmate->Fields.isEscaping);
    EXPECT_EQ(helipad->Fields.escapingInmatesNumber, 0);

    // He is inside again, but no trigger signal is raised. A tick clears slots and does not fill
    // them, so he stays unregistered.
    inmate->Transform2D.Position = {30_FP, 1_FP};
    Tick();
    EXPECT_TRUE(EventsOf<EventOnExitTriggerExit>().empty());
    EXPECT_EQ(Slot(0).actor, EntityRef::None);
    (void)f;
}

TEST_F(LevelExits, AnInmateShortOfThePriceKeepsHisPlaceButDoesNotWait) {
    StartWith(MoneyMode());
    helipad->Fields.chopperIsComing = true;
    helipad->Fields.chopperAvailable = true;
    Actor* inmate = Arrive(60_FP);
    Tick();
    const FP waited = Slot(0).time;
    EXPECT_GT(waited, 0_FP);
    // The price is checked on every tick, not just on arrival. At 30 the waiting time stands still
    // without going back to 0, and hasMoney stays set; with 60 again it goes on from where it
    // stood.
    inmate->Properties.moneyCollected = 30_FP;
    for (int i = 0; i < 5; ++i) {
        Tick();
    }
    EXPECT_EQ(Slot(0).time, waited);
    EXPECT_TRUE(Slot(0).hasMoney);
    inmate->Properties.moneyCollected = 60_FP;
    Tick();
    EXPECT_GT(Slot(0).time, waited);
}

// --- The timed mode ---

TEST_F(LevelExits, TheTimedHelicopterComesInThreeStagesAndLeavesWithTheRegisteredInmatesStandingThere) {
    Frame& f = StartWith();
    Actor* waiting = Arrive(0_FP);
    Actor* wanderer = Arrive(0_FP);
    Actor* hidden = Arrive(0_FP);
    hidden->Fields.hiddingPlace = MakeActor({0_FP, 0_FP})->EntityRef();  // any object stands in
    // He stands in the area without a signal having registered him, so presence alone wins
    // nothing.
    Actor* unregistered = MakeActor({30_FP, 0_FP});
    MakeActor({30_FP, 0_FP}, ACTOR_TYPE::COP);
    wanderer->Transform2D.Position = {40_FP, 0_FP};

    // The clock is put to 0 instead of being run down, so each stage takes one tick: the emergency
    // with 60 s, the helicopter's arrival with 30 s, then its departure.
    f.Global()->currentTimerLeft = 0_FP;
    Tick();
    ASSERT_EQ(EventsOf<EventOnEmergencyModeActivated>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnEmergencyModeActivated>()[0]->exit(), helipad->EntityRef());
    EXPECT_TRUE(f.Global()->emergencyMode);
    EXPECT_EQ(f.Global()->currentTimerLeft, 60_FP);
    Tick();
    EXPECT_TRUE(EventsOf<EventOnChopperAvailable>().empty());

    f.Global()->currentTimerLeft = 0_FP;
    Tick();
    ASSERT_EQ(EventsOf<EventOnChopperAvailable>().size(), 1u);
    EXPECT_TRUE(helipad->Fields.chopperAvailable);
    EXPECT_EQ(f.Global()->currentTimerLeft, 30_FP);
    EXPECT_TRUE(recorder->Log.empty());

    f.Global()->currentTimerLeft = 0_FP;
    Tick();
    // The winners come in slot order. The hidden inmate is brought out of hiding before his own
    // win, and the match ends after the last one.
    EXPECT_EQ(recorder->Log, (std::vector<std::string>{"GameOver win", "OnActorUnhidden", "GameOver win", "GlobalGameOver"}));
    EXPECT_EQ(recorder->Winners, (std::vector<EntityRef>{waiting->EntityRef(), hidden->EntityRef()}));
    EXPECT_EQ(f.Global()->actorEscaped, 2);
    EXPECT_FALSE(wanderer->Fields.isEscaped);
    EXPECT_FALSE(unregistered->Fields.isEscaped);
}

}  // namespace
}  // namespace Match
