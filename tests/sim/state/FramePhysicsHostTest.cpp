/*
 * Runs the physics and navigation systems on a real Frame and checks what they get from it and
 * report back. SetUp puts a collider map and a navigation mesh into an asset database, then builds
 * a simulator and a frame over one shared system list; the tests add bodies, call Tick and read
 * the log that PhysicsRecorder filled. The recorder is one of those systems, so signals reach it
 * during Simulate, and it also serves as the frame's contact filter. Other tests need no tick and
 * inspect the frame's body and agent lists, its queries or its region mask.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/NavMeshAgentSystem.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsSystem2D.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "platform/sim/Simulator.h"
#include "platform/sim/StaticWorld2D.h"
#include "sim/state/Frame.h"
#include "sim/state/IMapColliders.h"
#include "sim/state/SystemBase.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;
using Lockstep::DynamicBody;
using Lockstep::FPVector2;
using Lockstep::Shape2DConfig;

// A map asset with static colliders, as the match's map class provides them.
class ColliderMap : public Lockstep::Asset, public IMapColliders {
public:
    std::vector<Lockstep::StaticCollider2D> Colliders;
    // Builds the static world out of Colliders, so the list has to be filled before this runs;
    // SetUp fills it before it adds the map to the database.
    void Loaded(const Lockstep::AssetDatabase& database) override {
        _world.Build(Colliders, Lockstep::PhysicsLayers::Find(database));
    }
    const Lockstep::StaticWorld2D* GetStaticWorld() const override { return &_world; }

private:
    Lockstep::StaticWorld2D _world;
};

// What a signal handler saw, in the order the handlers ran.
struct Seen {
    std::string Signal;
    int32_t Tick = 0;
    EntityRef First;
    EntityRef Second;
    int32_t ColliderId = 0;
};

// A system that records the physics and navigation signals; with DropAll it is also the
// frame's manifold filter and drops every contact.
class PhysicsRecorder : public SystemBase,
                 public IEntityManifoldFilter,
                 public ISignalOnCollisionStatic,
                 public ISignalOnTriggerStatic,
                 public ISignalOnCollisionDynamic,
                 public ISignalOnTriggerDynamic,
                 public ISignalOnTriggerDynamicActorExit,
                 public ISignalOnTriggerDynamicActorRoomTrigger,
                 public ISignalOnNavMeshTargetReached {
public:
    void Update(Frame&) override {}

    // True keeps the contact. The two overloads cover contacts with static colliders and contacts
    // between bodies.
    bool Filter(Frame&, Lockstep::StaticContact2D&) override { return !DropAll; }
    bool Filter(Frame&, Lockstep::DynamicContact2D&) override { return !DropAll; }

    void OnCollisionStatic(Frame& f, StaticCollisionInfo info) override {
        Log.push_back({"OnCollisionStatic", f.Number(), info.Entity->EntityRef(), {}, info.StaticData->Id});
        // The entry is logged first, so a contact that is then ignored still shows up in Log.
        if (IgnoreStatics) {
            info.IgnoreCollision(true);
        }
    }
    void OnTriggerStatic(Frame& f, StaticCollisionInfo info) override {
        Log.push_back({"OnTriggerStatic", f.Number(), info.Entity->EntityRef(), {}, info.StaticData->Id});
    }
    void OnCollisionDynamic(Frame& f, DynamicCollisionInfo info) override {
        // Keeps the pair in the order the physics gives it; the typed actor signals below put the
        // actor in First instead.
        Log.push_back({"OnCollisionDynamic", f.Number(), info.EntityA->EntityRef(), info.EntityB->EntityRef()});
    }
    void OnTriggerDynamic(Frame& f, DynamicCollisionInfo info) override {
        Log.push_back({"OnTriggerDynamic", f.Number(), info.EntityA->EntityRef(), info.EntityB->EntityRef()});
    }
    void OnTriggerDynamicActorExit(Frame& f, Actor* actor, Exit* exit, DynamicCollisionInfo) override {
        Log.push_back({"OnTriggerDynamicActorExit", f.Number(), actor->EntityRef(), exit->EntityRef()});
    }
    void OnTriggerDynamicActorRoomTrigger(Frame& f, Actor* actor, RoomTrigger* trigger, DynamicCollisionInfo) override {
        Log.push_back({"OnTriggerDynamicActorRoomTrigger", f.Number(), actor->EntityRef(), trigger->EntityRef()});
    }
    void OnNavMeshTargetReached(Frame& f, Lockstep::NavMeshAgent*, Entity* entity, bool&) override {
        Log.push_back({"OnNavMeshTargetReached", f.Number(), entity->EntityRef(), {}});
    }

    // Returns copies in log order, so a result stays valid while later ticks append to Log.
    std::vector<Seen> Only(const std::string& name) const {
        std::vector<Seen> found;
        for (const Seen& seen : Log) {
            if (seen.Signal == name) {
                found.push_back(seen);
            }
        }
        return found;
    }

    bool DropAll = false;
    bool IgnoreStatics = false;
    std::vector<Seen> Log;
};

// A match frame whose systems are the physics pre-step, the navigation-agent system and a
// recorder, with a map of two static colliders (a wall with id 40 and a trigger with id 41)
// and a navigation mesh (a 20 x 20 square).
class FrameHost : public ::testing::Test {
protected:
    // The order matters: the assets are added first, the context then points at the database, and
    // the frame is built from that context before the simulator's Init runs on it.
    void SetUp() override {
        auto map = std::make_unique<ColliderMap>();
        Lockstep::StaticCollider2D wall;
        // The box takes half extents: around x = 10 this wall covers x from 9 to 11 and y from -5
        // to 5.
        wall.Shape = Shape2DConfig::Box({FP::One, FP::FromInt(5)});
        wall.Transform.Position = {FP::FromInt(10), FP::Zero};
        wall.Layer = "Walls";
        wall.Id = 40;
        Lockstep::StaticCollider2D zone;
        // Radius 2 around x = -10, so the zone covers x from -12 to -8.
        zone.Shape = Shape2DConfig::Circle(FP::Two);
        zone.Transform.Position = {FP::FromInt(-10), FP::Zero};
        zone.Layer = "Rooms";
        zone.IsTrigger = true;
        zone.Id = 41;
        map->Colliders = {wall, zone};
        assets.Add(std::move(map), "Map");

        auto mesh = std::make_unique<Lockstep::NavMesh>();
        mesh->Name = "Map";
        mesh->Regions = {"Door"};
        // The corners lie at -20 and 20 on both axes, counter-clockwise from the lower left, so
        // the bot's path from x = 0 to 3 is well inside.
        mesh->Areas.push_back({{{FP::FromInt(-20), FP::FromInt(-20)},
                                {FP::FromInt(20), FP::FromInt(-20)},
                                {FP::FromInt(20), FP::FromInt(20)},
                                {FP::FromInt(-20), FP::FromInt(20)}},
                               {}});
        meshId = assets.Add(std::move(mesh), "MapNavMesh");

        context->Assets = &assets;
        RuntimeConfig config;
        config.Map.Guid = "Map";
        recorder = std::make_shared<PhysicsRecorder>();
        // The frame and the simulator get the same recorder instance, which the tests read through
        // the fixture's own pointer.
        systems = {std::make_shared<Lockstep::PhysicsSystem2D>(), std::make_shared<Lockstep::NavMeshAgentSystem>(), recorder};
        simulator = std::make_unique<Lockstep::Simulator>(systems);
        Lockstep::SessionConfig session;
        session.PlayerCount = 1;
        frame = std::make_unique<Frame>(context, systems, session, std::make_shared<const RuntimeConfig>(config), nullptr,
                                        FP::One / 60, 60);
        simulator->Init(*frame);
    }

    // The name has to be one of the default layers, because the lookup result is dereferenced
    // directly.
    int32_t Layer(const char* name) const { return *Lockstep::PhysicsLayers::Default().NameToLayer(name); }

    Actor* AddActor(FPVector2 position) {
        Actor* actor = frame->CreateActor();
        actor->Transform2D.Position = position;
        actor->DynamicBody = DynamicBody::CreateKinematic(Shape2DConfig::Circle(FP::Half));
        // Set after the body is assigned, since that assignment replaces the whole body, layer
        // included.
        actor->DynamicBody.Layer = Layer("Hitboxes");
        return actor;
    }
    // Works for an entity kind that has a Transform2D and a DynamicBody. The last argument of
    // CreateDynamic makes the body a trigger, so overlaps raise trigger signals; the box reaches 2
    // units to each side of position.
    template <class K>
    void MakeTrigger(K* entity, FPVector2 position, const char* layer) {
        entity->Transform2D.Position = position;
        entity->DynamicBody = DynamicBody::CreateDynamic(Shape2DConfig::Box({FP::Two, FP::Two}), FP::One, true);
        entity->DynamicBody.Layer = Layer(layer);
    }
    Pickup* AddPickup(FPVector2 position) {
        Pickup* pickup = frame->CreatePickup();
        pickup->Transform2D.Position = position;
        pickup->DynamicBody = DynamicBody::CreateDynamic(Shape2DConfig::Circle(FP::Half), FP::One);
        pickup->DynamicBody.Layer = Layer("Props");
        return pickup;
    }
    // The number goes up before each simulation step, so on a fresh frame Tick(3) runs ticks 1, 2
    // and 3.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            frame->SetNumber(frame->Number() + 1);
            simulator->Simulate(*frame);
        }
    }
    std::vector<Lockstep::PhysicsBodyEntry> Bodies() {
        std::vector<Lockstep::PhysicsBodyEntry> bodies;
        frame->GetBodies(bodies);
        return bodies;
    }

    // Declared first and so destroyed last: the context holds a plain pointer to it, and the frame
    // and simulator are gone by then.
    Lockstep::AssetDatabase assets;
    int32_t meshId = 0;
    std::shared_ptr<Lockstep::FrameContext> context = std::make_shared<Lockstep::FrameContext>();
    std::shared_ptr<PhysicsRecorder> recorder;
    Frame::SystemList systems;
    std::unique_ptr<Lockstep::Simulator> simulator;
    std::unique_ptr<Frame> frame;
};

TEST_F(FrameHost, FrameIsThePhysicsAndNavigationHost) {
    Lockstep::FrameBase& base = *frame;
    // A cross-cast from the base has to land on the same subobject as the direct conversion from
    // Frame.
    EXPECT_EQ(dynamic_cast<Lockstep::IPhysicsHost*>(&base), static_cast<Lockstep::IPhysicsHost*>(frame.get()));
    EXPECT_NE(dynamic_cast<Lockstep::INavMeshHost*>(&base), nullptr);
    EXPECT_EQ(frame->ActorEntityType(), static_cast<int32_t>(EntityTypes::Actor));
    EXPECT_EQ(frame->GetDeltaTime(), FP::One / 60);
    EXPECT_NE(frame->GetStaticWorld(), nullptr);
    EXPECT_EQ(frame->GetStaticWorld()->Count(), 2u);
}

TEST_F(FrameHost, ActorInAnExitRaisesTheExitSignalEveryTickActorFirst) {
    Exit* exit = frame->CreateExit();
    MakeTrigger(exit, {FP::Zero, FP::Zero}, "Rooms");
    // The actor's circle spans x from 0 to 1, inside the exit's box from -2 to 2. The exit was
    // created first, yet the exit signal must name the actor first.
    Actor* actor = AddActor({FP::Half, FP::Zero});
    const EntityRef actorRef = actor->EntityRef();
    const EntityRef exitRef = exit->EntityRef();

    Tick(3);

    const std::vector<Seen> pairs = recorder->Only("OnTriggerDynamicActorExit");
    // One signal for each tick of overlap, not only for the tick in which it began.
    ASSERT_EQ(pairs.size(), 3u);
    for (size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(pairs[i].Tick, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(pairs[i].First, actorRef);
        EXPECT_EQ(pairs[i].Second, exitRef);
    }
    // The plain trigger signal comes first in each tick, with the pair in body order.
    ASSERT_GE(recorder->Log.size(), 2u);
    EXPECT_EQ(recorder->Log[0].Signal, "OnTriggerDynamic");
    EXPECT_EQ(recorder->Log[1].Signal, "OnTriggerDynamicActorExit");
}

TEST_F(FrameHost, ActorInARoomTriggerRaisesTheRoomTriggerSignal) {
    RoomTrigger* trigger = frame->CreateRoomTrigger();
    MakeTrigger(trigger, {FP::Zero, FP::Zero}, "Rooms");
    Actor* actor = AddActor({FP::Zero, FP::One});
    Tick();
    const std::vector<Seen> pairs = recorder->Only("OnTriggerDynamicActorRoomTrigger");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].First, actor->EntityRef());
    EXPECT_EQ(pairs[0].Second, trigger->EntityRef());
    // The typed signal follows the kind of the other entity: a room trigger must not count as an
    // exit.
    EXPECT_TRUE(recorder->Only("OnTriggerDynamicActorExit").empty());
}

TEST_F(FrameHost, StaticContactsRaiseTheirSignalsWithTheColliderId) {
    Actor* actor = AddActor({FP::FromInt(-10), FP::Zero});   // in the static trigger
    Pickup* pickup = AddPickup({FP::FromInt(9), FP::Zero});  // against the wall
    pickup->DynamicBody.Layer = Layer("PickupNoPhysics");
    Tick();
    const std::vector<Seen> triggers = recorder->Only("OnTriggerStatic");
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0].First, actor->EntityRef());
    EXPECT_EQ(triggers[0].ColliderId, 41);
    // With radius 0.5 at x = 9 the pickup reaches 9.5, past the wall's face at 9.
    const std::vector<Seen> collisions = recorder->Only("OnCollisionStatic");
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0].First, pickup->EntityRef());
    EXPECT_EQ(collisions[0].ColliderId, 40);
}

TEST_F(FrameHost, IgnoreCollisionFromASignalHandlerStopsTheResolution) {
    Pickup* pickup = AddPickup({FP::FromInt(8) + 0.75_FP, FP::Zero});  // 0.25 into the wall
    pickup->DynamicBody.Layer = Layer("PickupNoPhysics");
    recorder->IgnoreStatics = true;
    const FPVector2 before = pickup->Transform2D.Position;
    Tick();
    EXPECT_EQ(pickup->Transform2D.Position, before);
    recorder->IgnoreStatics = false;
    Tick();
    // The same overlap is now resolved, and the way out of a wall on the right is toward smaller
    // x.
    EXPECT_LT(pickup->Transform2D.Position.X, before.X);
}

TEST_F(FrameHost, TheManifoldFilterDropsContactsBeforeAnySignal) {
    // The recorder is the frame's filter: it is the first system implementing it.
    EXPECT_EQ(&frame->EntityManifoldFilter(), static_cast<IEntityManifoldFilter*>(recorder.get()));
    Exit* exit = frame->CreateExit();
    MakeTrigger(exit, {FP::Zero, FP::Zero}, "Rooms");
    AddActor({FP::Zero, FP::Zero});
    // Without the filter each of the two ticks would log a trigger signal and an exit signal for
    // this overlap.
    recorder->DropAll = true;
    Tick(2);
    EXPECT_TRUE(recorder->Log.empty());
}

TEST_F(FrameHost, BodiesAreListedByKindThenSlotAndOnlyLiveUnculledOnes) {
    Pickup* p0 = AddPickup({FP::Zero, FP::FromInt(5)});
    Pickup* p1 = AddPickup({FP::One, FP::FromInt(5)});
    Pickup* p2 = AddPickup({FP::Two, FP::FromInt(5)});
    Actor* a0 = AddActor({FP::Zero, FP::Zero});
    Actor* a1 = AddActor({FP::One, FP::Zero});
    Door* door = frame->CreateDoor();  // a door without a body is not listed
    (void)door;
    Pickup* disabled = AddPickup({FP::FromInt(3), FP::FromInt(5)});
    disabled->DynamicBody.Enabled = false;  // listed: the physics skips it itself
    a1->_entity._flags |= EntityFlags::Culled;
    frame->DestroyPickup(p1);  // pending: not listed

    std::vector<EntityRef> listed;
    for (const Lockstep::PhysicsBodyEntry& entry : Bodies()) {
        listed.push_back(EntityRef::FromEntityId(entry.Entity));
    }
    // Seven entities were made and four remain: the culled a1, the destroyed p1 and the bodiless
    // door are out. Actors lead although the first pickups were created before them, because the
    // order goes by kind.
    const std::vector<EntityRef> expected = {a0->EntityRef(), p0->EntityRef(), p2->EntityRef(), disabled->EntityRef()};
    EXPECT_EQ(listed, expected);
}

TEST_F(FrameHost, ABodyCreatedAfterTheStepIsFoundByTheNextQuery) {
    AddPickup({FP::Zero, FP::Zero});
    Tick();
    const uint32_t props = Lockstep::PhysicsLayers::Default().GetMask({"Props"});
    // This query runs before the new pickup exists, so an answer kept from it, or from the step,
    // would miss the body added next.
    EXPECT_EQ(frame->Physics().OverlapCircle({FP::FromInt(5), FP::Zero}, FP::One, props).Count(), 0);
    Pickup* added = AddPickup({FP::FromInt(5), FP::Zero});
    const Lockstep::HitCollection2D hits = frame->Physics().OverlapCircle({FP::FromInt(5), FP::Zero}, FP::One, props);
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(EntityRef::FromEntityId(hits[0].Entity), added->EntityRef());
}

TEST_F(FrameHost, QueriesAfterACopySeeTheCopiedBodies) {
    AddPickup({FP::Zero, FP::Zero});
    const uint32_t props = Lockstep::PhysicsLayers::Default().GetMask({"Props"});
    EXPECT_EQ(frame->Physics().OverlapCircle({FP::Zero, FP::Zero}, FP::One, props).Count(), 1);

    // The same slots, the body elsewhere.
    Frame other(context, systems, Lockstep::SessionConfig{}, std::make_shared<const RuntimeConfig>(), nullptr, FP::One / 60, 60);
    Pickup* moved = other.CreatePickup();
    // Index 0 at version 2 is the first pickup made in a frame: an untouched slot has version 1
    // and creation raises it to 2.
    moved->DynamicBody = frame->GetPickup(EntityRefPickup(0, 2))->DynamicBody;
    moved->Transform2D.Position = {FP::FromInt(10), FP::Zero};
    other.SetNumber(5);
    frame->CopyFrom(other);
    EXPECT_EQ(frame->Physics().OverlapCircle({FP::FromInt(10), FP::Zero}, FP::One, props).Count(), 1);
    // The earlier query at the origin found a body, so an outdated result would show up here.
    EXPECT_EQ(frame->Physics().OverlapCircle({FP::Zero, FP::Zero}, FP::One, props).Count(), 0);
}

TEST_F(FrameHost, AgentsAreTheUnculledActorsInSlotOrder) {
    Actor* a0 = AddActor({FP::Zero, FP::Zero});
    Actor* a1 = AddActor({FP::One, FP::Zero});
    Actor* a2 = AddActor({FP::Two, FP::Zero});
    a1->_entity._flags |= EntityFlags::Culled;
    std::vector<Lockstep::NavMeshAgentEntry> agents;
    frame->GetNavMeshAgents(agents);
    ASSERT_EQ(agents.size(), 2u);
    EXPECT_EQ(EntityRef::FromEntityId(agents[0].Entity), a0->EntityRef());
    // The entry points at the actor's own component, so a write through it lands in the frame.
    EXPECT_EQ(agents[0].Agent, &a0->NavMeshAgent);
    EXPECT_EQ(agents[0].Transform, &a0->Transform2D);
    EXPECT_EQ(EntityRef::FromEntityId(agents[1].Entity), a2->EntityRef());
}

TEST_F(FrameHost, NavigationSystemWalksABotOnTheFrameAndReportsTheTarget) {
    Actor* bot = AddActor({FP::Zero, FP::Zero});
    bot->NavMeshAgent.SetTarget({FP::FromInt(3), FP::Zero}, Lockstep::AssetRefT<Lockstep::NavMesh>{meshId});
    // At most 180 ticks, which is 3 seconds at 1/60 s. The loop ends with the tick that reports
    // the target, so one signal is expected.
    for (int i = 0; i < 180 && recorder->Only("OnNavMeshTargetReached").empty(); ++i) {
        Tick();
    }
    const std::vector<Seen> reached = recorder->Only("OnNavMeshTargetReached");
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].First, bot->EntityRef());
    // The target is at x = 3; the looser bound leaves room for an agent that stops a little short.
    EXPECT_GT(bot->Transform2D.Position.X, FP::Two);
}

TEST_F(FrameHost, RegionMaskAgreesWithTheGlobalRegionBits) {
    frame->Global()->NavMeshRegions = 0b0110;
    EXPECT_EQ(frame->GetNavMeshRegionMask(), 0b0110u);
    const Lockstep::INavMeshHost& host = *frame;
    // Against the active bits 0110, masks 0001 and 1001 share no bit, 0010 shares one, 1111 shares
    // two, and 0 is the empty case.
    for (const uint64_t mask : {uint64_t{0}, uint64_t{0b0001}, uint64_t{0b0010}, uint64_t{0b1001}, uint64_t{0b1111}}) {
        EXPECT_EQ(frame->IsNavMeshRegionActive(mask), Lockstep::NavMesh::IsRegionMaskActive(mask, host.GetNavMeshRegionMask()))
            << "mask " << mask;
    }
}

TEST(FrameHostWithoutContext, HasNoStaticsAndTheDefaultLayers) {
    Frame frame;
    EXPECT_EQ(frame.GetStaticWorld(), nullptr);
    // The addresses are compared: the frame must hand out the shared default object, not a copy
    // equal to it.
    EXPECT_EQ(&frame.GetPhysicsLayers(), &Lockstep::PhysicsLayers::Default());
    EXPECT_EQ(frame.FindPhysicsMaterial(Lockstep::AssetRefT<Lockstep::PhysicsMaterial>{3}), nullptr);
}

}  // namespace
}  // namespace Match
