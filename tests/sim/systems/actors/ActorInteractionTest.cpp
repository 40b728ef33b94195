/*
 * Each test arranges objects around one human and checks what the actor system offers him or does
 * with his choice. The usual path is a first Tick that builds his list, then InteractWith, which
 * sends one reference back as input for a single tick, then checks on fields, events and the
 * recorder. The first Tick is needed because an object missing from the list is ignored. Tests
 * about breaking props or hearing of pickups may call the system's handlers directly instead, with
 * no tick at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sim/AIBlackboardStore.h"
#include "tests/sim/systems/actors/ActorFixture.h"

namespace Match {
namespace {

using Testing::ActorFixture;

// A human (player 0) standing at (50, 50) in the room `room`; props and pickups are placed
// around him. Map prop data: index 0 can hold an actor (life 20), index 2 cannot.
class ActorInteraction : public ActorFixture {
protected:
    // The base SetUp loads the assets and Start makes the frame, so both precede the room and the
    // player. The position is written after Join, which places him at a spawn point of its own.
    void SetUp() override {
        ActorFixture::SetUp();
        Start();
        room = frame->CreateRoom();
        human = Join(0);
        human->Transform2D.Position = Here;
        *human->Fields.rooms(0) = room->EntityRef();
    }
    // Props go along +x and pickups along +y, so the two kinds do not cover each other. The index
    // selects the entry of the map's prop data, and with no room given the prop is in the human's
    // room.
    DynamicDestructible* AddProp(FP distance, int32_t index = 0, Room* in = nullptr) {
        DynamicDestructible* prop = frame->CreateDynamicDestructible();
        prop->Fields.index = index;
        prop->Fields.alive = true;
        prop->Fields.room = (in != nullptr ? in : room)->EntityRef();
        prop->Transform2D.Position = Here + FPVector2{distance, FP::Zero};
        // Enabled at the start so that a test can see hiding switch it off.
        prop->DynamicBody.Enabled = true;
        return prop;
    }
    Pickup* AddPickup(const char* data, FP distance = FP::One) {
        Pickup* pickup = frame->CreatePickup();
        pickup->Fields.pickupData(db.Find<PickupData>(data));
        pickup->Fields.room = room->EntityRef();
        pickup->Transform2D.Position = Here + FPVector2{FP::Zero, distance};
        return pickup;
    }
    // Skips the empty places of the fixed list and keeps the order of the rest, so tests can
    // compare order as well as content.
    std::vector<EntityRef> Offered() const {
        std::vector<EntityRef> list;
        for (const EntityRef& ref : human->Fields._interactibleObjects) {
            if (ref != EntityRef::None) {
                list.push_back(ref);
            }
        }
        return list;
    }
    // The input lasts one tick. It is cleared afterwards so that later ticks do not repeat the
    // choice, and the events of that tick can still be read on return.
    void InteractWith(EntityRef object) {
        inputs[0].interactObject = object;
        Tick();
        inputs[0].interactObject = EntityRef::None;
    }
    // Sets both halves of the link, as the rules expect the prop and the actor to name each other.
    // It skips the interaction itself: no event is raised, the actor is not moved and the prop's
    // body stays enabled.
    static void HideIn(Actor* actor, DynamicDestructible* prop) {
        prop->Fields.playerHide = actor->EntityRef();
        actor->Fields.hiddingPlace = prop->EntityRef();
    }

    // Well away from the spawn rows at y -30 and -60 and from bots, which stand at the origin by
    // default.
    static constexpr FPVector2 Here{FP::FromRaw(50 * FP::RawOne), FP::FromRaw(50 * FP::RawOne)};
    Room* room = nullptr;
    Actor* human = nullptr;
};

// The reach of 1.5 is inclusive: the prop at exactly 1.5 is offered, the one at 1.51 is not. Each
// rejected object fails on one condition and meets the others, so a lost check shows up as an
// extra entry.
TEST_F(ActorInteraction, TheListOffersHidingObjectsWeaponsAndLootBoxesWithinReachInTheActorsRooms) {
    DynamicDestructible* inReach = AddProp(1.5_FP);
    AddProp(1.51_FP);                             // too far
    AddProp(FP::One, 2);                          // cannot hold an actor
    AddProp(FP::One, 0, frame->CreateRoom());     // another room
    AddProp(FP::One)->Fields.alive = false;       // broken
    HideIn(human, AddProp(FP::One));              // his own
    Pickup* lootBox = AddPickup("LootBoxPickup");
    Pickup* weapon = AddPickup("TonfaPickup");
    AddPickup("HPPickup");                        // collected by standing on it
    Tick();
    // Props first, then pickups, each in pool order (newest first).
    EXPECT_EQ(Offered(), (std::vector<EntityRef>{inReach->EntityRef(), weapon->EntityRef(), lootBox->EntityRef()}));
}

// The list has ten places and is filled newest first. Of eleven pickups the last one made is at
// the front and the first one made is left out.
TEST_F(ActorInteraction, TheEleventhEligibleObjectIsNotOffered) {
    std::vector<Pickup*> pickups;
    for (int32_t i = 0; i < 11; ++i) {
        pickups.push_back(AddPickup("TonfaPickup"));
    }
    Tick();
    const std::vector<EntityRef> offered = Offered();
    ASSERT_EQ(offered.size(), 10u);
    EXPECT_EQ(offered.front(), pickups.back()->EntityRef());
    EXPECT_EQ(std::count(offered.begin(), offered.end(), pickups.front()->EntityRef()), 0);
}

TEST_F(ActorInteraction, InteractingWithAWeaponCollectsItAndWithALootBoxDoesNothing) {
    Pickup* weapon = AddPickup("TonfaPickup");
    Pickup* lootBox = AddPickup("LootBoxPickup");
    // Copied now because the pickup is removed during the interaction, after which the pointer
    // must not be used.
    const EntityRef weaponRef = weapon->EntityRef();
    Tick();
    InteractWith(weaponRef);
    const auto collected = EventsOf<EventOnPickupCollected>();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0]->picker(), human->EntityRef());
    EXPECT_EQ(collected[0]->pickup(), db.Find<PickupData>("TonfaPickup"));
    EXPECT_EQ(recorder->Collected, std::vector<EntityRef>{weaponRef});
    EXPECT_EQ(frame->GetPickup(EntityRefPickup(weaponRef)), nullptr);

    // The loot box was offered too, so it is its kind that stops the collecting, not its absence
    // from the list. Collected stays at the one entry from before.
    InteractWith(lootBox->EntityRef());
    EXPECT_TRUE(EventsOf<EventOnPickupCollected>().empty());
    EXPECT_EQ(recorder->Collected.size(), 1u);
    EXPECT_NE(frame->GetPickup(EntityRefPickup(lootBox->EntityRef())), nullptr);
}

// At 1.51 the crate is just out of reach, so a reference sent by the client alone is not enough to
// hide in it.
TEST_F(ActorInteraction, AnObjectThatIsNotOnTheListIsIgnored) {
    DynamicDestructible* far = AddProp(1.51_FP);
    Tick();
    InteractWith(far->EntityRef());
    EXPECT_EQ(human->Fields.hiddingPlace, EntityRef::None);
    EXPECT_TRUE(EventsOf<EventOnActorHidden>().empty());
}

TEST_F(ActorInteraction, HidingPutsTheActorIntoTheObject) {
    DynamicDestructible* crate = AddProp(FP::One);
    // A turn other than zero, so the check below proves that the actor takes over the object's
    // rotation.
    crate->Transform2D.Rotation = FP::Half;
    Tick();
    InteractWith(crate->EntityRef());
    EXPECT_EQ(crate->Fields.playerHide, human->EntityRef());
    EXPECT_EQ(human->Fields.hiddingPlace, crate->EntityRef());
    EXPECT_EQ(human->Transform2D.Rotation, FP::Half);
    EXPECT_FALSE(crate->DynamicBody.Enabled);
    const auto hidden = EventsOf<EventOnActorHidden>();
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0]->destructible(), crate->EntityRef());
    // His own hiding object is no longer offered to him.
    EXPECT_TRUE(Offered().empty());
}

// Needs BreakProps, because the occupants come out through the destroy signal that follows a
// break. The human's own prop is at distance zero and the bot's at one, within reach. The order
// shows twice: in the damage records and in the two unhidden events, the bot's before the human's.
TEST_F(ActorInteraction, BreakingAnOccupiedObjectWhileHiddenBreaksBothTheOtherFirst) {
    recorder->BreakProps = true;
    DynamicDestructible* mine = AddProp(FP::Zero);
    DynamicDestructible* theirs = AddProp(FP::One);
    Actor* bot = AddBot();
    HideIn(human, mine);
    HideIn(bot, theirs);
    Tick();
    InteractWith(theirs->EntityRef());
    ASSERT_EQ(recorder->Damage.size(), 2u);
    EXPECT_EQ(recorder->Damage[0].destructible, theirs->EntityRef());
    EXPECT_EQ(recorder->Damage[0].damage, 20_FP);  // the prop's full life
    EXPECT_EQ(recorder->Damage[0].actor, human->EntityRef());
    EXPECT_EQ(recorder->Damage[1].destructible, mine->EntityRef());
    EXPECT_EQ(bot->Fields.hiddingPlace, EntityRef::None);
    EXPECT_EQ(human->Fields.hiddingPlace, EntityRef::None);
    EXPECT_EQ(theirs->Fields.playerHide, EntityRef::None);
    const auto unhidden = EventsOf<EventOnActorUnhidden>();
    ASSERT_EQ(unhidden.size(), 2u);
    EXPECT_EQ(unhidden[0]->actor(), bot->EntityRef());
    EXPECT_EQ(unhidden[1]->actor(), human->EntityRef());
}

// One tick does both: the crate breaks and frees him, and the roll still starts in that same tick.
TEST_F(ActorInteraction, AHiddenPlayerWhoRollsBreaksHisHidingObject) {
    recorder->BreakProps = true;
    DynamicDestructible* crate = AddProp(FP::Zero);
    HideIn(human, crate);
    inputs[0].roll = Lockstep::Button::FromBool(true);
    Tick();
    ASSERT_EQ(recorder->Damage.size(), 1u);
    EXPECT_EQ(recorder->Damage[0].destructible, crate->EntityRef());
    EXPECT_EQ(human->Fields.hiddingPlace, EntityRef::None);
    EXPECT_TRUE(human->Fields.isRolling);
}

// BreakProps stays off, so the damage is recorded but no destroy signal follows. Both halves of
// the link survive, which shows that asking to leave does not free the actor by itself; the break
// does.
TEST_F(ActorInteraction, AnObjectThatDoesNotBreakKeepsItsOccupant) {
    DynamicDestructible* crate = AddProp(FP::Zero);
    HideIn(human, crate);
    Actors().OnActorUnhidden(*frame, human->EntityRef());
    EXPECT_EQ(recorder->Damage.size(), 1u);
    EXPECT_EQ(human->Fields.hiddingPlace, crate->EntityRef());
    EXPECT_EQ(crate->Fields.playerHide, human->EntityRef());
}

TEST_F(ActorInteraction, ADestroyedObjectWhoseOccupantIsGoneIsOnlyEmptied) {
    DynamicDestructible* crate = AddProp(FP::Zero);
    // A made-up reference that matches no actor in the frame, standing for an occupant who has
    // since been removed.
    crate->Fields.playerHide = EntityRef{60, 2, EntityTypes::Actor};
    Actors().DestroyDynamicDestructible(*frame, crate->EntityRef());
    EXPECT_EQ(crate->Fields.playerHide, EntityRef::None);
    EXPECT_TRUE(EventsOf<EventOnActorUnhidden>().empty());
}

// The first two bots share the pickup as target and the third heads for the other one, so the test
// covers both that the search goes on after a match and that unrelated bots stay in "Idle".
TEST_F(ActorInteraction, EveryBotHeadingForACollectedPickupHearsOfIt) {
    Pickup* pickup = AddPickup("TonfaPickup");
    Pickup* other = AddPickup("RevolverPickup");
    std::vector<Actor*> bots = {AddBot(), AddBot(), AddBot()};
    for (size_t i = 0; i < bots.size(); ++i) {
        frame->Blackboards().Set(bots[i]->EntityRef().ToEntityId(), "PickupTarget",
                                 (i < 2 ? pickup : other)->EntityRef().ToEntityId());
    }
    // Calls the handler directly, so the pickup itself is still in the frame and only the bots'
    // reaction is tested.
    Actors().CollectPickup(*frame, pickup->EntityRef());
    EXPECT_EQ(BotState(bots[0]), "Collected");
    EXPECT_EQ(BotState(bots[1]), "Collected");
    EXPECT_EQ(BotState(bots[2]), "Idle");
    // The key keeps its value.
    EXPECT_EQ(frame->Blackboards().GetEntityRef(bots[0]->EntityRef().ToEntityId(), "PickupTarget"),
              pickup->EntityRef().ToEntityId());
}

}  // namespace
}  // namespace Match
