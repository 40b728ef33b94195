/*
 * Checks what LevelSystem does tick by tick: pickups land and are collected over time, doorways
 * open to shots, and bushes hide actors. Each test places actors and pickups through the fixture,
 * runs ticks, then reads the entities' fields and that tick's events. Collection times are
 * compared in whole ticks, and ticks a test has already run are subtracted from the expected
 * number. Reach is tested on its own against the fixed-point distance, and a few tests call the
 * level's methods directly without a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/PhysicsLayers.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/Utils.h"
#include "sim/systems/internal/LevelRules.h"
#include "tests/sim/systems/LevelRulesFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// Starts the level before each test, so the tests begin with a running frame and can tick at once.
class LevelUpdate : public Testing::LevelRulesFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, as StartLevel builds on what it prepares.
        LevelRulesFixture::SetUp();
        StartLevel();
    }

    // Ticks until the pickup is collected (OnPickupCollected) or `limit` ticks have run;
    // the number of ticks, or -1.
    int32_t TicksToCollect(int32_t limit = 400) {
        for (int32_t tick = 1; tick <= limit; ++tick) {
            Tick();
            // Events are looked at after each single tick, because the list shows only the latest
            // tick's events and a later look would miss the collection.
            if (!EventsOf<EventOnPickupCollected>().empty()) {
                return tick;
            }
        }
        return -1;
    }
    // The ticks of the frame's length that add up to at least the seconds.
    int32_t TicksFor(FP seconds) const {
        // Adds up the frame length instead of dividing, so that rounding in the fixed-point length
        // counts the same way as in a running timer. If a frame were 1/60 s, stored as 1092/65536,
        // 90 ticks would fall just short of 1.5 s and the result would be 91.
        FP time;
        int32_t ticks = 0;
        while (time < seconds) {
            time += frame->DeltaTime();
            ++ticks;
        }
        return ticks;
    }
    // A reference into the live pickup, so it follows later ticks. Copy the value if it is needed
    // after the pickup has been collected.
    const Collector& Slot(const Pickup* pickup, int32_t i) { return pickup->Fields._collectors[i]; }
    int32_t Layer(const char* name) { return *frame->GetPhysicsLayers().NameToLayer(name); }
};

// --- Reach ---

TEST(LevelReach, TheSquaredComparisonAgreesWithTheFixedPointDistance) {
    Lockstep::RNGSession rng(99);
    for (int i = 0; i < 20000; ++i) {
        const FPVector2 a{rng.Next(-50_FP, 50_FP), rng.Next(-50_FP, 50_FP)};
        // Offsets near the length too, where the truncated square root decides.
        const FP length = rng.Next(0_FP, 3_FP);
        // Even rounds take two unrelated points, mostly far beyond the length. Odd rounds put b
        // about `length` away from a, shifted by a few raw units, so that the result tips between
        // -1, 0 and 1.
        const FPVector2 b = i % 2 == 0 ? FPVector2{rng.Next(-50_FP, 50_FP), rng.Next(-50_FP, 50_FP)}
                                       : a + Utils::Rotate(FPVector2::Right, FP::FromInt(rng.Next(0, 360))) * length +
                                             FPVector2{FP::FromRaw(rng.Next(-3, 4)), FP::FromRaw(rng.Next(-3, 4))};
        // The rounded fixed-point distance is the reference: the squared comparison must give the
        // same answer even where rounding makes the distance equal to the length.
        const FP distance = FPVector2::Distance(a, b);
        const int32_t expected = distance < length ? -1 : (distance > length ? 1 : 0);
        ASSERT_EQ(LevelRules::CompareDistance(a, b, length), expected) << a.ToString() << " " << b.ToString();
    }
    // The 3-4-5 triangle gives exact equality. A negative length is less than any distance, so the
    // result is 1, whereas squaring -1 without regard to its sign would give the opposite answer.
    EXPECT_EQ(LevelRules::CompareDistance({0_FP, 0_FP}, {3_FP, 4_FP}, 5_FP), 0);
    EXPECT_EQ(LevelRules::CompareDistance({0_FP, 0_FP}, {0_FP, 0_FP}, -1_FP), 1);
}

// --- Pickups ---

TEST_F(LevelUpdate, AThrownPickupLandsOnceSlowerThanOneAndIsCollectableInThatTick) {
    Frame& f = *frame;
    Pickup* pickup = LevelSystem::SpawnPickup(f, db.Find<PickupData>("HPPickup"), {1_FP, 1_FP}, 0_FP, FPVector2::Right, 3_FP);
    Actor* actor = MakeActor({1_FP, 1_FP});
    // The velocity is set by hand before each tick to hit the limit exactly. A speed of 1 still
    // counts as flying, so the actor standing on the pickup is not yet taken as a collector.
    pickup->DynamicBody.Velocity = {1_FP, 0_FP};
    Tick();
    EXPECT_EQ(pickup->DynamicBody.Layer, Layer("PickupNoPhysics"));
    EXPECT_TRUE(pickup->DynamicBody.Enabled);
    EXPECT_EQ(Slot(pickup, 0).picker, EntityRef::None);

    // 65535 raw units are 1 - 1/65536, the largest speed below 1. Within this one tick the pickup
    // changes layer, loses its body and takes on its collector, so landing must come before the
    // search for collectors.
    pickup->DynamicBody.Velocity = {FP::FromRaw(65535), 0_FP};
    Tick();
    EXPECT_EQ(pickup->DynamicBody.Layer, Layer("PickupPhysics"));
    EXPECT_FALSE(pickup->DynamicBody.Enabled);
    EXPECT_EQ(Slot(pickup, 0).picker, actor->EntityRef());
    ASSERT_EQ(EventsOf<EventOnPickupTriggerEnter>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnPickupTriggerEnter>()[0]->data(), pickup->Fields._pickupData);
}

// The arrival tick already counts towards the time: the expected number is exactly
// TicksFor(seconds), with no extra tick for joining.
TEST_F(LevelUpdate, AFreeSlotTakesANonMeleeWeaponInAFifthOfASecondAndEverythingElseInOneAndAHalf) {
    struct Case {
        const char* pickup;
        bool slotsFull;
        FP seconds;  // 0: never collected
    };
    const Case cases[] = {
        {"GunPickup", false, 0.2_FP},
        {"BayonetPickup", false, 1.5_FP},  // marked melee: no quick pickup
        {"HPPickup", false, 1.5_FP},
        {"HPPickup", true, 1.5_FP},
        {"GunPickup", true, 0_FP},    // no free weapon slot: never starts
        {"KnifePickup", false, 0_FP},  // a melee weapon is never taken by walking over it
    };
    for (const Case& c : cases) {
        Actor* actor = MakeActor({5_FP, 5_FP});
        if (c.slotsFull) {
            // Weapon slots 1 and 2 are the ones that count as free or full here. A health pack
            // needs no weapon slot, so filling them leaves its time at 1.5 seconds.
            Arm(actor, 1, "Launcher");
            Arm(actor, 2, "Launcher");
        }
        Pickup* pickup = Lay(c.pickup, {5_FP, 5.5_FP});
        const int32_t expected = c.seconds == 0_FP ? -1 : TicksFor(c.seconds);
        EXPECT_EQ(TicksToCollect(), expected) << c.pickup << (c.slotsFull ? " with full slots" : "");
        if (expected > 0) {
            ASSERT_EQ(recorder->Collected.size(), 1u);
            EXPECT_EQ(recorder->Collected[0], pickup->EntityRef());
            EXPECT_EQ(EventsOf<EventOnPickupCollected>()[0]->picker(), actor->EntityRef());
        } else {
            // Not merely slow: the actor never even became a collector.
            EXPECT_EQ(Slot(pickup, 0).picker, EntityRef::None) << c.pickup;
            frame->DestroyPickup(pickup);
        }
        // Clear the stage for the next case.
        actor->Fields.alive = false;
        actor->Transform2D.Position = {-100_FP, -100_FP};
        frame->PostSimulateCleanup();
        recorder->Collected.clear();
    }
}

TEST_F(LevelUpdate, OfTwoCollectorsTheFirstSlotTakesThePickupAndTheOtherGetsNothing) {
    Actor* first = MakeActor({5_FP, 5_FP});
    Actor* second = MakeActor({5_FP, 5_FP});
    Pickup* pickup = Lay("HPPickup", {5_FP, 5_FP});
    Tick();
    // Copied before the collection, to compare with the picker afterwards. Which of the two actors
    // gets the first slot is left open.
    const EntityRef slot0 = Slot(pickup, 0).picker;
    EXPECT_NE(Slot(pickup, 1).picker, EntityRef::None);
    EXPECT_NE(slot0, Slot(pickup, 1).picker);
    // One tick has already run above, hence the - 1.
    EXPECT_EQ(TicksToCollect(), TicksFor(1.5_FP) - 1);
    ASSERT_EQ(EventsOf<EventOnPickupCollected>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnPickupCollected>()[0]->picker(), slot0);
    const Actor* winner = slot0 == first->EntityRef() ? first : second;
    EXPECT_EQ(winner->Fields.lifePackNumber, 1);
    // The sum shows that the other actor got nothing, and the empty exit list that he is not
    // reported as leaving either.
    EXPECT_EQ(first->Fields.lifePackNumber + second->Fields.lifePackNumber, 1);
    EXPECT_TRUE(EventsOf<EventOnPickupTriggerExit>().empty());
}

// Death pauses a collector without removing him. Ten ticks count, the thirty dead ones don't, and
// the remaining number is the full time less ten.
TEST_F(LevelUpdate, ADeadCollectorKeepsHisPlaceAndTimeAndGoesOnWhenAliveAgain) {
    Actor* actor = MakeActor({5_FP, 5_FP});
    Pickup* pickup = Lay("HPPickup", {5_FP, 5_FP});
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    const FP time = Slot(pickup, 0).time;
    actor->Fields.alive = false;
    for (int i = 0; i < 30; ++i) {
        Tick();
    }
    EXPECT_EQ(Slot(pickup, 0).picker, actor->EntityRef());
    EXPECT_EQ(Slot(pickup, 0).time, time);
    actor->Fields.alive = true;
    EXPECT_EQ(TicksToCollect(), TicksFor(1.5_FP) - 10);
}

TEST_F(LevelUpdate, ACollectorOutOfReachLeavesAndStartsAgainFromZero) {
    Actor* actor = MakeActor({5_FP, 5_FP});
    Pickup* pickup = Lay("HPPickup", {5_FP, 5_FP});
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    // Reach: 0.4 (pickup) + 0.5 (mover).
    actor->Transform2D.Position = {5.875_FP, 5_FP};
    Tick();
    EXPECT_EQ(Slot(pickup, 0).picker, actor->EntityRef());
    actor->Transform2D.Position = {6_FP, 5_FP};
    Tick();
    ASSERT_EQ(EventsOf<EventOnPickupTriggerExit>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnPickupTriggerExit>()[0]->picker(), actor->EntityRef());
    EXPECT_EQ(Slot(pickup, 0).picker, EntityRef::None);
    actor->Transform2D.Position = {5_FP, 5_FP};
    // The full time again: the ten ticks collected before leaving are lost.
    EXPECT_EQ(TicksToCollect(), TicksFor(1.5_FP));
}

// With no time to wait, the pickup skips the collector stage, so none of the events or signals
// tied to it appear. The first actor found takes it, and it must be gone before the second is
// served, or the sum would be 2.
TEST_F(LevelUpdate, APickupOfNoTimeIsTakenOnArrivalWithoutCollectionEventOrSignal) {
    Frame& f = *frame;
    Actor* first = MakeActor({5_FP, 5_FP});
    Actor* second = MakeActor({5_FP, 5_FP});
    Pickup* pickup = Lay("InstantPickup", {5_FP, 5_FP});
    Tick();
    EXPECT_FALSE(f.PickupExists(EntityRefPickup(pickup->EntityRef())));
    EXPECT_EQ(first->Fields.lifePackNumber + second->Fields.lifePackNumber, 1);  // taken once
    EXPECT_TRUE(EventsOf<EventOnPickupCollected>().empty());
    EXPECT_TRUE(EventsOf<EventOnPickupTriggerEnter>().empty());
    EXPECT_TRUE(recorder->Collected.empty());
}

TEST_F(LevelUpdate, ALootBoxOpensOnlyByInteractionAndIsCollectedWhereverItsOpenerGoes) {
    Frame& f = *frame;
    Actor* actor = MakeActor({5_FP, 5_FP});
    Pickup* box = Lay("LootBoxPickup", {5_FP, 5_FP});
    // Standing on the box for a long time must not make the actor a collector. Only the
    // interaction below does.
    for (int i = 0; i < 200; ++i) {
        Tick();
    }
    EXPECT_EQ(Slot(box, 0).picker, EntityRef::None);

    actor->InputComponent.interactObject = box->EntityRef();
    Tick();
    EXPECT_TRUE(box->Fields.isOpening);
    EXPECT_EQ(Slot(box, 0).picker, actor->EntityRef());
    // Far out of reach of the box. An opening box keeps its collector, unlike an ordinary pickup,
    // which would drop him. The opening tick has already counted, hence TicksFor(2) - 1.
    actor->Transform2D.Position = {-20_FP, -20_FP};
    EXPECT_EQ(TicksToCollect(), TicksFor(2_FP) - 1);
    EXPECT_FALSE(f.PickupExists(EntityRefPickup(box->EntityRef())));
    EXPECT_EQ(All(f.GetAllPickups(true)).size() >= 4u, true);  // its content and coins
}

// "GunPickup" is also the end of "ShotGunPickup", so a search for the name inside the other would
// wrongly pass over both. Weapon slots 1 and 2 are left unfilled, so GunPickup is refused because
// of the weapon in slot 0.
TEST_F(LevelUpdate, OnlyThePickupOfTheActorsOwnFirstWeaponIsPassedOverNotOneWhoseNameHoldsIt) {
    struct Case {
        const char* pickup;
        bool taken;
    };
    for (const Case& c : {Case{"GunPickup", false}, Case{"ShotGunPickup", true}}) {
        Actor* actor = MakeActor({5_FP, 5_FP});
        Arm(actor, 0, "Gun");
        Pickup* pickup = Lay(c.pickup, {5_FP, 5_FP});
        EXPECT_EQ(TicksToCollect(60) > 0, c.taken) << c.pickup;
        actor->Fields.alive = false;
        // A collected pickup may already be gone, so its existence is checked before it is
        // destroyed.
        if (frame->PickupExists(EntityRefPickup(pickup->EntityRef()))) {
            frame->DestroyPickup(pickup);
        }
        frame->PostSimulateCleanup();
    }
}

// --- Doors ---

TEST_F(LevelUpdate, ADoorwayLetsShotsThroughWhileSomeoneStandsInItAndEveryLeaveClosesIt) {
    Door* door = All(frame->GetAllDoors(true)).at(0);
    Actor* first = MakeActor({0_FP, 20_FP});
    Actor* second = MakeActor({0.5_FP, 20_FP});
    Tick();
    EXPECT_EQ(EventsOf<EventOnDoorTriggerEnter>().size(), 2u);
    EXPECT_EQ(door->Fields.actorInside, 2);
    // The disabled body is what lets shots pass. It is switched off on entering and back on by a
    // leave, whatever the number still inside.
    EXPECT_FALSE(door->DynamicBody.Enabled);

    second->Transform2D.Position = {0_FP, 25_FP};
    Tick();
    ASSERT_EQ(EventsOf<EventOnDoorTriggerExit>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnDoorTriggerExit>()[0]->actor(), second->EntityRef());
    EXPECT_EQ(door->Fields.actorInside, 1);
    EXPECT_TRUE(door->DynamicBody.Enabled);  // though the first one still stands there

    // Death counts as leaving: the actor has not moved, yet the exit event comes and the count
    // drops to 0.
    first->Fields.alive = false;  // the dead leave the doorway
    Tick();
    EXPECT_EQ(EventsOf<EventOnDoorTriggerExit>().size(), 1u);
    EXPECT_EQ(door->Fields.actorInside, 0);
    EXPECT_TRUE(EventsOf<EventOnDoorTriggerEnter>().empty());
}

TEST_F(LevelUpdate, AHitOnADoorIsReportedAndOtherHitsAreNot) {
    Frame& f = *frame;
    HitEffectParams hit;
    hit.target = MakeActor({0_FP, 0_FP})->EntityRef();
    // OnHit is called directly, with no tick in between. The same hit is sent twice with only the
    // target changed, so the event depends on the target being a door.
    level->OnHit(f, hit);
    EXPECT_TRUE(EventsOf<EventOnDoorDamaged>().empty());
    hit.target = All(f.GetAllDoors(true)).at(0)->EntityRef();
    level->OnHit(f, hit);
    ASSERT_EQ(EventsOf<EventOnDoorDamaged>().size(), 1u);
    EXPECT_EQ(EventsOf<EventOnDoorDamaged>()[0]->dmg().target, hit.target);
}

// --- Bushes ---

TEST_F(LevelUpdate, AnActorIsHiddenWhileInAnyOfTwoOverlappingBushes) {
    Actor* actor = MakeActor({7_FP, 10_FP});
    // The bushes span x 9..11 and 10..12; the actor's circle has radius 0.5.
    struct Step {
        FP x;
        int32_t hides;
        size_t enters;
        size_t exits;
    };
    // At x 9.2 the circle covers 8.7 to 9.7 and meets only the first bush; at 10.5 it covers 10 to
    // 11 and meets both; at 11.8 it starts at 11.3, past the first. Events mark the change between
    // no bush and some bush, so moving from one bush to the other raises neither.
    const Step steps[] = {
        {9.2_FP, 1, 1, 0},   // into the first
        {10.5_FP, 2, 0, 0},  // into both: no second enter
        {11.8_FP, 1, 0, 0},  // out of the first only
        {14_FP, 0, 0, 1},    // out of both
        {14_FP, 0, 0, 0},
    };
    for (const Step& s : steps) {
        actor->Transform2D.Position = {s.x, 10_FP};
        Tick();
        EXPECT_EQ(actor->Fields.numberOfHides, s.hides) << s.x.ToString();
        EXPECT_EQ(actor->Fields.hideInBush, s.hides >= 1) << s.x.ToString();
        EXPECT_EQ(EventsOf<EventOnActorEnterInBush>().size(), s.enters) << s.x.ToString();
        EXPECT_EQ(EventsOf<EventOnActorExitABush>().size(), s.exits) << s.x.ToString();
    }
}

TEST_F(LevelUpdate, BushSlotsHoldABushOnceAndAtMostFour) {
    Actor* actor = MakeActor({0_FP, 0_FP});
    std::vector<Hide*> hides;
    for (int i = 0; i < 5; ++i) {
        hides.push_back(frame->CreateHide());
    }
    LevelSystem::AddHideInActor(actor, hides[0]);
    LevelSystem::AddHideInActor(actor, hides[0]);
    EXPECT_EQ(actor->Fields.numberOfHides, 1);
    // hides[0] is offered a third time and ignored, the next three fill the remaining slots, and
    // hides[4] finds no room and is dropped without an error.
    for (Hide* hide : hides) {
        LevelSystem::AddHideInActor(actor, hide);
    }
    EXPECT_EQ(actor->Fields.numberOfHides, 4);
    // Removing a bush that holds no slot must leave the count alone, or it would drift away from
    // the slots in use.
    LevelSystem::RemoveHideInActor(actor, hides[4]);  // never held
    EXPECT_EQ(actor->Fields.numberOfHides, 4);
    LevelSystem::RemoveHideInActor(actor, hides[1]);
    EXPECT_EQ(actor->Fields.numberOfHides, 3);
    // Three bushes are still held, so the actor stays hidden. The flag follows the count and not
    // the last removal.
    EXPECT_TRUE(actor->Fields.hideInBush);
}

}  // namespace
}  // namespace Match
