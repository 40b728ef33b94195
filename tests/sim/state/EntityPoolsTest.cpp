/*
 * Checks how a match frame stores its entities and how whole frames are copied. Entities sit in
 * fixed pools, one per kind; creating takes a slot, destroying only marks it, and the cleanup at
 * the end of the tick frees it. A slot's version rises on both creation and release, which is what
 * makes old references fail to resolve. Further tests cover iterators, culling before a predicted
 * tick, and CopyFrom, which must reproduce the global and entity blocks byte for byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sim/Errors.h"
#include "sim/state/Frame.h"
#include "tests/sim/state/FrameFixture.h"

namespace Match {
namespace {

using Testing::MakeFrame;

// Each test gets its own fresh frame, so slot numbers and versions can be stated exactly.
class EntityPools : public ::testing::Test {
protected:
    std::unique_ptr<Frame> frame = MakeFrame();

    // Destroys the pickup and ends the tick.
    void DestroyNow(Pickup* pickup) {
        // This call only marks and queues the pickup. The cleanup after it frees the slot, and
        // without it the next creation could not reuse the slot.
        frame->DestroyPickup(pickup);
        frame->PostSimulateCleanup();
    }
};

TEST_F(EntityPools, AFreshPoolHandsOutSlotZeroWithVersionTwoThenSlotOne) {
    Actor* first = frame->CreateActor();
    Actor* second = frame->CreateActor();
    ASSERT_NE(first, nullptr);
    // Untouched slots hold version 1 and creation adds one, so live entities have even versions
    // and freed slots odd ones.
    EXPECT_EQ(first->EntityRef(), (EntityRef{0, 2, EntityTypes::Actor}));
    EXPECT_EQ(second->EntityRef(), (EntityRef{1, 2, EntityTypes::Actor}));
    EXPECT_EQ(first->_entity._flags, EntityFlags::Active);
    // Count is the number of slots ever handed out, not of live entities: destroying does not
    // lower it.
    EXPECT_EQ(frame->Entities()->ActorHeader.Count, 2);
    EXPECT_EQ(frame->Entities()->ActorHeader.UsedPtr, 1);  // newest first
}

TEST_F(EntityPools, AFreedSlotIsReusedBeforeUntouchedOnesMostRecentlyFreedFirst) {
    std::vector<Pickup*> pickups;
    for (int i = 0; i < 6; ++i) {
        pickups.push_back(frame->CreatePickup());
    }
    DestroyNow(pickups[3]);
    Pickup* reused = frame->CreatePickup();
    // Version 2 when first made, 3 when freed, 4 when made again.
    EXPECT_EQ(reused->EntityRef(), (EntityRef{3, 4, EntityTypes::Pickup}));

    frame->DestroyPickup(pickups[1]);
    frame->DestroyPickup(pickups[4]);
    frame->PostSimulateCleanup();
    // Slots are freed in the order of the destroy calls, 1 and then 4, and the free list gives
    // back the last one first. With the list empty, the next untouched slot is 6.
    EXPECT_EQ(frame->CreatePickup()->EntityRef()._index, 4);
    EXPECT_EQ(frame->CreatePickup()->EntityRef()._index, 1);
    EXPECT_EQ(frame->CreatePickup()->EntityRef()._index, 6);
    // Slots 0 to 6 have been handed out; the reused ones are not counted twice.
    EXPECT_EQ(frame->Entities()->PickupHeader.Count, 7);
}

TEST_F(EntityPools, TheDoorPoolHoldsOneHundredAndTwentyAndAFreedDoorCanBeMadeAgain) {
    std::vector<Door*> doors;
    for (int i = 0; i < 120; ++i) {
        doors.push_back(frame->CreateDoor());
        ASSERT_NE(doors.back(), nullptr) << i;
    }
    // A copy of the header, to show that a failed creation leaves the pool as it was.
    const EntityCollectionHeader before = frame->Entities()->DoorHeader;
    EXPECT_EQ(frame->CreateDoor(), nullptr);
    EXPECT_EQ(frame->Entities()->DoorHeader.Count, before.Count);
    EXPECT_EQ(frame->Entities()->DoorHeader.UsedPtr, before.UsedPtr);

    doors[7]->_entity._flags |= EntityFlags::DestroyPending;  // as a rule's destruction would
    // Frees the slot at once, without the queue or the cleanup at the end of the tick, so the full
    // pool can hand it out again on the next line.
    frame->DestroyEntityInternal(doors[7]->EntityRef());
    EXPECT_EQ(frame->CreateDoor(), doors[7]);
}

TEST_F(EntityPools, ThePoolCapacitiesAreExact) {
    int created = 0;
    while (frame->CreateExit() != nullptr) {
        ++created;
    }
    EXPECT_EQ(created, 8);
    // The total covers the slots of all kinds, free ones included: only eight exits are live here.
    EXPECT_EQ(frame->GetAllEntitiesUnsafe().size(), 2496u);
    // The accessors check the index against the pool's capacity, not against Count. No weapon has
    // been created, yet slot 127 can be reached.
    EXPECT_THROW(frame->Entities()->Actor(64), Lockstep::IndexOutOfRange);
    EXPECT_THROW(frame->Entities()->Actor(-1), Lockstep::IndexOutOfRange);
    EXPECT_NO_THROW(frame->Entities()->Weapon(127));
}

TEST_F(EntityPools, AReferenceKeptFromBeforeADestructionNeverResolvesAgain) {
    Pickup* pickup = frame->CreatePickup();
    // Holds index 0 with version 2, the values the later lookups are compared against.
    const EntityRefPickup kept(pickup->EntityRef());
    EXPECT_EQ(frame->GetPickup(kept), pickup);
    EXPECT_TRUE(frame->PickupExists(kept));
    DestroyNow(pickup);
    EXPECT_EQ(frame->GetPickup(kept), nullptr);
    // The same address must come back, or the lookups below would fail for the index and prove
    // nothing about the version.
    ASSERT_EQ(frame->CreatePickup(), pickup);  // same slot, version 4
    EXPECT_EQ(frame->GetPickup(kept), nullptr);
    EXPECT_EQ(frame->GetEntity(kept), nullptr);
}

TEST_F(EntityPools, APendingEntityIsSkippedButKeepsItsDataUntilTheTickEnds) {
    Pickup* pickup = frame->CreatePickup();
    pickup->Fields.value = FP::FromInt(10);
    const EntityRefPickup ref(pickup->EntityRef());
    frame->DestroyPickup(pickup);
    // The entity is already pending; a second entry in the queue would release the slot twice.
    frame->DestroyPickup(pickup);  // again: queues nothing

    // Lookups and iterators treat a pending entity as gone, while a pointer already held can still
    // read its fields until the cleanup.
    EXPECT_EQ(frame->GetPickup(ref), nullptr);
    PickupIterator walk = frame->GetAllPickups(false);
    EXPECT_FALSE(walk.Next());
    EXPECT_EQ(pickup->Fields.value, FP::FromInt(10));
    EXPECT_EQ(pickup->_entity._flags, EntityFlags::Active | EntityFlags::DestroyPending);

    frame->PostSimulateCleanup();
    EXPECT_EQ(pickup->_entity._flags, EntityFlags::None);
    // One release takes version 2 to 3, even though destruction was asked for twice.
    EXPECT_EQ(pickup->_entity._ref._version, 3);
    EXPECT_EQ(pickup->Fields.value, FP::Zero);
    // The slot now heads the free list, and -1 marks the used list as empty.
    EXPECT_EQ(frame->Entities()->PickupHeader.FreePtr, 0);
    EXPECT_EQ(frame->Entities()->PickupHeader.UsedPtr, -1);
}

TEST_F(EntityPools, DestroyingNullOrAFreeSlotIsIgnored) {
    frame->DestroyPickup(nullptr);
    // Slot 5 was never handed out. Queuing it would raise its version and put it on the free list,
    // although it still counts as untouched.
    frame->DestroyPickup(frame->Entities()->Pickup(5));
    frame->PostSimulateCleanup();
    EXPECT_EQ(frame->Entities()->Pickup(5)->_entity._ref._version, 1);
}

TEST_F(EntityPools, DestroyingUnlinksFromTheMiddleOfTheUsedList) {
    Projectile* a = frame->CreateProjectile();
    Projectile* b = frame->CreateProjectile();
    Projectile* c = frame->CreateProjectile();
    // The used list runs from newest to oldest: slots 2, 1, 0. Removing slot 1 must join its two
    // neighbours.
    frame->DestroyProjectile(b);
    frame->PostSimulateCleanup();
    std::vector<Projectile*> seen;
    ProjectileIterator walk = frame->GetAllProjectiles(false);
    while (walk.Next()) {
        seen.push_back(walk.Current);
    }
    EXPECT_EQ(seen, (std::vector<Projectile*>{c, a}));
    // _prev leads to the newer entity and _next to the older one, so slots 0 and 2 now point at
    // each other.
    EXPECT_EQ(a->_entity._prev, 2);
    EXPECT_EQ(c->_entity._next, 0);
}

TEST_F(EntityPools, NoneNeverResolves) {
    EXPECT_EQ(frame->GetEntity(EntityRef::None), nullptr);
    EXPECT_EQ(frame->GetActor(EntityRefActor::None), nullptr);
    frame->CreateActor();
    // Repeated with slot 0 in use, so that None cannot be mistaken for the first actor.
    EXPECT_EQ(frame->GetActor(EntityRefActor::None), nullptr);
    // Index and version match the live actor; only the kind is unknown, and that alone must give
    // null.
    EXPECT_EQ(frame->GetEntity(EntityRef{0, 2, static_cast<EntityTypes>(12)}), nullptr);
}

TEST_F(EntityPools, AWalkStartedBeforeACreationDoesNotYieldTheNewEntityOneStartedAfterYieldsItFirst) {
    Room* old = frame->CreateRoom();
    // A walk starts at the head of the used list as it is now and moves towards older entities. A
    // room made later goes in front of that head, where this walk never looks.
    RoomIterator before = frame->GetAllRooms(false);
    Room* made = frame->CreateRoom();
    ASSERT_TRUE(before.Next());
    EXPECT_EQ(before.Current, old);
    EXPECT_FALSE(before.Next());
    // An exhausted walk clears Current, so the last entity cannot be used by mistake.
    EXPECT_EQ(before.Current, nullptr);

    RoomIterator after = frame->GetAllRooms(false);
    ASSERT_TRUE(after.Next());
    EXPECT_EQ(after.Current, made);
}

TEST_F(EntityPools, GenericAccessFindsTheKindsRecordAndItsComponents) {
    Actor* actor = frame->CreateActor();
    actor->Fields.player = Lockstep::PlayerRef::FromPlayer(2);
    Entity* entity = frame->GetEntity(actor->EntityRef());
    ASSERT_EQ(entity, &actor->_entity);
    EXPECT_EQ(CastToActor(entity), actor);
    // A cast checks the kind stored in the entity and gives null on a mismatch, and also for a
    // null entity.
    EXPECT_EQ(CastToDoor(entity), nullptr);
    EXPECT_EQ(CastToActor(nullptr), nullptr);
    EXPECT_EQ(entity->GetTransform2D(), &actor->Transform2D);
    EXPECT_EQ(entity->GetDynamicBody(), &actor->DynamicBody);
    EXPECT_EQ(entity->GetKCC(), &actor->KCC);
    EXPECT_EQ(entity->GetAIBlackboardComponent(), &actor->AIBlackboardComponent);
    EXPECT_EQ(frame->FindActor(Lockstep::PlayerRef::FromPlayer(2)), actor);
    EXPECT_EQ(frame->FindActor(Lockstep::PlayerRef::FromPlayer(1)), nullptr);

    Room* room = frame->CreateRoom();
    // Component getters return null for a kind that lacks the component, so callers must test the
    // result.
    EXPECT_EQ(room->_entity.GetTransform2D(), nullptr);
    EXPECT_EQ(room->_entity.GetDynamicBody(), nullptr);
    EXPECT_EQ(room->_entity.GetKCC(), nullptr);

    room->Fields.roomDataIndex = 9;
    // Boxing copies the whole record into a variant that holds the entity's own kind; a null
    // entity gives an empty optional.
    std::optional<BoxedEntity> boxed = Frame::ToBoxedStruct(&room->_entity);
    ASSERT_TRUE(boxed.has_value());
    ASSERT_TRUE(std::holds_alternative<Room>(*boxed));
    EXPECT_EQ(std::get<Room>(*boxed).Fields.roomDataIndex, 9);
    EXPECT_FALSE(Frame::ToBoxedStruct(nullptr).has_value());
}

TEST_F(EntityPools, TheBodyFilterWalksItsKindsInOrder) {
    // Created in the reverse of the expected order, to show that the filter goes by kind and not
    // by age.
    frame->CreateRoomTrigger();
    frame->CreateDoor();
    frame->CreateRoom();  // no body
    Actor* actor = frame->CreateActor();
    std::vector<EntityTypes> kinds;
    DynamicBody2DIterator walk = frame->Filters().DynamicBody2D(false);
    while (walk.Next()) {
        kinds.push_back(walk.Current->Type());
        if (walk.Current->Type() == EntityTypes::Actor) {
            // The filter sets its component pointers together with Current, so they belong to the
            // entity just reached.
            EXPECT_EQ(walk.DynamicBody, &actor->DynamicBody);
            EXPECT_EQ(walk.Transform2D, &actor->Transform2D);
        }
    }
    EXPECT_EQ(kinds, (std::vector<EntityTypes>{EntityTypes::Actor, EntityTypes::Door, EntityTypes::RoomTrigger}));
    // The walk marks its end with -1.
    EXPECT_EQ(walk._type, -1);
    EXPECT_FALSE(frame->Filters().DynamicBody3D(false).Next());

    NavMeshAgentIterator agents = frame->Filters().NavMeshAgent(true);
    ASSERT_TRUE(agents.Next());
    EXPECT_EQ(agents.NavMeshAgent, &actor->NavMeshAgent);
    EXPECT_FALSE(agents.Next());
}

// Culling of predicted frames around the prediction area (radius 10 at the origin).
class Culling : public ::testing::Test {
protected:
    // The frame must be unverified, because preparing a verified frame culls nothing.
    void SetUp() override {
        context->UseCulling = true;
        context->SetPredictionArea(Lockstep::FPVector3::Zero, FP::FromInt(10));
        frame->SetVerified(false);
    }
    Actor* ActorAt(int x, int y) {
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = {FP::FromInt(x), FP::FromInt(y)};
        return actor;
    }
    // Declared before the frame, whose initializer uses it. Test and frame share the context, so
    // changes made here reach the frame.
    std::shared_ptr<Lockstep::FrameContext> context = std::make_shared<Lockstep::FrameContext>();
    std::unique_ptr<Frame> frame = MakeFrame({}, {}, context);
};

TEST_F(Culling, EntitiesOutsideThePredictionAreaAreCulledAndSkippedOnlyWhenAsked) {
    // 6 * 6 + 8 * 8 = 100, the square of the radius, so the edge counts as inside; 11 * 11 = 121
    // lies outside.
    Actor* near = ActorAt(6, 8);  // exactly on the circle
    Actor* far = ActorAt(0, 11);
    // Culling is decided here, not when an entity moves, so positions have to be set before this
    // call.
    frame->PreSimulatePrepare();
    EXPECT_FALSE(near->_entity.Has(EntityFlags::Culled));
    EXPECT_TRUE(far->_entity.Has(EntityFlags::Culled));

    std::vector<Actor*> unculled;
    ActorIterator walk = frame->GetAllActors(true);
    while (walk.Next()) {
        unculled.push_back(walk.Current);
    }
    EXPECT_EQ(unculled, std::vector<Actor*>{near});
    int all = 0;
    ActorIterator everyone = frame->GetAllActors(false);
    while (everyone.Next()) {
        ++all;
    }
    EXPECT_EQ(all, 2);
    // Culling affects only walks that ask for it; a reference to a culled entity still resolves.
    EXPECT_EQ(frame->GetActor(EntityRefActor(far->EntityRef())), far);

    far->Transform2D.Position = {};
    // The flag is worked out anew on each prepare, so an entity that comes back into the area
    // loses it.
    frame->PreSimulatePrepare();
    EXPECT_FALSE(far->_entity.Has(EntityFlags::Culled));
}

TEST_F(Culling, NotCullableEntitiesAndVerifiedFramesKeepTheirFlags) {
    Actor* pinned = ActorAt(50, 0);
    pinned->_entity._flags |= EntityFlags::NotCullable;
    frame->PreSimulatePrepare();
    // Compares the whole flag set, so a Culled bit would show although the actor is 50 away with a
    // radius of 10.
    EXPECT_EQ(pinned->_entity._flags, EntityFlags::Active | EntityFlags::NotCullable);

    Actor* far = ActorAt(0, 50);
    // Verified before the prepare, so the far actor keeps its plain Active flag.
    frame->SetVerified(true);
    frame->PreSimulatePrepare();
    EXPECT_EQ(far->_entity._flags, EntityFlags::Active);
}

TEST(FrameBlocks, CopyFromCopiesBothBlocksAndSharesThePlayerData) {
    RuntimeConfig config;
    config.Seed = 7;
    auto source = MakeFrame({}, config);
    source->SetNumber(12);
    source->CreateActor()->Stats.HP = FP::FromInt(80);
    source->SetPlayerPayload(0, Testing::PlayerPayload(RuntimePlayer{"Ann", 3}, 9));
    source->UpdatePlayerData();

    Frame target;  // no context: a copy target
    target.CopyFrom(*source);
    EXPECT_EQ(target.Number(), 12);
    EXPECT_EQ(target.Entities()->Actor(0)->Stats.HP, FP::FromInt(80));
    // Player data is not duplicated: both maps refer to the same state.
    EXPECT_TRUE(target.PlayerDataMap().SharesStateWith(source->PlayerDataMap()));
    EXPECT_EQ(target.CalculateChecksum(), source->CalculateChecksum());
    // One draw from each frame must give the same number and leave both generators in the same
    // state. It comes after the checksum comparison because drawing changes that state.
    EXPECT_EQ(target.RNG()->Next(0, 1000), source->RNG()->Next(0, 1000));
    EXPECT_EQ(target.RNG()->State(), source->RNG()->State());
}

// Both blocks of the two frames hold the same bytes.
void ExpectSameBlocks(const Frame& a, const Frame& b) {
    // A byte comparison also covers free slots, list links and padding, which a check field by
    // field would miss.
    EXPECT_EQ(std::memcmp(a.Global(), b.Global(), sizeof(_globals_)), 0);
    EXPECT_EQ(std::memcmp(a.Entities(), b.Entities(), sizeof(_entities_)), 0);
    EXPECT_EQ(a.CalculateChecksum(), b.CalculateChecksum());
}

// Hands out `made` pickups and actors, then destroys the first `destroyed` of each.
void Populate(Frame& frame, int made, int destroyed) {
    // `destroyed` must not exceed `made`, since it indexes these lists.
    std::vector<Pickup*> pickups;
    std::vector<Actor*> actors;
    for (int i = 0; i < made; ++i) {
        pickups.push_back(frame.CreatePickup());
        // Values grow with the slot, so records copied into the wrong slot would show.
        pickups.back()->Fields.gatherTime = FP::FromInt(10 + i);
        actors.push_back(frame.CreateActor());
        actors.back()->Stats.HP = FP::FromInt(5 + i);
    }
    for (int i = 0; i < destroyed; ++i) {
        frame.DestroyPickup(pickups[static_cast<size_t>(i)]);
        frame.DestroyActor(actors[static_cast<size_t>(i)]);
    }
    // Without the cleanup the entities would stay pending, and no freed slots or raised versions
    // would be there to copy.
    frame.PostSimulateCleanup();
}

TEST(FrameBlocks, CopyFromMakesTheTargetByteForByteTheSourceWhicheverHandedOutMoreSlots) {
    struct Case {
        // The cases cover both directions. With 2 slots used in the source and 6 in the target,
        // slots 2 to 5 must return to their untouched state; with 0 and 5, freed slots at version
        // 3 must go back to 1.
        int sourceMade, sourceDestroyed, targetMade, targetDestroyed;
    };
    for (const Case c : {Case{2, 1, 6, 2}, Case{6, 3, 2, 0}, Case{0, 0, 5, 5}, Case{4, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.sourceMade << " made in the source, " << c.targetMade << " in the target");
        auto source = MakeFrame();
        auto target = MakeFrame();
        Populate(*source, c.sourceMade, c.sourceDestroyed);
        Populate(*target, c.targetMade, c.targetDestroyed);
        target->CopyFrom(*source);
        ExpectSameBlocks(*target, *source);
        // Destroyed entities still count: the first case destroys one of two and keeps 2.
        EXPECT_EQ(target->Entities()->PickupHeader.Count, c.sourceMade);
    }
}

TEST(FrameBlocks, CopyFromAFrameWithoutPoolsSetUpAndBackCopiesEverySlot) {
    auto frame = MakeFrame();
    Populate(*frame, 3, 1);
    Frame bare;  // no context: its untouched slots are all zero
    // Both frames can have slots beyond Count that differ, zero here but version 1 in a frame with
    // pools set up. Copying only the slots in use would leave those behind.
    frame->CopyFrom(bare);
    ExpectSameBlocks(*frame, bare);
    auto other = MakeFrame();
    Populate(*other, 1, 0);
    // The way back has to restore the set-up state of the untouched slots as well.
    frame->CopyFrom(*other);
    ExpectSameBlocks(*frame, *other);
}

// A frame of another type with stub overrides, used only as a wrong source for CopyFrom.
class OtherFrame : public Lockstep::FrameBase {
public:
    OtherFrame() : FrameBase(nullptr) {}
    uint64_t CalculateChecksum() const override { return 0; }
    std::vector<uint8_t> Serialize() const override { return {}; }
    bool Deserialize(std::span<const uint8_t>) override { return false; }
    std::string DumpFrame() const override { return {}; }
};

TEST(FrameBlocks, CopyFromAnotherKindOfFrameIsAnInvalidCast) {
    auto frame = MakeFrame();
    frame->CreateActor();
    OtherFrame other;
    EXPECT_THROW(frame->CopyFrom(other), Lockstep::InvalidCast);
    // The refused copy leaves the target as it was.
    EXPECT_EQ(frame->Entities()->ActorHeader.Count, 1);
}

TEST(FrameBlocks, AFreshGlobalRecordIsZeroApartFromWhatConstructionSets) {
    RuntimeConfig config;
    config.Seed = 42;
    auto frame = MakeFrame({}, config);
    const _globals_& g = *frame->Global();
    EXPECT_EQ(g.exitActive, EntityRefExit::None);
    EXPECT_EQ(g.elapsedTime, FP::Zero);
    EXPECT_EQ(g.inmateNumber + g.copNumber + g.actorEscaped + g.tokenRemaining, 0);
    for (int i = 0; i < BitSet1024::BitsSize; ++i) {
        // ASSERT stops at the first set bit instead of reporting up to 1024 failures.
        ASSERT_FALSE(g.shinyDestructibles.IsSet(i));
        ASSERT_FALSE(g.disabledStaticDestructibles.IsSet(i));
    }
    EXPECT_EQ(g.RngSession, Lockstep::RNGSession(42));
    EXPECT_EQ(g.DeltaTime, FP::One / 60);
    EXPECT_EQ(g.PhysicsSettings, Lockstep::PhysicsSettings{});
    EXPECT_TRUE(frame->IsNavMeshRegionActive(0));
}

TEST(FrameBlocks, TheGlobalArrayAccessorsStopAtTheirSizes) {
    auto frame = MakeFrame();
    _globals_& g = *frame->Global();
    // The last valid index passes and the size itself throws: 21 against 22. A negative index
    // throws as well.
    EXPECT_NO_THROW(g.input(21));
    EXPECT_THROW(g.input(22), Lockstep::IndexOutOfRange);
    EXPECT_THROW(g.randomizedInmateSpawnPoints(32), Lockstep::IndexOutOfRange);
    EXPECT_THROW(g.randomizedCopSpawnPoints(16), Lockstep::IndexOutOfRange);
    EXPECT_THROW(g.destructiblesInfo(-1), Lockstep::IndexOutOfRange);
    EXPECT_NO_THROW(g.dynamicDestructibleInfo(1023));
}

TEST(FrameBlocks, TheNavigationRegionMaskTest) {
    auto frame = MakeFrame();
    // The bits mark regions that are switched off. A query is active when it shares no bit with
    // them: 0b1001 & 0b0110 is 0, while 0b0010 & 0b0110 is not.
    frame->Global()->NavMeshRegions = 0b0110;
    EXPECT_TRUE(frame->IsNavMeshRegionActive(0));
    EXPECT_TRUE(frame->IsNavMeshRegionActive(0b1001));
    EXPECT_FALSE(frame->IsNavMeshRegionActive(0b0010));
    EXPECT_EQ(frame->GetNavMeshRegionMask(), 0b0110u);
}

}  // namespace
}  // namespace Match
