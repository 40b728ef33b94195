// The physics scene keeps its collider lists in step with the components that come and go:
// after any mix of changes it holds what making the lists again from the components gives,
// the same colliders with the same bodies and moving marks in the same order, and the ground
// world holds the same footprints, also after the objects move as they now hang.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/internal/SceneVersions.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/IPhysicsHost.h"
#include "platform/engine/physics/PhysicsScene.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/engine/RecordingHost.h"

using namespace Engine;

namespace {

using EngineTests::RecordingHost;

// Compares collider lists that were updated step by step with lists built anew from the same
// objects. Each case makes a fixed world, takes a snapshot so the lists exist, changes the world,
// moves the remaining roots and takes another snapshot. StructureChanged then forces a full
// rebuild, and a last snapshot must match the kept one in content and in order. Entries hold plain
// pointers that serve for identity, and the ground footprints come from the recording host, which
// has to be installed before the first snapshot.
struct Entry {
    const Collider* collider;
    Internal::ColliderKind kind;
    bool controller;
    const Rigidbody* body;
    bool moves;
    // What the scene's lookup answers for this collider, stored beside its actual place in the
    // list so the two can be checked against each other.
    std::int32_t index;
    // Compares member by member, with pointers by address: an equal collider on another object
    // would still count as different.
    friend bool operator==(const Entry&, const Entry&) = default;
};

struct Snapshot {
    std::vector<Entry> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<HingeJoint*> joints;
    std::vector<GroundFootprint> footprints;
    // Runs parallel to the colliders: whether the scene has a placed shape at that index.
    std::vector<bool> shaped;
};

// Reads the whole state through the scene and the host. The host passed in must be the one set
// with Physics::SetHost, or the footprints would belong to another run.
Snapshot Take(const RecordingHost& host) {
    Internal::PhysicsScene& scene = Internal::PhysicsScene::Get();
    // Comes before any reading, because changes made since the last snapshot have to reach the
    // lists and the host first.
    Physics::SyncTransforms();
    Snapshot s;
    for (const Internal::SceneCollider& e : scene.Colliders())
        s.colliders.push_back({e.collider, e.kind, e.controller, e.body, e.moves, scene.IndexOf(e.collider)});
    s.bodies = scene.Bodies();
    s.joints = scene.Joints();
    s.footprints = host.placed;
    for (std::size_t i = 0; i < s.colliders.size(); ++i) s.shaped.push_back(scene.PlacedShape(i).has_value());
    return s;
}

// The scene every case starts from: a wall, a crate on a rigid body with a box below it, a
// guard with a controller and a sphere below him, a ball, and a door hinged on its body.
struct World {
    GameObject* wall;
    GameObject* crate;
    GameObject* crateLid;
    GameObject* guard;
    GameObject* guardHand;
    GameObject* ball;
    GameObject* door;
};

World MakeWorld() {
    World w;
    w.wall = GameObject::Create("wall");
    w.wall->AddComponent<BoxCollider>()->SetSize({4, 2, 1});
    w.crate = GameObject::Create("crate");
    w.crate->transform()->SetPosition({3, 0, 0});
    // Gravity is off so the crate is not pulled from its place when a case runs frames; the door's
    // body is set up the same way.
    w.crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    w.crate->AddComponent<BoxCollider>();
    w.crateLid = GameObject::Create("lid");
    // The lid has no body of its own and depends on the crate's, so changes to the crate or to
    // this link alter the lid's entry too.
    w.crateLid->transform()->SetParent(w.crate->transform(), false);
    w.crateLid->transform()->SetLocalPosition({0, 1, 0});
    w.crateLid->AddComponent<BoxCollider>();
    w.guard = GameObject::Create("guard");
    w.guard->transform()->SetPosition({-3, 0, 0});
    w.guard->AddComponent<CharacterController>();
    w.guardHand = GameObject::Create("hand");
    // The hand hangs under a controller instead of a body, the other kind of parent that affects a
    // collider's entry.
    w.guardHand->transform()->SetParent(w.guard->transform(), false);
    w.guardHand->AddComponent<SphereCollider>();
    w.ball = GameObject::Create("ball");
    w.ball->transform()->SetPosition({0, 0, 5});
    w.ball->AddComponent<SphereCollider>();
    w.door = GameObject::Create("door");
    w.door->transform()->SetPosition({6, 0, 0});
    w.door->AddComponent<Rigidbody>()->SetUseGravity(false);
    w.door->AddComponent<BoxCollider>();
    w.door->AddComponent<HingeJoint>();
    return w;
}

GameObject* MakeBox(const char* name, const Vector3& at) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    o->AddComponent<BoxCollider>();
    return o;
}

class PhysicsSceneTest : public EngineTests::EngineTest {};

TEST_F(PhysicsSceneTest, KeptListsHoldWhatMakingThemAgainGives) {
    struct Case {
        const char* name;
        // Changes the world; `step` runs one frame (destroys take effect at its end).
        std::function<void(World&, const std::function<void()>& step)> change;
    };
    // Cases that call step() let their destroys finish before the next snapshot; those that do not
    // leave the destroy pending while the lists are brought up to date. Both have to agree with a
    // rebuild.
    const Case cases[] = {
        {"objects added", [](World&, auto&) {
             // Three additions at once: a bare box, a box whose body is added after the collider,
             // and a sphere.
             MakeBox("a", {10, 0, 0});
             MakeBox("b", {-10, 0, 0})->AddComponent<Rigidbody>();
             GameObject::Create("c")->AddComponent<SphereCollider>();
         }},
        {"object destroyed", [](World& w, auto& step) {
             Object::Destroy(w.ball);
             step();
         }},
        {"collider destroyed, its object kept", [](World& w, auto& step) {
             Object::Destroy(w.crate->GetComponent<BoxCollider>());
             step();
         }},
        {"destroy scheduled, not yet done", [](World& w, auto&) {
             // No frame runs here, so a whole object and a single component are both still present
             // though marked to go. The kept and the rebuilt lists must treat that state alike.
             Object::Destroy(w.wall);
             Object::Destroy(w.ball->GetComponent<SphereCollider>());
         }},
        {"a parent destroyed with the colliders below it", [](World& w, auto& step) {
             // Destroying the guard takes the hand below it along, although nothing was called on
             // the hand itself.
             Object::Destroy(w.guard);
             step();
         }},
        {"colliders disabled and enabled, objects deactivated", [](World& w, auto& step) {
             // The wall goes off and comes back across a frame, while the ball stays inactive to
             // the end. A returning collider must take the same place that a rebuild would give
             // it, also beside the new box.
             w.wall->GetComponent<BoxCollider>()->SetEnabled(false);
             w.ball->SetActive(false);
             step();
             w.wall->GetComponent<BoxCollider>()->SetEnabled(true);
             MakeBox("late", {0, 0, -5});
         }},
        {"reparented under a rigid body", [](World& w, auto&) {
             w.wall->transform()->SetParent(w.crate->transform(), true);
         }},
        {"reparented from under a controller to the root", [](World& w, auto&) {
             w.guardHand->transform()->SetParent(nullptr, false);
         }},
        {"reparented from under a rigid body to a controller", [](World& w, auto&) {
             // The lid changes from hanging under a body to hanging under a controller in one
             // move, so its old body must not linger in the entry.
             w.crateLid->transform()->SetParent(w.guard->transform(), false);
         }},
        {"rigid body added to a standing collider", [](World& w, auto&) { w.ball->AddComponent<Rigidbody>(); }},
        {"rigid body destroyed under its colliders", [](World& w, auto& step) {
             // The crate's box and the lid both stay, but the body they referred to is gone, so an
             // entry left untouched would hold a stale pointer.
             Object::Destroy(w.crate->GetComponent<Rigidbody>());
             step();
         }},
        {"controller added above a collider", [](World& w, auto&) {
             // The ball is moved under the wall before the wall gets its controller. The ball's
             // own components do not change, yet its entry may depend on what now stands above it.
             w.ball->transform()->SetParent(w.wall->transform(), true);
             w.wall->AddComponent<CharacterController>();
         }},
        {"added in the frame it is destroyed", [](World&, auto& step) {
             // Made and destroyed between two snapshots: the brief box must leave no trace, while
             // the one made after it must be found.
             Object::Destroy(MakeBox("brief", {1, 0, 1}));
             MakeBox("stays", {2, 0, 2});
             step();
         }},
        {"destroyed and made again", [](World& w, auto& step) {
             Object::Destroy(w.ball);
             // The wall loses its box and gets a sphere after the frame, so the same object
             // returns with a different collider.
             Object::Destroy(w.wall->GetComponent<BoxCollider>());
             step();
             w.wall->AddComponent<SphereCollider>();
             GameObject::Create("ball again")->AddComponent<SphereCollider>();
         }},
        {"hinge joint destroyed and another added", [](World& w, auto& step) {
             Object::Destroy(w.door->GetComponent<HingeJoint>());
             step();
             w.crate->AddComponent<HingeJoint>();
         }},
        {"a standing collider moved while another comes", [](World& w, auto&) {
             // A move and an addition meet in one update: the wall's footprint has to follow even
             // though the lists change as well.
             w.wall->transform()->SetPosition({0, 0, 9});
             MakeBox("new", {0, 0, -9});
         }},
        {"everything over several frames", [](World& w, auto& step) {
             // Mixes the earlier kinds of change over three frames. The crate's destroy comes
             // after the last step, so it is still pending at the next snapshot.
             MakeBox("a", {10, 0, 0});
             Object::Destroy(w.ball);
             step();
             w.wall->transform()->SetParent(w.door->transform(), true);
             Object::Destroy(MakeBox("brief", {1, 0, 1}));
             step();
             Object::Destroy(w.door->GetComponent<Rigidbody>());
             w.crateLid->transform()->SetParent(nullptr, true);
             step();
             MakeBox("b", {-10, 0, 0});
             Object::Destroy(w.crate);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a cleared runtime, so objects and lists of the previous one
        // cannot leak in; clock, host and world are then set up again.
        Runtime::Reset();
        Runtime::SetClock(clock);
        auto host = std::make_shared<RecordingHost>();
        Physics::SetHost(host);
        World world = MakeWorld();
        // Without this first snapshot the lists would not exist yet, and the change would be
        // covered by a first build instead of an update.
        Take(*host);  // the lists made and everything placed
        Step(0.02);
        Take(*host);
        // Handles are used because a case may destroy any of these objects. Get() then gives null,
        // where the plain pointers in the world would dangle.
        const Handle<GameObject> objects[] = {Handle<GameObject>(world.wall), Handle<GameObject>(world.crate),
                                              Handle<GameObject>(world.crateLid), Handle<GameObject>(world.guard),
                                              Handle<GameObject>(world.guardHand), Handle<GameObject>(world.ball),
                                              Handle<GameObject>(world.door)};
        // The case decides when frames pass; each one lasts 0.02 seconds on the fixture's clock.
        c.change(world, [this] { Step(0.02); });
        // Brings the change into the lists before the roots move, so the move below is tested
        // against lists already updated and not mixed with the change.
        Take(*host);
        // Then every root still standing moves: what lies under it is found as the objects now
        // hang.
        for (const Handle<GameObject>& o : objects)
            if (GameObject* object = o.Get(); object != nullptr && object->parent() == nullptr)
                object->transform()->SetPosition(object->transform()->position() + Vector3(0.5f, 0, 0.25f));
        const Snapshot kept = Take(*host);
        // A change the record does not cover: the lists are made again and placed again.
        Internal::StructureChanged();
        // No frame runs between the two snapshots, so any difference comes from how the lists were
        // made and not from the world.
        const Snapshot made = Take(*host);
        EXPECT_EQ(kept.colliders, made.colliders);
        EXPECT_EQ(kept.bodies, made.bodies);
        EXPECT_EQ(kept.joints, made.joints);
        EXPECT_EQ(kept.shaped, made.shaped);
        // Compared inside EXPECT_TRUE, so a failure says that the footprints differ but does not
        // print them.
        EXPECT_TRUE(kept.footprints == made.footprints);
        // Checks the lookup in absolute terms: the collider at place 2 must be reported as index
        // 2. Matching snapshots alone would let both be wrong in the same way.
        for (std::size_t i = 0; i < made.colliders.size(); ++i) EXPECT_EQ(made.colliders[i].index, static_cast<std::int32_t>(i));
    }
}

}  // namespace
