// The moving side of the 3D physics: dynamic bodies under gravity and forces with their solid
// contacts and their ends, character-controller moves, ignored pairs, the bounded sphere overlap, closest
// points and bounds, the wait for the next fixed step and the random point of the sphere.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/CapsuleCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Keeps the collisions and controller hits its object hears of.
class BodiesProbe : public Behaviour {
public:
    // Copies, because the callbacks hand over references. Enters and exits are kept apart so a
    // test can count each by itself.
    std::vector<Collision> collisions;
    std::vector<Collision> exits;
    std::vector<ControllerColliderHit> hits;

protected:
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
    void OnCollisionExit(const Collision& collision) override { exits.push_back(collision); }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

// Destroys its target in its update: gone by the frame's end, before the next fixed step.
class BodiesDestroyer : public Behaviour {
public:
    GameObject* target = nullptr;

protected:
    void Update() override {
        if (target != nullptr) Object::Destroy(target);
        // Cleared so that later updates neither destroy the object twice nor touch a pointer to
        // something already gone.
        target = nullptr;
    }
};

class BodiesAndControllersTest : public EngineTests::EngineTest {
protected:
    // One frame holding exactly one fixed step.
    void FixedFrame() { Step(0.02); }
    void FixedFrames(int count) {
        for (int i = 0; i < count; ++i) FixedFrame();
    }
    // A solid box of that size centred there.
    BoxCollider* Box(const std::string& name, const Vector3& center, const Vector3& size) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(center);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        // The probe sits on the collider's own object, which is where ProbeOf looks for it.
        o->AddComponent<BodiesProbe>();
        return box;
    }
    // A dynamic unit ball there.
    Rigidbody* Ball(const Vector3& at) {
        GameObject* o = GameObject::Create("ball");
        o->transform()->SetPosition(at);
        // The default sphere has radius 0.5, so a ball rests with its centre at y 0.5 on the
        // floor, or 0.5 above the top of a box.
        o->AddComponent<SphereCollider>();
        o->AddComponent<BodiesProbe>();
        return o->AddComponent<Rigidbody>();
    }
    // A controller of radius 0.5 and height 2 standing there (its bottom at at.y - 1).
    CharacterController* Controller(const Vector3& at) {
        GameObject* o = GameObject::Create("walker");
        o->transform()->SetPosition(at);
        o->AddComponent<BodiesProbe>();
        return o->AddComponent<CharacterController>();
    }
    // Meant for components made by Box, Ball and Controller, each of which adds a probe to its
    // object.
    static BodiesProbe* ProbeOf(const Component* c) { return c->gameObject()->GetComponent<BodiesProbe>(); }
};

TEST_F(BodiesAndControllersTest, ABodyThrownUpLandsOnTheFloorWithOneUpwardContact) {
    Rigidbody* ball = Ball({0, 0.5f, 0});
    ball->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    FixedFrame();
    EXPECT_GT(ball->position().y, 0.5f) << "on its way up";
    // The ball starts out touching the floor, yet moving away from it is no landing, so nothing
    // may be reported in this step.
    EXPECT_TRUE(ProbeOf(ball)->collisions.empty());

    // Two seconds. With gravity near 9.8 a throw at speed 5 comes back after about 2 * 5 / 9.8 =
    // 1.02 s, so the rest of the time is spent lying still.
    FixedFrames(100);
    EXPECT_NEAR(ball->position().y, 0.5f, 1e-4f) << "resting on the floor";
    EXPECT_NEAR(ball->velocity().y, 0, 1e-4f);
    // Later steps keep the resting ball in contact, but an enter is reported when the contact
    // begins and not again while it lasts.
    ASSERT_EQ(ProbeOf(ball)->collisions.size(), 1u) << "the landing, once";
    const Collision& landing = ProbeOf(ball)->collisions.front();
    // The floor is the plane y = 0 and not an object, so code that handles collisions must expect
    // a null collider.
    EXPECT_EQ(landing.collider, nullptr) << "the floor has no collider";
    EXPECT_EQ(landing.contact.normal, Vector3(0, 1, 0));
    EXPECT_LE(landing.contact.separation, 0);
    EXPECT_LT(landing.relativeVelocity.y, 0) << "it was coming down";
}

TEST_F(BodiesAndControllersTest, ABodyFallingOnABoxStaysOnItsTopAndBothSidesHear) {
    BoxCollider* table = Box("table", {0, 0.5f, 0}, {4, 1, 4});
    Rigidbody* ball = Ball({0, 3, 0});
    FixedFrames(120);
    // The table is 1 high and centred at y 0.5, so its top is at 1; adding the ball's radius gives
    // 1.5.
    EXPECT_NEAR(ball->position().y, 1.5f, 1e-3f);
    ASSERT_EQ(ProbeOf(ball)->collisions.size(), 1u);
    EXPECT_EQ(ProbeOf(ball)->collisions.front().collider, table);
    // Each side gets the normal that points toward itself: up for the ball, down for the table.
    // The ball's report names the table's collider, the table's names the ball's body.
    EXPECT_EQ(ProbeOf(ball)->collisions.front().contact.normal, Vector3(0, 1, 0));
    ASSERT_EQ(ProbeOf(table)->collisions.size(), 1u);
    EXPECT_EQ(ProbeOf(table)->collisions.front().rigidbody, ball);
    EXPECT_EQ(ProbeOf(table)->collisions.front().contact.normal, Vector3(0, -1, 0));
}

// A ball resting on a table: the contact ends once, for both sides, when the ball bounces
// off, and when a side stops being solid; a ball put to sleep keeps it.
TEST_F(BodiesAndControllersTest, ASolidContactEndsOnceForBothSidesWhenItStopsAndNotWhileTheBodySleeps) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing and get the
        // table and the ball of their case as arguments.
        void (*end)(BoxCollider& table, Rigidbody& ball);
    } cases[] = {
        {"bounced off", [](BoxCollider&, Rigidbody& ball) { ball.AddForce({0, 5, 0}, ForceMode::VelocityChange); }},
        {"table disabled", [](BoxCollider& table, Rigidbody&) { table.SetEnabled(false); }},
        {"table made a trigger", [](BoxCollider& table, Rigidbody&) { table.SetIsTrigger(true); }},
        {"ball made kinematic", [](BoxCollider&, Rigidbody& ball) { ball.SetIsKinematic(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* table = Box("table", {0, 0.5f, 0}, {4, 1, 4});
        // Dropped from 0.1 above its resting height of 1.5, so it has landed and settled well
        // within the 30 frames.
        Rigidbody* ball = Ball({0, 1.6f, 0});
        FixedFrames(30);
        ASSERT_EQ(ProbeOf(ball)->collisions.size(), 1u);
        // Ten frames asleep and ten awake: neither falling asleep nor waking may look like the end
        // of the contact or the start of a new one.
        ball->Sleep();
        FixedFrames(10);
        ball->WakeUp();
        FixedFrames(10);
        EXPECT_TRUE(ProbeOf(ball)->exits.empty()) << "resting, asleep or not";
        EXPECT_EQ(ProbeOf(ball)->collisions.size(), 1u);

        c.end(*table, *ball);
        // A single fixed step must be enough to notice the end, whichever side caused it.
        FixedFrame();
        ASSERT_EQ(ProbeOf(ball)->exits.size(), 1u);
        EXPECT_EQ(ProbeOf(ball)->exits[0].collider, table);
        // An exit names the other side but carries no contact points, so a handler must not read
        // one from it.
        EXPECT_EQ(ProbeOf(ball)->exits[0].contactCount, 0);
        ASSERT_EQ(ProbeOf(table)->exits.size(), 1u);
        EXPECT_EQ(ProbeOf(table)->exits[0].rigidbody, ball);
        FixedFrames(3);
        EXPECT_EQ(ProbeOf(ball)->exits.size(), 1u) << "once";
        // Both go before the next case builds its own table and ball in the same place; the frame
        // that follows carries out the destruction. Otherwise the old pair would stand in the way
        // of the new one.
        Object::Destroy(table->gameObject());
        Object::Destroy(ball->gameObject());
        FixedFrame();
    }
}

TEST_F(BodiesAndControllersTest, AContactWithADestroyedColliderIsDroppedWithoutAReport) {
    BoxCollider* table = Box("table", {0, 0.5f, 0}, {4, 1, 4});
    Rigidbody* ball = Ball({0, 1.6f, 0});
    FixedFrames(30);
    ASSERT_EQ(ProbeOf(ball)->collisions.size(), 1u);
    GameObject::Create("destroyer")->AddComponent<BodiesDestroyer>()->target = table->gameObject();
    FixedFrames(30);
    // The collider an exit would name no longer exists, so the contact is forgotten silently. Code
    // that counts enters against exits has to allow for this.
    EXPECT_TRUE(ProbeOf(ball)->exits.empty());
    ASSERT_EQ(ProbeOf(ball)->collisions.size(), 2u) << "it fell to the floor";
    EXPECT_EQ(ProbeOf(ball)->collisions[1].collider, nullptr);
}

TEST_F(BodiesAndControllersTest, ForcesChangeTheVelocityByTheirModes) {
    struct Case {
        const char* name;
        ForceMode mode;
        float expectedSpeed;  // after one step of 0.02 s, mass 2
    };
    // With a push of 10 and mass 2, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration skips the
    // mass: 10 * 0.02 = 0.2. Impulse skips the time: 10 / 2 = 5. VelocityChange skips both and
    // gives 10.
    const Case cases[] = {
        {"force", ForceMode::Force, 10 / 2.0f * 0.02f},
        {"acceleration", ForceMode::Acceleration, 10 * 0.02f},
        {"impulse", ForceMode::Impulse, 10 / 2.0f},
        {"velocity change", ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // High above the floor and without gravity, so nothing but the push changes the velocity.
        Rigidbody* ball = Ball({0, 5, 0});
        ball->SetUseGravity(false);
        ball->SetMass(2);
        ball->AddForce({10, 0, 0}, c.mode);
        FixedFrame();
        EXPECT_NEAR(ball->velocity().x, c.expectedSpeed, 1e-4f);
        // Turning kinematic keeps the speed gained so far; the second push must not add to it.
        ball->SetIsKinematic(true);
        ball->AddForce({10, 0, 0}, c.mode);
        EXPECT_NEAR(ball->velocity().x, c.expectedSpeed, 1e-4f) << "a kinematic body takes no force";
        Object::Destroy(ball->gameObject());
    }
}

TEST_F(BodiesAndControllersTest, AnExplosionPushesAwayWithinItsRadiusOnly) {
    Rigidbody* near = Ball({2, 5, 0});
    Rigidbody* far = Ball({12, 5, 0});
    // The force falls off evenly with distance: 2 away in a radius of 4 leaves 1 - 2 / 4 = 0.5 of
    // it, a speed of 5. The other ball is 12 away and gets nothing.
    near->AddExplosionForce(10, {0, 5, 0}, 4, 0, ForceMode::VelocityChange);
    far->AddExplosionForce(10, {0, 5, 0}, 4, 0, ForceMode::VelocityChange);
    // Read without a step in between: a velocity change shows at once.
    EXPECT_NEAR(near->velocity().x, 5, 1e-4f) << "half way out, half the force";
    EXPECT_NEAR(near->velocity().y, 0, 1e-4f);
    EXPECT_EQ(far->velocity(), Vector3::zero());

    Rigidbody* lifted = Ball({2, 5, 0});
    // A radius of 0 means no falloff, not an empty reach. The upward modifier of 2 tilts the push
    // but does not add to it, so the speed stays 10 with part of it going up.
    lifted->AddExplosionForce(10, {0, 5, 0}, 0, 2, ForceMode::VelocityChange);
    EXPECT_GT(lifted->velocity().y, 0) << "the upward modifier lifts";
    EXPECT_NEAR(lifted->velocity().magnitude(), 10, 1e-3f) << "no radius: full force";
}

TEST_F(BodiesAndControllersTest, AControllerMoveReportsWhatItRanInto) {
    // A wall along x = 2, a ceiling slab from y 3 up, the floor.
    BoxCollider* wall = Box("wall", {2.5f, 1, 0}, {1, 2, 20});
    Box("ceiling", {-10, 3.5f, 0}, {4, 1, 4});
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 motion;
        CollisionFlags flags;
        Vector3 end;
    };
    // The controller's centre stops its radius of 0.5 short of the wall, at x 1.5, while z keeps
    // its whole motion of 1. Half its height is 1, so it stops at y 1 on the floor and at y 2
    // under the ceiling at 3. The free move stands on the floor throughout and still reports no
    // Below.
    const Case cases[] = {
        {"free", {0, 1, 0}, {0.5f, 0, 0.5f}, CollisionFlags::None, {0.5f, 1, 0.5f}},
        {"sliding along the wall", {1, 1, 0}, {1, 0, 1}, CollisionFlags::Sides, {1.5f, 1, 1}},
        {"down on the floor", {0, 1.5f, 0}, {0, -1, 0}, CollisionFlags::Below, {0, 1, 0}},
        {"up under the ceiling", {-10, 1.5f, 0}, {0, 1, 0}, CollisionFlags::Above, {-10, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterController* walker = Controller(c.start);
        // Move works at once, outside the fixed step: position, flags and the hit report are all
        // ready when it returns.
        EXPECT_EQ(walker->Move(c.motion), c.flags);
        EXPECT_EQ(walker->collisionFlags(), c.flags);
        const Vector3 end = walker->transform()->position();
        EXPECT_NEAR(end.x, c.end.x, 1e-3f);
        EXPECT_NEAR(end.y, c.end.y, 1e-3f);
        EXPECT_NEAR(end.z, c.end.z, 1e-3f);
        // One hit for each blocked move, none for the free one.
        EXPECT_EQ(ProbeOf(walker)->hits.size(), c.flags == CollisionFlags::None ? 0u : 1u);
        Object::Destroy(walker->gameObject());
    }
    CharacterController* walker = Controller({1, 1, 0});
    // The sliding case once more, this time to look into the hit itself. Its point lies on the
    // wall's near face at x 2, not at the controller's centre.
    walker->Move({1, 0, 1});
    ASSERT_EQ(ProbeOf(walker)->hits.size(), 1u);
    const ControllerColliderHit& hit = ProbeOf(walker)->hits.front();
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.controller, walker);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f) << "from the wall toward the controller";
    EXPECT_NEAR(hit.point.x, 2, 1e-3f);
}

TEST_F(BodiesAndControllersTest, AnIgnoredPairMeetsNeitherInMovesNorInContacts) {
    BoxCollider* wall = Box("wall", {2.5f, 1, 0}, {1, 2, 20});
    CharacterController* walker = Controller({1, 1, 0});
    Physics::IgnoreCollision(walker, wall);
    // Asked with the two swapped: a pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(wall, walker));
    EXPECT_EQ(walker->Move({2, 0, 0}), CollisionFlags::None);
    // The whole motion is made, 1 + 2 = 3, which ends with the controller's centre on the wall's
    // far face.
    EXPECT_NEAR(walker->transform()->position().x, 3, 1e-4f);

    Rigidbody* ball = Ball({0, 1, 6});
    Physics::IgnoreCollision(ball->gameObject()->GetComponent<Collider>(), wall);
    // Without gravity it stays at y 1, clear of the floor, whose contact would otherwise count as
    // a collision below.
    ball->SetUseGravity(false);
    ball->SetVelocity({10, 0, 0});
    // 40 steps of 0.02 s at speed 10 cover 8 units, well past the wall's far face at x 3. At z 6
    // the ball does meet the wall's span, which runs from -10 to 10.
    FixedFrames(40);
    EXPECT_GT(ball->position().x, 3) << "through the ignored wall";
    EXPECT_TRUE(ProbeOf(ball)->collisions.empty());

    Physics::IgnoreCollision(walker, wall, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(walker, wall));
}

TEST_F(BodiesAndControllersTest, IgnoredPairsStayPairedWhateverOrderTheyAreUndoneIn) {
    // A hub paired with three others; each case undoes the pairs in its own order (by pair or
    // by destroying the other side) and checks what is still ignored after each step.
    struct Case {
        const char* name;
        // Positions in the array of others, in the order in which their pairs are undone.
        int undo[3];
        bool destroy;
    };
    const Case cases[] = {
        {"first paired undone first", {0, 1, 2}, false},
        {"last paired undone first", {2, 1, 0}, false},
        {"middle one first", {1, 0, 2}, false},
        {"first paired destroyed first", {0, 2, 1}, true},
        {"last paired destroyed first", {2, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        // Reset empties the runtime between cases, and the fixture's clock is handed over again
        // before anything steps.
        Runtime::SetClock(clock);
        BoxCollider* hub = Box("hub", {0, 1, 0}, {1, 1, 1});
        BoxCollider* others[3] = {Box("a", {3, 1, 0}, {1, 1, 1}), Box("b", {6, 1, 0}, {1, 1, 1}),
                                  Box("c", {9, 1, 0}, {1, 1, 1})};
        for (BoxCollider* other : others) Physics::IgnoreCollision(hub, other);
        // A pair without the hub, which must survive while pairs around it are removed.
        Physics::IgnoreCollision(others[0], others[1]);
        bool paired[3] = {true, true, true};
        for (const int undo : c.undo) {
            if (c.destroy) {
                Object::Destroy(others[undo]->gameObject());
                // Destroy waits for the end of the frame, so the collider and its pairs are gone
                // after this step.
                Step();
            } else {
                Physics::IgnoreCollision(others[undo], hub, false);
            }
            paired[undo] = false;
            // Looks at all three after each removal, not just the one undone. With the order 1, 0,
            // 2 the first round expects a and c still paired and b not.
            for (int i = 0; i < 3; ++i) {
                // That collider has been destroyed, so its pointer must not be passed on.
                if (c.destroy && !paired[i]) continue;
                EXPECT_EQ(Physics::GetIgnoreCollision(hub, others[i]), paired[i]) << i;
                EXPECT_EQ(Physics::GetIgnoreCollision(others[i], hub), paired[i]) << i;
            }
            // Both flags set also means both objects still exist. In the case that destroys 2, 0,
            // 1 this is checked after c goes and no longer once a is gone.
            if (paired[0] && paired[1]) {
                EXPECT_TRUE(Physics::GetIgnoreCollision(others[1], others[0]));
            }
        }
    }
}

TEST_F(BodiesAndControllersTest, QueriesFindCollidersWhereTheyAreAfterEveryKindOfMove) {
    BoxCollider* wall = Box("wall", {0, 1, 0}, {1, 1, 1});
    Rigidbody* ball = Ball({10, 1, 0});
    ball->SetUseGravity(false);
    auto* ballCollider = ball->gameObject()->GetComponent<Collider>();
    GameObject* holder = GameObject::Create("holder");
    ball->gameObject()->SetParent(holder);
    // A small sphere of radius 0.2, compared as a whole list: exactly the expected collider and no
    // other. No frame is stepped in this test, so a query has to see each move right away.
    const auto at = [](const Vector3& point) { return Physics::OverlapSphere(point, 0.2f); };
    EXPECT_EQ(at({10, 1, 0}), (std::vector<Collider*>{ballCollider}));
    ball->transform()->SetPosition({20, 1, 0});  // the body itself
    EXPECT_TRUE(at({10, 1, 0}).empty());
    EXPECT_EQ(at({20, 1, 0}), (std::vector<Collider*>{ballCollider}));
    // Moving the parent carries the ball along, from z 0 to 30, though nothing was set on the ball
    // itself.
    holder->transform()->SetPosition({0, 0, 30});  // its parent
    EXPECT_EQ(at({20, 1, 30}), (std::vector<Collider*>{ballCollider}));
    wall->transform()->SetPosition({0, 1, -30});  // a collider without a body
    // Two colliders move before the next query, so it has to catch up with both, the one with a
    // body and the one without.
    ball->transform()->SetPosition({5, 1, 5});
    EXPECT_TRUE(at({0, 1, 0}).empty());
    EXPECT_EQ(at({0, 1, -30}), (std::vector<Collider*>{wall}));
    EXPECT_EQ(at({5, 1, 5}), (std::vector<Collider*>{ballCollider}));
    // Centred at z -30, a length of 20 reaches from -40 to -20 and so takes in -22; before, the
    // wall ended at -29.5.
    wall->SetSize({1, 1, 20});  // a collider's own size
    EXPECT_EQ(at({0, 1, -22}), (std::vector<Collider*>{wall}));
}

TEST_F(BodiesAndControllersTest, IgnoredPairsGoWithTheirCollidersAndTheRestStay) {
    BoxCollider* wall = Box("wall", {0, 1, 0}, {1, 1, 1});
    std::vector<BoxCollider*> shots;
    for (int i = 0; i < 3; ++i) shots.push_back(Box("shot", {0, 5, static_cast<float>(i) * 3}, {1, 1, 1}));
    for (BoxCollider* shot : shots) Physics::IgnoreCollision(shot, wall);
    // Naming the pair twice, in either order, does not stack: the one undo further down is enough
    // to clear it.
    Physics::IgnoreCollision(wall, shots[0]);  // again: still one pair
    Physics::IgnoreCollision(wall, wall);      // never with itself
    EXPECT_FALSE(Physics::GetIgnoreCollision(wall, wall));
    Object::Destroy(shots[1]->gameObject());
    FixedFrame();
    EXPECT_TRUE(Physics::GetIgnoreCollision(wall, shots[0]));
    EXPECT_TRUE(Physics::GetIgnoreCollision(shots[2], wall));
    // Both are paired with the wall, which does not pair them with each other.
    EXPECT_FALSE(Physics::GetIgnoreCollision(shots[0], shots[2]));
    // A new collider (in the freed one's slot, as it happens) is paired with nothing.
    BoxCollider* fresh = Box("fresh", {0, 9, 0}, {1, 1, 1});
    EXPECT_FALSE(Physics::GetIgnoreCollision(wall, fresh));
    Physics::IgnoreCollision(shots[0], wall, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(wall, shots[0]));
    EXPECT_TRUE(Physics::GetIgnoreCollision(wall, shots[2]));
    // The wall takes its remaining pair with it. The two colliders left were never paired, and
    // must not seem so now.
    Object::Destroy(wall->gameObject());
    FixedFrame();
    EXPECT_FALSE(Physics::GetIgnoreCollision(shots[2], fresh));
}

TEST_F(BodiesAndControllersTest, ACharacterControllerEntersAndLeavesATriggerOnce) {
    BoxCollider* room = Box("room", {0, 1, 0}, {4, 2, 4});
    room->SetIsTrigger(true);
    CharacterController* walker = Controller({-5, 1, 0});
    int enters = 0, exits = 0;
    class RoomProbe : public Behaviour {
    public:
        // A local class cannot use the test's own variables, so it gets pointers to the counts.
        // They are set before the first step, as the callbacks follow them unchecked.
        int* enters = nullptr;
        int* exits = nullptr;

    protected:
        void OnTriggerEnter(Collider*) override { ++*enters; }
        void OnTriggerExit(Collider*) override { ++*exits; }
    };
    auto* probe = room->gameObject()->AddComponent<RoomProbe>();
    probe->enters = &enters;
    probe->exits = &exits;
    FixedFrame();
    // From x -5 to 0, the middle of the room, which spans -2 to 2 in x and z. The steps after the
    // move give the physics time to report the trigger.
    walker->Move({5, 0, 0});
    FixedFrames(3);
    // To z 1, still within the room: moving about inside counts neither as leaving nor as entering
    // again.
    walker->Move({0, 0, 1});
    FixedFrames(3);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    // To z 10, far outside.
    walker->Move({0, 0, 9});
    FixedFrames(3);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(BodiesAndControllersTest, ABoundedSphereOverlapStopsAtItsBuffer) {
    for (int i = 0; i < 5; ++i) Box("crate" + std::to_string(i), {static_cast<float>(i), 0.5f, 0}, {0.5f, 1, 0.5f});
    std::array<Collider*, 3> buffer{};
    // All five crates are in reach, but the result is the number written, not the number found, so
    // a full buffer may mean that there were more.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0.5f, 0}, 10, buffer.data(), 3), 3);
    EXPECT_EQ(buffer[0]->gameObject()->name(), "crate0") << "the first found, in creation order";
    EXPECT_EQ(buffer[2]->gameObject()->name(), "crate2");
    // The middle crate spans x 1.75 to 2.25; its neighbours begin 0.75 from the centre, beyond the
    // 0.3.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0.5f, 0}, 0.3f, buffer.data(), 3), 1);
    // With no room at all the answer is 0, not an error.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0.5f, 0}, 10, buffer.data(), 0), 0);
}

TEST_F(BodiesAndControllersTest, ClosestPointsAndBoundsFollowTheShapes) {
    BoxCollider* box = Box("crate", {0, 1, 0}, {2, 2, 2});
    auto* capsule = GameObject::Create("pillar")->AddComponent<CapsuleCollider>();
    capsule->transform()->SetPosition({10, 1, 0});
    struct Case {
        const char* name;
        const Collider* collider;
        Vector3 from;
        Vector3 closest;
    };
    // For the box each coordinate is held to its span, -1 to 1 in x and z and 0 to 2 in y: x 5
    // becomes 1, y 9 becomes 2. A point inside is its own closest point. The capsule stands at x
    // 10 with radius 0.5, so from the left its side is met at 9.5.
    const Case cases[] = {
        {"beside the box", box, {5, 1.5f, 0}, {1, 1.5f, 0}},
        {"above the box", box, {0.5f, 9, 0.5f}, {0.5f, 2, 0.5f}},
        {"inside the box", box, {0.2f, 1, 0.3f}, {0.2f, 1, 0.3f}},
        {"beside the capsule", capsule, {7, 0.5f, 0}, {9.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 p = c.collider->ClosestPoint(c.from);
        EXPECT_NEAR(p.x, c.closest.x, 1e-3f);
        EXPECT_NEAR(p.y, c.closest.y, 1e-3f);
        EXPECT_NEAR(p.z, c.closest.z, 1e-3f);
    }
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.min().x, -1, 1e-3f);
    EXPECT_NEAR(b.max().y, 2, 1e-3f);
    EXPECT_NEAR(capsule->bounds().size().y, 2, 1e-3f);
}

TEST_F(BodiesAndControllersTest, AWaitForTheFixedStepEndsInTheFirstFrameThatRanOne) {
    int resumed = -1;
    struct Host : Behaviour {};
    Host* host = Make<Host>("host");
    // The target comes in as a parameter, not a capture. A coroutine keeps its parameters until it
    // ends, but captures would live in this temporary lambda, which is gone by the time the
    // routine resumes.
    host->StartCoroutine([](int& resumedFrame) -> Routine {
        WaitForFixedUpdate wait;
        co_await wait;
        resumedFrame = Time::frameCount();
    }(resumed));
    Step(0.005);  // no fixed step falls due
    Step(0.005);
    EXPECT_EQ(resumed, -1);
    // Short frames add up: 0.005 + 0.005 + 0.015 = 0.025, which passes 0.02 in the third frame,
    // and that frame's number is what the routine stores.
    Step(0.015);  // 0.025 s: one step
    EXPECT_EQ(resumed, 3);
}

TEST_F(BodiesAndControllersTest, RandomPointsOfTheSphereHaveLengthOne) {
    // A fixed seed gives the same points in each run, so the bound on the mean below cannot fail
    // by chance now and then.
    Random::InitState(7);
    Vector3 sum;
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = Random::onUnitSphere();
        EXPECT_NEAR(p.magnitude(), 1, 1e-5f);
        sum = sum + p;
    }
    // For 200 evenly spread directions the mean has a length of about 1 / sqrt(200) = 0.07, while
    // points crowded to one side would bring it near 1.
    EXPECT_LT((sum / 200).magnitude(), 0.25f) << "spread over the sphere";
}

}  // namespace
