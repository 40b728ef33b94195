/*
 * Pins the exact hash numbers of the simulation's references, records and events, and checks event
 * ids and seeds, typed reference conversions, array bounds and bit set words. The expected hashes
 * share one scheme: start from a seed, then for each field multiply by 31 and add the field's own
 * hash. The two references below feed several of the record and event hashes, so a change in how a
 * reference is hashed shows up in many expectations at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/Errors.h"
#include "sim/state/BitSet1024.h"
#include "sim/state/Components.h"
#include "sim/state/EntityFields.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Events.h"
#include "sim/state/HitEffectParams.h"
#include "sim/state/Input.h"

namespace Match {
namespace {

const EntityRef actor3{3, 2, EntityTypes::Actor};
const EntityRef room5{5, 1, EntityTypes::Room};

TEST(DeterminismRecordHashes, EntityReferencesFoldIndexVersionAndType) {
    // Three folds of zero leave 17 x 31 x 31 x 31 = 506447; actor3 adds 3 x 961 + 2 x 31 + 2 for
    // index, version and type.
    EXPECT_EQ(EntityRef::None.GetHashCode(), 506447);
    EXPECT_EQ(actor3.GetHashCode(), 509394);
    EXPECT_EQ(room5.GetHashCode(), 511292);
    // Typed references: p x 961 + 31 x index + version with the kind's prime.
    EXPECT_EQ(EntityRefAOE(0, 0).GetHashCode(), 37 * 961);
    EXPECT_EQ(EntityRefActor(3, 2).GetHashCode(), 41 * 961 + 31 * 3 + 2);
    EXPECT_EQ(EntityRefWeapon(1, 1).GetHashCode(), 79 * 961 + 31 + 1);
}

TEST(DeterminismRecordHashes, RecordsFoldTheirFieldsFromTheirSeeds) {
    EXPECT_EQ(CollidedActor{}.GetHashCode(), 131 * 31 + 506447);
    EXPECT_EQ(CollidedActor{}.GetHashCode(), 510508);
    Collector collector;
    collector.picker = actor3;
    collector.time = FP::One;
    EXPECT_EQ(collector.GetHashCode(), (173 * 31 + 509394) * 31 + 65536);
    EXPECT_EQ(Stats{}.GetHashCode(), 83 * 31 * 31);
    DestructibleInfo info;
    info.epic = true;
    // epic is the second of three folds, so its 1 is multiplied by 31 once more.
    EXPECT_EQ(info.GetHashCode(), (127 * 31 + 0) * 31 * 31 + 31);
    // The raw value is -65536; as 64 bits, its low half 0xFFFF0000 XOR its high half 0xFFFFFFFF
    // gives 65535.
    EXPECT_EQ(FP::FromInt(-1).GetHashCode(), 65535);
}

TEST(DeterminismRecordHashes, EventsFoldTheirPayloadFromTheirSeeds) {
    EventOnTimerChanged timer;
    timer._timerLeft = 209;
    // The seed for id 35 is the 47th prime, 211: 211 x 31 + 209 = 6750.
    EXPECT_EQ(timer.GetHashCode(), 6750);

    EventOnRoomEnter enter;
    enter._actor = actor3;
    enter._room = room5;
    // (53 x 31 + 509394) x 31 + 511292: the actor is folded before the room.
    EXPECT_EQ(enter.GetHashCode(), 16353439);

    EventOnActorMoneyChanged money;
    money._actor = actor3;
    money._addedOrRemoved = FP::FromInt(10);
    EXPECT_EQ(money.GetHashCode(), 16491741);

    // A static destructible's index travels as a fixed-point number.
    EventOnDestructibleDamaged damaged;
    damaged._index = FP::FromInt(2);
    EXPECT_EQ(damaged.index().RawValue, 131072);
    EXPECT_EQ(damaged.GetHashCode(), 131 * 31 + 131072);
}

TEST(EventCatalogue, IdsSyncedFlagsAndSeedsFollowTheCatalogue) {
    EXPECT_EQ(EventOnCastAOE::ID, 0);
    EXPECT_FALSE(EventOnCastAOE::SYNCED);
    EXPECT_EQ(EventOnCastAOE::SEED, 37);
    EXPECT_EQ(EventOnPickupCollected::ID, 2);
    EXPECT_EQ(EventOnChopperTimerChanged::ID, 27);
    EXPECT_EQ(EventOnTimerChanged::ID, 35);
    EXPECT_TRUE(EventOnGameOver::SYNCED);
    EXPECT_EQ(EventOnShotDuringReload::ID, 56);
    EXPECT_EQ(EventOnShotDuringReload::SEED, 337);
    // A seed is the prime at position id + 12, so id 0 gets 37 and id 56 gets 337. Unused ids keep
    // their primes, which leaves the later seeds in step.
    EXPECT_EQ(NthPrime(1 + 12), 41);  // the primes of the ids without a class
    EXPECT_EQ(NthPrime(26 + 12), 163);
    EXPECT_EQ(NthPrime(34 + 12), 199);
    int classes = 0;
#define MATCH_COUNT1(Name, ...) ++classes;
    // One counting macro fills all five slots, so an event counts once whichever slot it uses; ids
    // 0 to 56 less the three without a class make 54.
    MATCH_EVENTS(MATCH_COUNT1, MATCH_COUNT1, MATCH_COUNT1, MATCH_COUNT1, MATCH_COUNT1)
#undef MATCH_COUNT1
    EXPECT_EQ(classes, 54);
}

TEST(EventCatalogue, ActorDamagedKeepsItsFieldOrder) {
    EventOnActorDamaged damaged;
    damaged._dmg.hitDist = FP::One;
    damaged._value = FP::FromInt(3);
    damaged._onShield = true;
    damaged._isCrit = true;
    // The flag left false must fall between the two set ones; the last check moves it to the front
    // and expects another hash.
    const int32_t expected = HashFields(73, damaged.dmg(), FP::FromInt(3), true, false, true);
    EXPECT_EQ(damaged.GetHashCode(), expected);
    EXPECT_NE(damaged.GetHashCode(), HashFields(73, damaged.dmg(), FP::FromInt(3), false, true, true));
}

TEST(TypedReferences, ConvertFromTheGenericReferenceOnlyForTheirKind) {
    EXPECT_EQ(EntityRefActor(actor3), EntityRefActor(3, 2));
    EXPECT_EQ(EntityRefActor(EntityRef::None), EntityRefActor::None);
    EXPECT_EQ(static_cast<EntityRef>(EntityRefActor(3, 2)), actor3);
    try {
        EntityRefActor converted(EntityRef{1, 2, EntityTypes::Door});
        FAIL() << "converted a door to an actor reference";
    } catch (const Lockstep::InvalidCast& error) {
        EXPECT_STREQ(error.what(), "entity_ref can't be converted to EntityRefActor, it has type Door");
    }
    try {
        EntityRefWeapon converted(actor3);
        FAIL();
    } catch (const Lockstep::InvalidCast& error) {
        EXPECT_STREQ(error.what(), "entity_ref can't be converted to EntityRefWeapon, it has type Actor");
    }
}

TEST(FixedArrays, AccessorsAcceptZeroToSizeMinusOne) {
    ActorFields actor;
    EXPECT_NO_THROW(actor.weapons(2));
    EXPECT_THROW(actor.weapons(3), Lockstep::IndexOutOfRange);
    EXPECT_THROW(actor.rooms(-1), Lockstep::IndexOutOfRange);
    RoomFields room;
    EXPECT_NO_THROW(room.players(0));
    EXPECT_THROW(room.players(32), Lockstep::IndexOutOfRange);
    EXPECT_THROW(room.pickups(64), Lockstep::IndexOutOfRange);
    EXPECT_EQ(ActorFields::interactibleObjectsSize, 10);
    EXPECT_EQ(PickupFields::collectorsSize, 8);
}

TEST(BitSets, SetAndTestBitsInTheirWords) {
    BitSet1024 bits;
    bits.Set(1023);
    // 1023 = 31 x 32 + 31 is the top bit of word 31; 33 = 1 x 32 + 1 is bit 1 of word 1, value 2.
    EXPECT_EQ(bits.Bits[31], 0x80000000u);
    EXPECT_TRUE(bits.IsSet(1023));
    EXPECT_FALSE(bits.IsSet(1022));
    bits.Set(33);
    EXPECT_EQ(bits.Bits[1], 2u);
    EXPECT_THROW(bits.Set(1024), Lockstep::IndexOutOfRange);
    EXPECT_THROW((void)bits.IsSet(-1), Lockstep::IndexOutOfRange);
}

}  // namespace
}  // namespace Match
