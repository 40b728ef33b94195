/*
 * Tests how rooms are built from the map data, which props become shiny, and how actors and
 * pickups join and leave rooms. StartWithSeed() builds a frame with the RoomSystem as its one
 * system and calls OnInit, which creates the rooms and triggers and makes the random choices. The
 * tests then call the system's handlers themselves: Touch() stands for a trigger contact, and
 * Update() drops actors who are no longer inside. Membership is stored twice, in the actor's
 * _rooms and in the room's _players, so both sides are checked. The last test lets a Simulator
 * with the full system list produce the contact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/FPMath.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/Simulator.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ActorData.h"
#include "tests/sim/systems/MatchFrameFixture.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// Rooms of the test map (x spans of their trigger rectangles):
//   0 Cell   interior, (-4, 4); 10 static props: 0 in region "1", 1 in region "2", the others
//            in a region the mesh does not have
//   1 Yard   exterior, (8, 16) and (16, 24); 4 static props
//   2 Hall   interior, three small triggers around (-1/3, 10)
//   3 Shed   interior, (2, 10): overlaps the Cell and the Yard
//   4 Mixed  far away; 1 static prop and 9 movable ones
//   5 Pair   far away; 2 static props and a shiny share of (0.5, 0.6)
// The map's own list of static props holds prop 1, of the Cell.
constexpr const char* RoomsJson = R"([
  { "$class": "LayerData", "$path": "LayerData" },
  { "$class": "ActorData", "$path": "inmateData", "shapeConfig": { "ShapeType": 1, "CircleRadius": 0.5 } },
  { "$class": "NavMesh", "$path": "MapNavMesh", "Name": "Map", "Regions": ["0", "1", "2"],
    "Areas": [ { "Points": [[-60, -60], [60, -60], [60, 60], [-60, 60]] } ] },
  { "$class": "ZudiduMapData", "$path": "Map", "navMeshes": ["MapNavMesh"],
    "staticDestructiblesData": [ { "index": 1, "regionIndex": 2, "roomIndex": 0 } ],
    "roomsData": [
    { "roomName": "Cell",
      "triggers": [ { "position": { "Position": [0, 0] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [4, 4] } } ],
      "staticDestructibles": [ { "index": 0, "regionIndex": 1 }, { "index": 1, "regionIndex": 2 },
        { "index": 2, "regionIndex": 7 }, { "index": 3, "regionIndex": 7 }, { "index": 4, "regionIndex": 7 },
        { "index": 5, "regionIndex": 7 }, { "index": 6, "regionIndex": 7 }, { "index": 7, "regionIndex": 7 },
        { "index": 8, "regionIndex": 7 }, { "index": 9, "regionIndex": 7 } ] },
    { "roomName": "Yard", "editorData": { "isExterior": true },
      "triggers": [ { "position": { "Position": [12, 0] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [4, 4] } },
                    { "position": { "Position": [20, 0] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [4, 4] } } ],
      "staticDestructibles": [ { "index": 10 }, { "index": 11 }, { "index": 12 }, { "index": 13 } ] },
    { "roomName": "Hall",
      "triggers": [ { "position": { "Position": [-1, 10] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [1, 1] } },
                    { "position": { "Position": [0, 10] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [1, 1] } },
                    { "position": { "Position": [0, 10] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [1, 1] } } ] },
    { "roomName": "Shed",
      "triggers": [ { "position": { "Position": [6, 0] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [4, 2] } } ] },
    { "roomName": "Mixed",
      "triggers": [ { "position": { "Position": [40, 40] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [1, 1] } } ],
      "staticDestructibles": [ { "index": 20 } ],
      "dynamicDestructibles": [ { "index": 600 }, { "index": 601 }, { "index": 602 }, { "index": 603 }, { "index": 604 },
        { "index": 605 }, { "index": 606 }, { "index": 607 }, { "index": 608 } ] },
    { "roomName": "Pair", "shinyRatio": [0.5, 0.6],
      "triggers": [ { "position": { "Position": [40, -40] }, "shapeConfig": { "ShapeType": 2, "BoxExtents": [1, 1] } } ],
      "staticDestructibles": [ { "index": 30 }, { "index": 31 } ] }
  ] }
])";

// The values are positions in the map's roomsData and are compared with roomDataIndex, so they
// have to follow the order of the JSON.
enum RoomIndex { Cell = 0, Yard = 1, Hall = 2, Shed = 3, Mixed = 4, Pair = 5 };

class Rooms : public ::testing::Test, protected Testing::MatchFrameFixture {
protected:
    void SetUp() override {
        Load(RoomsJson);
        // The test of the random draws starts its own generator from this same seed.
        StartWithSeed(5);
    }
    // May be called again within a test: the asset database stays loaded, while the frame and the
    // system are replaced. Pointers to rooms or actors of the previous frame are invalid
    // afterwards.
    void StartWithSeed(int32_t seed) {
        RuntimeConfig config;
        config.Seed = seed;
        rooms = std::make_shared<RoomSystem>();
        Start(config, {rooms});
        // Called by hand because no Simulator runs in these tests; without it the frame would have
        // no rooms.
        rooms->OnInit(*frame);
    }

    // Searches by the room's index in the map data, so the tests do not depend on the order in
    // which the entities were created. Null when there is no such room.
    Room* RoomOf(int32_t dataIndex) {
        RoomIterator it = frame->GetAllRooms(true);
        while (it.Next()) {
            if (it.Current->Fields.roomDataIndex == dataIndex) {
                return it.Current;
            }
        }
        return nullptr;
    }
    RoomTrigger* TriggerOf(int32_t dataIndex, int32_t slot = 0) {
        // The room has to exist, as the result of RoomOf is used unchecked. An unused slot holds
        // EntityRef::None.
        return frame->GetRoomTrigger(EntityRefRoomTrigger(RoomOf(dataIndex)->Fields._triggers[slot]));
    }
    // The actor gets no physics body. His circle of radius 0.5 is in the inmateData asset, and
    // contacts are made with Touch().
    Actor* AddActor(FPVector2 position, CONTROLLER_TYPE controller = CONTROLLER_TYPE::PLAYER) {
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = position;
        actor->Fields.actorData(db.Find<ActorData>("inmateData"));
        actor->Fields.controllerType = controller;
        return actor;
    }
    // Faces +X (a rotation r faces (-sin r, cos r)).
    static FP FacingPlusX() { return -FP::PiOver2; }
    // Does not look at where the actor stands, so a test can put him in a room he is far away
    // from. His position counts once Update() runs.
    void Touch(Actor* actor, int32_t dataIndex) { rooms->OnTriggerDynamicActorRoomTrigger(*frame, actor, TriggerOf(dataIndex), {}); }
    // Counts the slots instead of stopping at the first, so that an actor listed twice is noticed.
    int32_t ListedTimes(const Room* room, EntityRef actor) {
        int32_t n = 0;
        for (const EntityRef& slot : room->Fields._players) {
            n += slot == actor ? 1 : 0;
        }
        return n;
    }
    std::set<int32_t> ShinyBits() {
        std::set<int32_t> bits;
        // Scans the whole bit set, so a bit set for a number that belongs to no prop is found too.
        for (int32_t i = 0; i < BitSet1024::BitsSize; ++i) {
            if (frame->Global()->shinyDestructibles.IsSet(i)) {
                bits.insert(i);
            }
        }
        return bits;
    }

    std::shared_ptr<RoomSystem> rooms;
};

TEST_F(Rooms, OneRoomPerMapRoomWithItsTriggersAndCentre) {
    const int32_t roomsLayer = *frame->GetPhysicsLayers().NameToLayer("Rooms");
    for (int32_t c = Cell; c <= Pair; ++c) {
        Room* room = RoomOf(c);
        ASSERT_NE(room, nullptr) << c;
        RoomTrigger* trigger = TriggerOf(c);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->Fields.room, room->EntityRef());
        EXPECT_TRUE(trigger->DynamicBody.IsTrigger);
        EXPECT_TRUE(trigger->DynamicBody.IsDynamic());
        EXPECT_EQ(trigger->DynamicBody.Mass, FP::One);
        EXPECT_EQ(trigger->DynamicBody.Layer, roomsLayer);
    }
    // The mean of the two trigger centres: (12 + 20) / 2 = 16.
    EXPECT_EQ(RoomOf(Yard)->Fields.position, FPVector2(16_FP, 0_FP));
    EXPECT_EQ(RoomOf(Yard)->Fields._triggers[2], EntityRef::None);
    // (-1 + 0 + 0) / 3, the raw value divided towards zero.
    EXPECT_EQ(RoomOf(Hall)->Fields.position.X.RawValue, -21845);
}

TEST_F(Rooms, ShinyPropsAreAShareOfTheRoomsStaticProps) {
    // The share is random, so many seeds are tried; the counts below have to hold for every one of
    // them.
    for (int32_t seed = 1; seed <= 40; ++seed) {
        StartWithSeed(seed);
        const std::set<int32_t> bits = ShinyBits();
        int32_t cell = 0, yard = 0;
        for (const int32_t bit : bits) {
            cell += bit <= 9 ? 1 : 0;
            yard += bit >= 10 && bit <= 13 ? 1 : 0;
            EXPECT_LT(bit, 600) << "a movable prop's number was marked shiny (seed " << seed << ")";
        }
        // 10 times a share in [0.1, 0.2) lies in [1, 2), which is 1 when rounded down. For the
        // yard, 4 times the share stays below 0.8 and gives 0.
        EXPECT_EQ(cell, 1) << "10 props at a share in [0.1, 0.2) (seed " << seed << ")";
        EXPECT_EQ(yard, 0) << "4 props at a share in [0.1, 0.2) (seed " << seed << ")";
        // One of 10 props, and the only static one is the one chosen.
        EXPECT_TRUE(bits.count(20)) << "seed " << seed;
    }
}

TEST_F(Rooms, EveryCandidateCanBeDrawn) {
    std::set<int32_t> drawn;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        StartWithSeed(seed);
        const std::set<int32_t> bits = ShinyBits();
        // 2 times a share in [0.5, 0.6) lies in [1, 1.2), so exactly one of the two props is
        // chosen.
        EXPECT_EQ(bits.count(30) + bits.count(31), 1u) << "seed " << seed;
        drawn.insert(bits.begin(), bits.end());
    }
    // Over 40 seeds each prop has to come up at least once; a draw that left out the first or the
    // last candidate would fail here.
    EXPECT_TRUE(drawn.count(30));
    EXPECT_TRUE(drawn.count(31));
}

TEST_F(Rooms, RandomDrawsArePerRoomOneRatioThenOnePerShinyProp) {
    // Replays the draws of OnInit on a second generator with the seed used in SetUp. The order of
    // the rooms matters, because each draw changes the state for the next.
    Lockstep::RNGSession expected(5);
    const FPVector2 shares[] = {{0.1_FP, 0.2_FP}, {0.1_FP, 0.2_FP}, {0.1_FP, 0.2_FP},
                                {0.1_FP, 0.2_FP}, {0.1_FP, 0.2_FP}, {0.5_FP, 0.6_FP}};
    // Static and movable props together, which set the number of shiny ones; the next array holds
    // the static props alone, which limit it. For Mixed that is 1 + 9 = 10 props but one
    // candidate.
    const int32_t props[] = {10, 4, 0, 0, 10, 2};
    const int32_t statics[] = {10, 4, 0, 0, 1, 2};
    for (int32_t c = 0; c < 6; ++c) {
        // Drawn even for the Hall and the Shed, which have no props.
        const FP ratio = expected.Next(shares[c].X, shares[c].Y);
        // The raw ratio is multiplied by the plain count and the product is then rounded down: a
        // ratio of 0.15 is about 9830 raw, times 10 is 98300, and 98300 / 65536 gives 1.
        const int32_t count = std::min(FP::FloorToIntSinglePrecision(ratio.RawValue * props[c]), statics[c]);
        for (int32_t i = 0; i < count; ++i) {
            // The range shrinks by one per draw, since a prop already chosen is no longer a
            // candidate.
            expected.Next(0, statics[c] - i);
        }
    }
    // Comparing the generators' states checks the number and order of the draws: six ratios and
    // three props, one each for Cell, Mixed and Pair.
    EXPECT_EQ(*frame->RNG(), expected);
}

TEST_F(Rooms, RegionMaskHoldsTheRegionsOfStandingStaticProps) {
    Room* cell = RoomOf(Cell);
    // Props 0 and 1 stand in regions 1 and 2 and set those bits. Region 7 is not in the mesh, so
    // the other eight props add nothing.
    EXPECT_EQ(cell->Fields.destructiblesRegionsActive, 0b110u);
    EXPECT_EQ(RoomOf(Yard)->Fields.destructiblesRegionsActive, 0b001u);  // regionIndex 0 by default

    // A bot in the cell walks around the blocked regions; destroying prop 1 (region "2")
    // frees its region for him.
    Actor* bot = AddActor({0_FP, 0_FP}, CONTROLLER_TYPE::AI);
    // A value that no room gives, to show that entering replaces the bot's mask instead of adding
    // to it.
    bot->NavMeshAgent.InactiveRegions = 0b1000;
    Touch(bot, Cell);
    EXPECT_EQ(bot->NavMeshAgent.InactiveRegions, 0b110u);
    // Set before the handler is called, because the room's mask is made of the props that still
    // stand.
    frame->Global()->disabledStaticDestructibles.Set(1);
    rooms->DestroyDestructible(*frame, 1, false);
    EXPECT_EQ(cell->Fields.destructiblesRegionsActive, 0b010u);
    // The bot already in the room gets the new mask without another contact.
    EXPECT_EQ(bot->NavMeshAgent.InactiveRegions, 0b010u);
}

TEST_F(Rooms, AHumanPlayersRegionsAreLeftAlone) {
    Actor* human = AddActor({0_FP, 0_FP});
    Touch(human, Cell);
    // The cell's mask is 0b110, so a copy made for a human player would show here.
    EXPECT_EQ(human->NavMeshAgent.InactiveRegions, 0u);
}

TEST_F(Rooms, EnteringATriggerRecordsBothSidesOnce) {
    Actor* actor = AddActor({0_FP, 0_FP});
    Room* cell = RoomOf(Cell);
    Touch(actor, Cell);
    // A second contact with the same room must add no slot, no list entry and no event.
    Touch(actor, Cell);
    EXPECT_EQ(actor->Fields._rooms[0], cell->EntityRef());
    EXPECT_EQ(actor->Fields._rooms[1], EntityRef::None);
    EXPECT_EQ(ListedTimes(cell, actor->EntityRef()), 1);
    const auto entered = EventsOf<EventOnRoomEnter>();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0]->actor(), actor->EntityRef());
    EXPECT_EQ(entered[0]->room(), cell->EntityRef());
    EXPECT_FALSE(actor->Fields.isInExterior);
}

TEST_F(Rooms, AFullRoomRecordsNothingOnEitherSide) {
    Room* cell = RoomOf(Cell);
    // A new actor for each place, because the same one would not be listed twice.
    for (int32_t i = 0; i < RoomFields::playersSize; ++i) {
        Touch(AddActor({0_FP, 0_FP}), Cell);
    }
    Actor* late = AddActor({0_FP, 0_FP});
    Touch(late, Cell);
    EXPECT_EQ(late->Fields._rooms[0], EntityRef::None);
    EXPECT_EQ(ListedTimes(cell, late->EntityRef()), 0);
    // One event for each actor who got in, and none for the one who was refused.
    EXPECT_EQ(EventsOf<EventOnRoomEnter>().size(), static_cast<size_t>(RoomFields::playersSize));

    // Once a place is free, the next contact lets him in.
    Actor* first = frame->GetActor(EntityRefActor(cell->Fields._players[0]));
    first->Transform2D.Position = {50_FP, 50_FP};
    // Update drops the actor who was moved away, which frees his place in the room's list.
    rooms->Update(*frame);
    Touch(late, Cell);
    EXPECT_EQ(late->Fields._rooms[0], cell->EntityRef());
    EXPECT_EQ(ListedTimes(cell, late->EntityRef()), 1);
}

TEST_F(Rooms, AnActorInFourRoomsIsNotListedInAFifth) {
    Actor* actor = AddActor({0_FP, 0_FP});
    // Four rooms fill the actor's own list.
    for (const int32_t c : {Cell, Yard, Hall, Shed}) {
        Touch(actor, c);
    }
    Room* mixed = RoomOf(Mixed);
    // Repeated, because a refused contact that still wrote to the room's list would leave one more
    // entry each time.
    for (int i = 0; i < 3; ++i) {
        Touch(actor, Mixed);
    }
    EXPECT_EQ(ListedTimes(mixed, actor->EntityRef()), 0);
    EXPECT_FALSE(ZudiduUtils::IsInSameRoom(*frame, mixed->EntityRef(), *actor));
}

TEST_F(Rooms, LeavingEveryTriggerDropsTheActorOnTheNextUpdate) {
    Actor* actor = AddActor({0_FP, 0_FP});
    Room* cell = RoomOf(Cell);
    Touch(actor, Cell);
    rooms->Update(*frame);
    EXPECT_EQ(ListedTimes(cell, actor->EntityRef()), 1);  // still inside

    // Half outside: the circle still reaches the rectangle.
    actor->Transform2D.Position = {4.4_FP, 0_FP};
    // The circle's edge is at 4.4 - 0.5 = 3.9, inside the rectangle that ends at 4. The shape
    // decides here, not the centre.
    rooms->Update(*frame);
    EXPECT_EQ(ListedTimes(cell, actor->EntityRef()), 1);

    actor->Transform2D.Position = {-30_FP, 0_FP};
    // Leaving is noticed by Update; no handler is called for it.
    rooms->Update(*frame);
    EXPECT_EQ(ListedTimes(cell, actor->EntityRef()), 0);
    EXPECT_EQ(actor->Fields._rooms[0], EntityRef::None);
    const auto exited = EventsOf<EventOnRoomExit>();
    ASSERT_EQ(exited.size(), 1u);
    EXPECT_EQ(exited[0]->room(), cell->EntityRef());
}

TEST_F(Rooms, AnEscapedActorLeavesHisRoomsWithoutExitEvents) {
    Actor* actor = AddActor({0_FP, 0_FP});
    Touch(actor, Cell);
    Touch(actor, Shed);
    rooms->GameOver(*frame, actor->EntityRef(), false);
    EXPECT_NE(actor->Fields._rooms[0], EntityRef::None);  // a loss changes nothing

    // Set before the call, so the handler finds an actor who is already marked as escaped.
    actor->Fields.isEscaped = true;
    rooms->GameOver(*frame, actor->EntityRef(), true);
    for (const EntityRef& slot : actor->Fields._rooms) {
        EXPECT_EQ(slot, EntityRef::None);
    }
    EXPECT_EQ(ListedTimes(RoomOf(Cell), actor->EntityRef()), 0);
    EXPECT_EQ(ListedTimes(RoomOf(Shed), actor->EntityRef()), 0);
    // Unlike a death or walking out, an escape raises no exit event.
    EXPECT_TRUE(EventsOf<EventOnRoomExit>().empty());
}

TEST_F(Rooms, ADeadActorLeavesHisRooms) {
    Actor* actor = AddActor({0_FP, 0_FP});
    Touch(actor, Cell);
    // The handler takes the dead actor from the hit's target; the other fields keep their
    // defaults.
    HitEffectParams hit;
    hit.target = actor->EntityRef();
    rooms->OnDied(*frame, hit);
    EXPECT_EQ(actor->Fields._rooms[0], EntityRef::None);
    EXPECT_EQ(ListedTimes(RoomOf(Cell), actor->EntityRef()), 0);
    EXPECT_EQ(EventsOf<EventOnRoomExit>().size(), 1u);
}

TEST_F(Rooms, TheMainRoomIsTheFacedInteriorRoomAndInteriorBeatsExterior) {
    Actor* bot = AddActor({3_FP, 0_FP}, CONTROLLER_TYPE::AI);
    bot->Transform2D.Rotation = FacingPlusX();
    Touch(bot, Cell);
    Touch(bot, Shed);
    // The bot at x = 3 stands between the cell's centre at 0 and the shed's at 6, and faces the
    // shed. The shed has no props, so its mask is empty and differs from the cell's.
    EXPECT_EQ(bot->NavMeshAgent.InactiveRegions, RoomOf(Shed)->Fields.destructiblesRegionsActive);
    bot->Transform2D.Rotation = FP::PiOver2;  // faces -X, the cell's centre
    // Turning alone does not change the main room; it has to be worked out again.
    rooms->CalculMainRoomOfActor(*frame, bot);
    EXPECT_EQ(bot->NavMeshAgent.InactiveRegions, 0b110u);
    EXPECT_FALSE(bot->Fields.isInExterior);

    Actor* walker = AddActor({9_FP, 0_FP});
    walker->Transform2D.Rotation = FacingPlusX();  // towards the yard's centre
    Touch(walker, Yard);
    EXPECT_TRUE(walker->Fields.isInExterior);
    // The shed's centre at x = 6 lies behind the walker, who faces the yard, and the shed still
    // wins because it is interior.
    Touch(walker, Shed);
    EXPECT_FALSE(walker->Fields.isInExterior);
}

TEST_F(Rooms, APointOnATriggersEdgeIsInItsRoom) {
    EXPECT_EQ(ZudiduUtils::GetRoomForPosition(*frame, {-4_FP, 4_FP}), RoomOf(Cell));
    // x = 23 lies outside the yard's first trigger, which ends at 16, so the second one has to be
    // searched too.
    EXPECT_EQ(ZudiduUtils::GetRoomForPosition(*frame, {23_FP, 0_FP}), RoomOf(Yard));
    // The smallest step past the edge is already outside, and a point in no room gives null.
    EXPECT_EQ(ZudiduUtils::GetRoomForPosition(*frame, {-4_FP - FP::Epsilon, 0_FP}), nullptr);
}

TEST_F(Rooms, PickupsJoinTheRoomTheyLieInAndLeaveItWhenCollected) {
    Pickup* pickup = frame->CreatePickup();
    pickup->Transform2D.Position = {12_FP, 1_FP};
    rooms->OnPickupInitialized(*frame, pickup->EntityRef());
    Room* yard = RoomOf(Yard);
    EXPECT_EQ(pickup->Fields.room, yard->EntityRef());
    // The link is kept on both sides: the pickup knows its room and the room lists the pickup.
    EXPECT_EQ(yard->Fields._pickups[0], pickup->EntityRef());

    Pickup* lost = frame->CreatePickup();
    lost->Transform2D.Position = {-50_FP, -50_FP};
    rooms->OnPickupInitialized(*frame, lost->EntityRef());
    EXPECT_EQ(lost->Fields.room, EntityRef::None);

    // Collecting has to clear the room's slot, or the room would go on listing a pickup that is
    // gone.
    rooms->CollectPickup(*frame, pickup->EntityRef());
    EXPECT_EQ(yard->Fields._pickups[0], EntityRef::None);
}

// The whole system list: the physics pre-step finds the actor in the trigger and the room
// takes him in on the first tick.
TEST(RoomsInAMatch, TheTriggerContactOfTheStepPutsTheActorInTheRoom) {
    // Used as a plain object here and not as a base class, so this test does without the set-up of
    // Rooms.
    Testing::MatchFrameFixture fixture;
    // Cuts the text at its last ']', the end of the outer array, and adds the timers before
    // closing it again. Start() stores the asset named "Timers" in the global record.
    fixture.Load(std::string(RoomsJson).substr(0, std::string(RoomsJson).rfind(']')) +
                 R"(, { "$class": "TimersData", "$path": "Timers" }])");
    RuntimeConfig config;
    config.gameConfig.playerSpawnIndex = -1;
    // No list is given, so the frame gets the full set of systems, and the Simulator below runs
    // the same ones.
    Frame& f = fixture.Start(config);
    Lockstep::Simulator simulator(fixture.systems);
    // Has to come before the tick, as the rooms and their triggers are created during the set-up.
    simulator.Init(f);
    Actor* actor = f.CreateActor();
    actor->Fields.actorData(fixture.db.Find<ActorData>("inmateData"));
    // Unlike the actors of Rooms, this one needs a real body, since the physics has to find the
    // contact.
    actor->DynamicBody = Lockstep::DynamicBody::CreateKinematic(Lockstep::Shape2DConfig::Circle(0.5_FP));
    actor->DynamicBody.SetLayer("Hitboxes", f.GetPhysicsLayers());
    // Inside the cell and clear of the shed, which begins at x = 2, so the first room slot can
    // hold only the cell.
    actor->Transform2D.Position = {-2_FP, 0_FP};
    f.SetNumber(1);
    simulator.Simulate(f);
    const Room* room = f.GetRoom(EntityRefRoom(actor->Fields._rooms[0]));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Fields.roomDataIndex, Cell);
}

}  // namespace
}  // namespace Match
