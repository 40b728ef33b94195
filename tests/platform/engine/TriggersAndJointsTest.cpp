// The 3D physics of the fixed step: trigger contacts between box and sphere colliders,
// sleeping bodies, hinge joints with limits, springs and motors, and sphere overlaps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/HingeJoint.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Notes "<frame>.<object>.enter.<other object>" and ".exit." likewise.
class TriggerProbe : public Behaviour {
protected:
    // The hearer's name comes first, so one contact heard on both sides leaves two notes, such as
    // door.enter.actor and actor.enter.door.
    void OnTriggerEnter(Collider* other) override {
        EngineTests::Note(gameObject()->name() + ".enter." + other->gameObject()->name());
    }
    void OnTriggerExit(Collider* other) override {
        EngineTests::Note(gameObject()->name() + ".exit." + other->gameObject()->name());
    }
};

enum class Shape { Box, Sphere };

// Returns the common base, so the tests can treat both shapes alike. The collider keeps its
// default size: a box reaches 0.5 from its centre along each axis, a sphere 0.5 all round.
Collider* AddShape(GameObject* o, Shape shape) {
    if (shape == Shape::Box) return o->AddComponent<BoxCollider>();
    return o->AddComponent<SphereCollider>();
}

// The trace without frame numbers.
std::vector<std::string> Events() {
    std::vector<std::string> events;
    // Cuts after the first dot only: 12.door.enter.actor becomes door.enter.actor. A note without
    // a dot stays whole, because npos + 1 wraps to 0.
    for (const std::string& e : EngineTests::Trace()) events.push_back(e.substr(e.find('.') + 1));
    return events;
}

class TriggersAndJointsTest : public EngineTests::EngineTest {
protected:
    // A trigger of unit size at the origin, heard by a probe.
    Collider* Trigger(Shape shape = Shape::Box) {
        // Gets no Rigidbody, so a contact with it depends on the other object having one.
        GameObject* o = GameObject::Create("door");
        o->AddComponent<TriggerProbe>();
        Collider* c = AddShape(o, shape);
        c->SetIsTrigger(true);
        return c;
    }
    // A solid collider of unit size on a kinematic body, heard by a probe, at x.
    Collider* Mover(float x, Shape shape = Shape::Sphere) {
        GameObject* o = GameObject::Create("actor");
        o->AddComponent<TriggerProbe>();
        // Kinematic, so the body stays where the test puts it.
        o->AddComponent<Rigidbody>()->SetIsKinematic(true);
        // Placed before the collider is added, so the collider never exists at the origin, where
        // the trigger stands.
        o->transform()->SetPosition({x, 0, 0});
        return AddShape(o, shape);
    }
    // Moves the object along x by `step` a frame from `from` to `to`, one frame per place.
    void Sweep(GameObject* o, float from, float to, float step = 0.25f) {
        // From -4 to 4 this makes 33 places, both ends included. A step of 0.25 is exact in
        // binary, so x lands on 4 itself; one like 0.1 would gather rounding error and could miss
        // the last place. It is also well below the shapes' reach, so they cannot jump past each
        // other.
        for (float x = from; x <= to; x += step) {
            o->transform()->SetPosition({x, 0, 0});
            Step(0.05);
        }
    }
};

TEST_F(TriggersAndJointsTest, ShapesPassingThroughATriggerEnterOnceAndExitOnce) {
    struct Case {
        const char* name;
        Shape trigger;
        Shape mover;
        // At 45 degrees a corner of the box points along the path, about 0.71 from the centre
        // instead of 0.5.
        float triggerTurn;  // degrees about the up axis
        bool colliderOnChild;  // the collider sits on a child of the body's object
    };
    const Case cases[] = {
        {"sphere through box", Shape::Box, Shape::Sphere, 0, false},
        {"box through box", Shape::Box, Shape::Box, 0, false},
        {"sphere through sphere", Shape::Sphere, Shape::Sphere, 0, false},
        {"box through sphere", Shape::Sphere, Shape::Box, 0, false},
        {"sphere through turned box", Shape::Box, Shape::Sphere, 45, false},
        {"child collider of a body", Shape::Box, Shape::Sphere, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trigger(c.trigger)->transform()->SetEulerAngles({0, c.triggerTurn, 0});
        GameObject* actor = nullptr;
        if (c.colliderOnChild) {
            actor = GameObject::Create("actor");
            actor->AddComponent<Rigidbody>()->SetIsKinematic(true);
            // Named like its parent, so that the same expected list serves every case.
            GameObject* child = GameObject::Create("actor");
            child->transform()->SetParent(actor->transform());
            // The probe sits beside the collider and not beside the body, so this case checks that
            // the collider's own object hears of the contact.
            child->AddComponent<TriggerProbe>();
            AddShape(child, c.mover);
        } else {
            actor = Mover(-4, c.mover)->gameObject();
        }
        // The child case's actor is still at the origin here, inside the trigger. Sweep places it
        // at -4 before its first frame, so no contact comes of that.
        Sweep(actor, -4, 4);
        // The whole list is compared, so a second enter or exit fails the case just as a missing
        // one does. The door was made first and hears first.
        const std::vector<std::string> expected = {"door.enter.actor", "actor.enter.door", "door.exit.actor",
                                                   "actor.exit.door"};
        EXPECT_EQ(Events(), expected);
        Runtime::Reset();
        // Events reads the whole trace, so it is emptied before the next case.
        EngineTests::Trace().clear();
        Runtime::SetClock(clock);
    }
}

// Two bodies, either or both of them a trigger, the trigger made first or last: each side
// hears of the contact once, the first made first.
TEST_F(TriggersAndJointsTest, TwoBodiesPassingThroughEachOtherEnterOnceAndExitOnce) {
    struct Case {
        const char* name;
        bool firstIsTrigger;
        bool secondIsTrigger;
    };
    const Case cases[] = {{"the first a trigger", true, false},
                          {"the second a trigger", false, true},
                          {"both triggers", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mover names every object actor, so both are renamed to tell the sides apart in the
        // trace.
        Collider* first = Mover(-4);
        first->gameObject()->SetName("first");
        first->SetIsTrigger(c.firstIsTrigger);
        // Stays at the origin while the first is swept through it; the two have different shapes.
        Collider* second = Mover(0, Shape::Box);
        second->gameObject()->SetName("second");
        second->SetIsTrigger(c.secondIsTrigger);
        Sweep(first->gameObject(), -4, 4);
        const std::vector<std::string> expected = {"first.enter.second", "second.enter.first", "first.exit.second",
                                                   "second.exit.first"};
        EXPECT_EQ(Events(), expected);
        Runtime::Reset();
        EngineTests::Trace().clear();
        Runtime::SetClock(clock);
    }
}

TEST_F(TriggersAndJointsTest, ContactBeginsOnTheFirstStepTheShapesTouch) {
    Trigger();
    // Three units away, far beyond the 0.5 + 0.5 at which the shapes touch.
    Collider* actor = Mover(-3);
    Step(0.05);
    EXPECT_TRUE(EngineTests::Trace().empty());
    // The box ends at -0.5 and the sphere now reaches to -0.4.
    actor->transform()->SetPosition({-0.9f, 0, 0});  // 0.1 of overlap
    EXPECT_TRUE(EngineTests::Trace().empty()) << "nothing until a fixed step runs";
    Step(0.05);
    EXPECT_EQ(Events(), (std::vector<std::string>{"door.enter.actor", "actor.enter.door"}));
    // The trace is not cleared, so the two enters from before must still be all there is after
    // three more frames.
    Steps(3, 0.05);
    EXPECT_EQ(Events().size(), 2u) << "a lasting contact is entered once";
}

TEST_F(TriggersAndJointsTest, NoContactForDisabledSolidOrBodilessPairs) {
    struct Case {
        const char* name;
        bool triggerEnabled;
        bool moverEnabled;
        bool triggerIsTrigger;
        bool moverHasBody;
        bool triggerActive;
    };
    // Each row has exactly one false, so every condition is shown to prevent the contact by itself
    // while the others hold.
    const Case cases[] = {
        {"trigger disabled", false, true, true, true, true},
        {"mover disabled", true, false, true, true, true},
        {"two solid colliders", true, true, false, true, true},
        {"no rigid body on either", true, true, true, false, true},
        {"trigger's object inactive", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider* trigger = Trigger();
        trigger->SetEnabled(c.triggerEnabled);
        trigger->SetIsTrigger(c.triggerIsTrigger);
        trigger->gameObject()->SetActive(c.triggerActive);
        Collider* mover = Mover(-4);
        mover->SetEnabled(c.moverEnabled);
        if (!c.moverHasBody) Object::Destroy(mover->gameObject()->GetComponent<Rigidbody>());
        // One frame while the mover is still far away, so the switches above, and the destroying
        // of the body, have been through a full frame before the shapes can meet.
        Step(0.05);
        Sweep(mover->gameObject(), -4, 4);
        EXPECT_TRUE(EngineTests::Trace().empty());
        Runtime::Reset();
        EngineTests::Trace().clear();
        Runtime::SetClock(clock);
    }
}

TEST_F(TriggersAndJointsTest, ContactEndsWhenAColliderIsSwitchedOff) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*switchOff)(Collider* mover);
        std::vector<std::string> exits;
    };
    // A deactivated object's probe does not hear the exit, so only the door's note is left. When
    // just the collider is disabled or destroyed, its object stays active and both sides hear.
    const Case cases[] = {
        {"collider disabled", [](Collider* m) { m->SetEnabled(false); }, {"door.exit.actor", "actor.exit.door"}},
        {"object deactivated", [](Collider* m) { m->gameObject()->SetActive(false); }, {"door.exit.actor"}},
        {"collider destroyed", [](Collider* m) { Object::Destroy(m); }, {"door.exit.actor", "actor.exit.door"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trigger();
        // Starts right inside the trigger, so the first frame makes the contact and the exits can
        // be looked at alone once the trace is cleared.
        Collider* mover = Mover(0);
        Step(0.05);
        EngineTests::Trace().clear();
        c.switchOff(mover);
        // More frames than the exit needs, so one reported repeatedly would show up.
        Steps(3, 0.05);
        EXPECT_EQ(Events(), c.exits);
        Runtime::Reset();
        EngineTests::Trace().clear();
        Runtime::SetClock(clock);
    }
}

TEST_F(TriggersAndJointsTest, SleepingBodiesRaiseNoNewContactsUntilTheyWake) {
    Collider* trigger = Trigger();
    Collider* actor = Mover(-4);
    Step(0.05);
    // Sleep comes before the trigger is moved onto the actor, so the overlap begins while the body
    // is already asleep.
    actor->gameObject()->GetComponent<Rigidbody>()->Sleep();
    trigger->transform()->SetPosition({-4, 0, 0});  // the trigger has no body: moving it wakes nothing
    Steps(3, 0.05);
    EXPECT_TRUE(EngineTests::Trace().empty());

    // Nothing moves here: waking alone is enough for the overlap to be noticed on the next frame.
    actor->gameObject()->GetComponent<Rigidbody>()->WakeUp();
    Step(0.05);
    EXPECT_EQ(Events(), (std::vector<std::string>{"door.enter.actor", "actor.enter.door"}));

    EngineTests::Trace().clear();
    // The other way round: now the body falls asleep during a contact, and the trigger is taken 8
    // units away from it.
    actor->gameObject()->GetComponent<Rigidbody>()->Sleep();
    trigger->transform()->SetPosition({4, 0, 0});
    Steps(3, 0.05);
    EXPECT_TRUE(EngineTests::Trace().empty()) << "nor does a sleeping contact end";
}

TEST_F(TriggersAndJointsTest, ASleepingBodyThatIsMovedWakes) {
    Trigger();
    Collider* actor = Mover(-4);
    Rigidbody* body = actor->gameObject()->GetComponent<Rigidbody>();
    body->Sleep();
    Step(0.05);
    // A frame by itself does not wake the body, so the waking below is due to the move.
    EXPECT_TRUE(body->IsSleeping());
    actor->transform()->SetPosition({0, 0, 0});
    Step(0.05);
    EXPECT_FALSE(body->IsSleeping());
    // The contact is raised in the same frame as the waking, not one later.
    EXPECT_EQ(Events(), (std::vector<std::string>{"door.enter.actor", "actor.enter.door"}));
}

TEST_F(TriggersAndJointsTest, OverlapSphereFindsCollidersOnTheMaskInCreationOrder) {
    // Layer and trigger flag default to an ordinary solid collider on layer 0, so the calls below
    // name only what sets each one apart.
    auto make = [](const char* name, Vector3 position, Shape shape, int layer = 0, bool trigger = false) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(position);
        o->SetLayer(layer);
        Collider* c = AddShape(o, shape);
        c->SetIsTrigger(trigger);
        return c;
    };
    // Its near face is at 2.5, inside the radius of 4 used below.
    make("bush", {3, 0, 0}, Shape::Box, 9)->gameObject()->SetTag("Hide");
    make("edge", {0, 0, 4.5f}, Shape::Box);       // its near face is 4 away: touching
    make("far", {0, 0, 4.6f}, Shape::Sphere);     // 0.1 out of reach
    make("above", {0, 6, 0}, Shape::Sphere);      // over the sphere's height
    make("other layer", {1, 0, 0}, Shape::Sphere, 8);
    make("trigger", {-1, 0, 0}, Shape::Sphere, 9, true);
    // Sits at the very centre of the query, so only its being disabled can keep it out of the
    // results.
    make("off", {0, 0, 0}, Shape::Box)->SetEnabled(false);

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> result;
        for (const Collider* c : found) result.push_back(c->gameObject()->name());
        return result;
    };
    const Vector3 center{0, 0, 0};
    // The order is that of creation and not of distance: the trigger is nearer than the bush and
    // the edge but was made last.
    EXPECT_EQ(names(Physics::OverlapSphere(center, 4)),
              (std::vector<std::string>{"bush", "edge", "other layer", "trigger"}));
    // The mask has one bit for each layer, so 1 << 9 takes layer 9 alone and drops the edge and
    // the collider on layer 8.
    EXPECT_EQ(names(Physics::OverlapSphere(center, 4, 1 << 9)), (std::vector<std::string>{"bush", "trigger"}));
    // Triggers are found unless the call asks to ignore them.
    EXPECT_EQ(names(Physics::OverlapSphere(center, 4, 1 << 9, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"bush"}));
    EXPECT_TRUE(Physics::OverlapSphere(center, 4, 1 << 9)[0]->CompareTag("Hide"));
    EXPECT_EQ(Physics::OverlapSphere(center, 4, 1 << 9)[1]->layer(), 9);

    std::vector<Collider*> kept;
    // Room for more than the query finds, so the vector has no reason to grow; the unchanged data
    // pointer at the end shows that its storage was used again.
    kept.reserve(8);
    const Collider* const* storage = kept.data();
    // Returns the number found. The collider at x = 1 reaches only to 1.5, short of the 2.5 where
    // this query begins.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({3, 0, 0}, 0.5f, kept), 1);
    EXPECT_EQ(names(kept), (std::vector<std::string>{"bush"}));
    EXPECT_EQ(kept.data(), storage);
}

class HingeTest : public EngineTests::EngineTest {
protected:
    // A leaf turning about the up axis on a dynamic body.
    HingeJoint* Leaf() {
        // The body is added before the joint that is to turn it, and it is left dynamic. The up
        // axis keeps the leaf's forward level while it turns.
        GameObject* o = GameObject::Create("leaf");
        o->AddComponent<Rigidbody>();
        HingeJoint* joint = o->AddComponent<HingeJoint>();
        joint->SetAxis({0, 1, 0});
        return joint;
    }
};

TEST_F(HingeTest, AKinematicBodyIsNotTurnedByItsJoint) {
    HingeJoint* joint = Leaf();
    joint->SetUseSpring(true);
    // The last number is the angle the spring pulls toward, 90 here, so a body that was free to
    // turn would leave 0.
    joint->SetSpring({50, 5, 90});
    Rigidbody* body = joint->attachedRigidbody();
    body->SetIsKinematic(true);
    Steps(10, 0.05);
    // Compared exactly: the joint must not have written even a tiny turn.
    EXPECT_EQ(joint->transform()->localRotation(), Quaternion::identity());
    EXPECT_EQ(joint->velocity(), 0);

    joint->transform()->SetLocalRotation(Quaternion::AngleAxis(30, {0, 1, 0}));  // turned by the program
    Steps(5, 0.05);
    // The angle follows a turn made from outside, while the velocity stays 0 because the joint did
    // not cause the turn.
    EXPECT_NEAR(joint->angle(), 30, 1e-3);
    EXPECT_EQ(joint->velocity(), 0);

    body->SetIsKinematic(false);
    Steps(2, 0.05);
    // The spring starts from the 30 set by hand and not from 0, so any pull toward 90 takes the
    // angle above 30.
    EXPECT_GT(joint->angle(), 30) << "released, the spring takes it on";
}

TEST_F(HingeTest, TheJointTurnsWithinItsLimits) {
    struct Case {
        const char* name;
        bool spring;
        JointSpring springSettings;
        bool motor;
        JointMotor motorSettings;
        bool limits;
        JointLimits limitSettings;
        float settles;  // the angle after a long while
    };
    // The sign of the motor's first number picks the direction and so the limit it ends at. The
    // spring aimed at 120 is stopped at 90 by its limit; the last case has no limits and settles
    // on its own target.
    const Case cases[] = {
        {"motor to the upper limit", false, {}, true, {90, 1000}, true, {-30, 45}, 45},
        {"motor to the lower limit", false, {}, true, {-90, 1000}, true, {-30, 45}, -30},
        {"spring beyond the limit", true, {40, 10, 120}, false, {}, true, {0, 90}, 90},
        {"damped spring to its target", true, {40, 15, -20}, false, {}, false, {}, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HingeJoint* joint = Leaf();
        joint->SetUseSpring(c.spring);
        joint->SetSpring(c.springSettings);
        joint->SetUseMotor(c.motor);
        joint->SetMotor(c.motorSettings);
        joint->SetUseLimits(c.limits);
        joint->SetLimits(c.limitSettings);
        for (int frame = 0; frame < 100; ++frame) {
            Step(0.05);
            // Checked on every frame and not just at the end, so a swing past a limit that later
            // comes back is caught too. The margin of 1e-3 is for rounding.
            if (c.limits) {
                EXPECT_GE(joint->angle(), c.limitSettings.min - 1e-3f);
                EXPECT_LE(joint->angle(), c.limitSettings.max + 1e-3f);
            }
        }
        EXPECT_NEAR(joint->angle(), c.settles, 0.05);
        // Forward is at right angles to the up axis, so a turn about that axis alone keeps its y
        // at 0, and any tilt shows there.
        const Vector3 forward = joint->transform()->forward();
        EXPECT_NEAR(forward.y, 0, 1e-5) << "it turns about its axis only";
        Runtime::Reset();
        Runtime::SetClock(clock);
    }
}

}  // namespace
