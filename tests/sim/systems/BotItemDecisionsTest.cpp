/*
 * Asks the bots' item, room and emergency decisions for their answers on a small hand-built map.
 * Each test writes the actor's fields, the pickups or the global values directly and then calls
 * Decide, without a simulation step in between. Where a decision searches for something, the test
 * also reads the blackboard key that holds the target found. The emergency tests have their own
 * fixture, because there the answer depends on a bot's place among its kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/systems/bots/ItemDecisions.h"
#include "tests/sim/systems/BotFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

class BotItemDecisions : public Testing::BotFixture {};

TEST_F(BotItemDecisions, HasLifeNeedsMoreThanAQuarterOfTheBaseLife) {
    Actor* bot = AddActor({5_FP, 5_FP});
    HasLifeDecision life;
    // The inmate data has a base life of 100, so the limit is 25, and exactly 25 is not yet
    // enough.
    bot->Stats.HP = 25_FP;
    EXPECT_FALSE(Decide(life, bot));
    bot->Stats.HP = 25.01_FP;
    EXPECT_TRUE(Decide(life, bot));
}

TEST_F(BotItemDecisions, HasWeaponNeedsALoadedWeaponOutsideTheMeleeSlot) {
    Actor* bot = AddActor({5_FP, 5_FP});
    HasWeaponDecision armed;
    GiveWeapon(bot, "Tonfa", 0, 5);
    EXPECT_FALSE(Decide(armed, bot));  // the melee slot never counts, even with ammunition
    // GiveWeapon also makes the Revolver current, but its empty magazine keeps the answer false; a
    // single round then turns it.
    Weapon* gun = GiveWeapon(bot, "Revolver", 1, 0);
    EXPECT_FALSE(Decide(armed, bot));
    gun->Fields.ammoInMagazine = 1;
    EXPECT_TRUE(Decide(armed, bot));
}

TEST_F(BotItemDecisions, PacksAreUsedOnlyWhenAWholePackFits) {
    struct Case {
        const char* name;
        FP hp;
        int32_t packs;
        bool canUse;
        bool expected;
    };
    // HPAdd 40 under a base of 100: HP must be below 60.
    const Case cases[] = {
        {"exactly base - HPAdd", 60_FP, 1, true, false},
        {"just below", 60_FP - FP::Epsilon, 1, true, true},
        {"no pack", 10_FP, 0, true, false},
        {"a pack in use", 10_FP, 1, false, false},
    };
    CanUseLifePack life;
    CanUseShieldPack shield;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new actor for each case keeps the values of one case from leaking into the next.
        Actor* bot = AddActor({5_FP, 5_FP});
        bot->Stats.HP = test.hp;
        bot->Fields.lifePackNumber = test.packs;
        bot->Fields.canUseAmeliorator = test.canUse;
        EXPECT_EQ(Decide(life, bot), test.expected);
        // The shield: HPAdd 20 under a base of 50, so below 30.
        bot->Stats.Shield = test.hp / 2;
        // Half the life value reuses the same cases: 60 / 2 = 30 lies exactly on the shield's
        // limit, and 10 / 2 = 5 lies well below it.
        bot->Fields.shieldPackNumber = test.packs;
        EXPECT_EQ(Decide(shield, bot), test.expected);
    }
}

TEST_F(BotItemDecisions, LifePickUpAroundTakesTheNearestHealOrShieldPack) {
    Actor* bot = AddActor({5_FP, 5_FP});
    PutInRoom(bot, Testing::CellRoom);
    LifePickUpAroundDecision packs;
    AddPickup("Coin_SmallPickup", {5_FP, 6_FP}, Testing::CellRoom);
    EXPECT_FALSE(Decide(packs, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::PickupTargetKey), EntityRef::None);
    AddPickup("HPPickup", {9_FP, 5_FP}, Testing::CellRoom);
    // The shield pack is 2 units away and the heal pack 4. The coin is nearer still, at 1 unit,
    // but is not a pack.
    Pickup* shield = AddPickup("ShieldPickup", {7_FP, 5_FP}, Testing::CellRoom);
    ASSERT_TRUE(Decide(packs, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::PickupTargetKey), shield->EntityRef());
}

TEST_F(BotItemDecisions, PickUpAroundSkipsMeleeWeaponsAndPickupsOffTheMesh) {
    Actor* bot = AddActor({25_FP, 5_FP});
    // PutInRoom fills only the room and actor lists, so the exterior flag is set by hand.
    bot->Fields.isInExterior = true;
    PutInRoom(bot, Testing::YardRoom);
    PickUpAroundDecision pickups;
    // This is the nearest pickup, 1 unit away, so only its being a melee weapon can rule it out.
    AddPickup("TonfaPickup", {25_FP, 6_FP}, Testing::YardRoom);
    AddPickup("HPPickup", {31_FP, 5_FP}, Testing::YardRoom);  // east of the mesh
    EXPECT_FALSE(Decide(pickups, bot));
    // At 4 units the gun is farther than the Tonfa, but it is a ranged weapon and lies on the
    // mesh.
    Pickup* gun = AddPickup("RevolverPickup", {21_FP, 5_FP}, Testing::YardRoom);
    ASSERT_TRUE(Decide(pickups, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::PickupTargetKey), gun->EntityRef());
    // A false answer keeps the key.
    frame->DestroyPickup(gun);
    // The key goes on naming the destroyed gun; forgetting it is the work of
    // CheckPickupValidityAction, not of this decision.
    EXPECT_FALSE(Decide(pickups, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::PickupTargetKey), gun->EntityRef());
}

TEST_F(BotItemDecisions, RoomAroundPointsAtTheExitsRoomFromElsewhere) {
    Actor* bot = AddActor({5_FP, 5_FP});
    RoomAroundDecision room;
    EXPECT_FALSE(Decide(room, bot));  // no exit chosen yet
    AddActiveExit();
    ASSERT_TRUE(Decide(room, bot));
    EXPECT_EQ(Key(bot, BotBehaviour::RoomTargetKey), RoomOf(Testing::YardRoom)->EntityRef());

    // Neither bot is entered in a room's list, so their positions tell them apart. This one stands
    // in the Yard, and its own untouched board shows that nothing was written.
    Actor* there = AddActor({25_FP, 5_FP});
    EXPECT_FALSE(Decide(room, there));
    EXPECT_EQ(Key(there, BotBehaviour::RoomTargetKey), EntityRef::None);
}

class BotEmergency : public Testing::BotFixture {
protected:
    // Four inmate bots and a cop; the actor order walks the newest first.
    void SetUp() override {
        BotFixture::SetUp();
        for (int32_t i = 0; i < 4; ++i) {
            inmates.push_back(AddActor({FP::FromInt(2 + i), 5_FP}));
        }
        // The cop is made last and so is walked first. The inmates' ranks must not shift because
        // of it, as k counts only actors of the same kind.
        AddActor({9_FP, 5_FP}, CONTROLLER_TYPE::AI, ACTOR_TYPE::COP);
        // AddActor does not maintain these counters, so they are set by hand; the inmate count is
        // the divisor of the share.
        frame->Global()->inmateNumber = 4;
        frame->Global()->copNumber = 1;
        // The test curve has a single point, so the time left does not change its value of 0.5.
        frame->Global()->timerLeft = 45_FP;
    }

    std::vector<Actor*> inmates;
    EmergencyDecision emergency;
};

TEST_F(BotEmergency, TheCurveGivesTheShareOfEachKindThatRushes) {
    for (Actor* bot : inmates) {
        EXPECT_FALSE(Decide(emergency, bot));  // not in emergency mode
    }
    frame->Global()->emergencyMode = true;
    // The curve is 0.5 throughout: shares k / 4 of 0, 0.25 and 0.5 rush, 0.75 does not. The
    // last made has k = 0.
    EXPECT_FALSE(Decide(emergency, inmates[0]));  // k = 3
    // 2 / 4 = 0.5 equals the curve's value, so the limit itself still rushes.
    EXPECT_TRUE(Decide(emergency, inmates[1]));   // k = 2
    EXPECT_TRUE(Decide(emergency, inmates[2]));   // k = 1
    EXPECT_TRUE(Decide(emergency, inmates[3]));   // k = 0
}

TEST_F(BotEmergency, WithNoneOfItsKindCountedNobodyRushes) {
    frame->Global()->emergencyMode = true;
    // Four inmates still stand in the frame, but a count of 0 leaves no divisor for the share, and
    // the expected answer is false for each of them.
    frame->Global()->inmateNumber = 0;
    for (Actor* bot : inmates) {
        EXPECT_FALSE(Decide(emergency, bot));
    }
}

}  // namespace
}  // namespace Match
