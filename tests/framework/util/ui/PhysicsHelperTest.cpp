// Element physics: colliders fitted to the element, one rigid body under many joints,
// recorded forces, and detectors forwarding reported contacts to the element's script.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/util/ui/PhysicsHelper.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Physics2D.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using Engine::ContactPhase2D;
using Engine::Physics2D;

namespace {

// Calls PhysicsHelper on one element and checks the components it leaves on the element's scene
// object. No simulation is needed: contacts are reported by hand through Physics2D, and forces are
// read back from the list the rigid body records. For detectors, a report travels from the scene
// object through the detector to a named function of the element's script, whose counters the
// tests read. GiveScript must therefore run before a test uses Count or Last.
class PhysicsHelperTest : public ElementTesting::ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        QuorScript::RegisterProgramModule();
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWElement>(), TypeOf<QRWElementModel>(), TypeOf<QRWContainer>());
        element = QRWElement::Make<QRWElement>(Engine::GameObject::Create("ball"), nullptr, nullptr);
        element->Width = 200;
        element->Height = 80;
        other = Engine::GameObject::Create("other")->AddComponent<Engine::BoxCollider2D>();
    }
    // The script variable may still hold a collider or a collision record from the scene, so it is
    // emptied before the element and then the engine go. Tests that never called GiveScript have
    // no script to clean.
    void TearDown() override {
        if (element->Script() != nullptr) element->Script()->GetVariable("last")->SetValue(Any());
        element.reset();
        ElementFixture::TearDown();
    }
    // A script counting its calls per function and keeping the last argument.
    void GiveScript() {
        // Each function takes the element and the contact argument, the shape a detector calls.
        // All four write the same variable, so it holds the argument of the latest call, whichever
        // function received it.
        element->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(std::string(
            "int entered = 0; int stayed = 0; int left = 0; int hit = 0; object last;\n"
            "void Enter(QRWElement e, object c) { entered = entered + 1; last = c; }\n"
            "void Stay(QRWElement e, object c) { stayed = stayed + 1; last = c; }\n"
            "void Leave(QRWElement e, object c) { left = left + 1; last = c; }\n"
            "void Hit(QRWElement e, object c) { hit = hit + 1; last = c; }\n")));
    }
    int Count(const char* name) const { return element->Script()->GetVariable(name)->GetValue().As<int>(); }
    // Returned untyped, because a trigger stores a collider pointer and a collision stores a whole
    // record; the test names the type it expects.
    Any Last() const { return element->Script()->GetVariable("last")->GetValue(); }
    Engine::GameObject* Object() const { return element->SceneObject(); }

    std::shared_ptr<QRWElement> element;
    // The other side of the reported contacts. Its game object owns it, so this pointer is not
    // deleted here.
    Engine::BoxCollider2D* other = nullptr;
};

}  // namespace

// The swap is staggered: the 2D box is there as soon as the call returns, while the 3D one stays
// until the frame ends. The component lists are therefore compared after RunFrame.
TEST_F(PhysicsHelperTest, FittingReplacesA3DBoxWithA2DOneOfTheElementsSize) {
    Object()->AddComponent<Engine::BoxCollider>();
    Engine::BoxCollider2D* box = PhysicsHelper::FitBoxCollider(element, true);
    Engine::Runtime::RunFrame();  // the 3D box goes at the end of the frame
    EXPECT_TRUE(Object()->GetComponents<Engine::BoxCollider>().empty());
    EXPECT_EQ(Object()->GetComponents<Engine::BoxCollider2D>(), std::vector<Engine::BoxCollider2D*>{box});
    EXPECT_EQ(box->size(), Engine::Vector2(200, 80));
    EXPECT_TRUE(box->isTrigger());
    // A second fit finds the existing box and overwrites both its size and its trigger flag, so
    // the earlier true does not persist.
    element->Width = 50;
    EXPECT_EQ(PhysicsHelper::FitBoxCollider(element, false), box);  // taken again, refitted
    EXPECT_EQ(box->size(), Engine::Vector2(50, 80));
    EXPECT_FALSE(box->isTrigger());

    // The element is now 120 x 80, and the radius is half the width, 60; half the height would
    // have given 40.
    element->Width = 120;
    Engine::CircleCollider2D* circle = PhysicsHelper::FitCircleCollider(element, true);
    EXPECT_FLOAT_EQ(circle->radius(), 60);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(PhysicsHelper::FitCircleCollider(element, false), circle);
    EXPECT_EQ(PhysicsHelper::FitBoxCollider(nullptr, false), nullptr);
}

// Each call adds a new joint, but the rigid body is created once and then found again.
// AddRigidBody after the joints returns that same body, which is the one the joints are attached
// to.
TEST_F(PhysicsHelperTest, JointsShareOneRigidBodyWhichRecordsForcesAndTorqueImpulses) {
    Engine::HingeJoint2D* first = PhysicsHelper::AddHingeJoint(element);
    Engine::HingeJoint2D* second = PhysicsHelper::AddHingeJoint(element);
    EXPECT_NE(first, second);
    EXPECT_EQ(Object()->GetComponents<Engine::HingeJoint2D>().size(), 2u);
    ASSERT_EQ(Object()->GetComponents<Engine::Rigidbody2D>().size(), 1u);
    Engine::Rigidbody2D* body = PhysicsHelper::AddRigidBody(element);
    EXPECT_EQ(first->attachedRigidbody(), body);

    // The two calls differ in mode: the force is recorded as a continuous Force, the torque as an
    // Impulse. Comparing the full lists also shows that each call was recorded once.
    PhysicsHelper::AddForce(element, {1, 2});
    PhysicsHelper::AddTorque(element, 3);
    EXPECT_EQ(body->forces(), (std::vector<Engine::Rigidbody2D::AppliedForce>{{{1, 2}, Engine::ForceMode2D::Force}}));
    EXPECT_EQ(body->torques(), (std::vector<Engine::Rigidbody2D::AppliedTorque>{{3, Engine::ForceMode2D::Impulse}}));
    // Gravity belongs to the whole physics world, so this call takes no element.
    PhysicsHelper::SetGravity({0, 5});
    EXPECT_EQ(Physics2D::gravity(), Engine::Vector2(0, 5));
    EXPECT_EQ(PhysicsHelper::AddHingeJoint(nullptr), nullptr);
}

// An empty name switches a phase off. Three Stay reports in a row leave the counter at 0, while
// Enter and Exit arrive once each.
TEST_F(PhysicsHelperTest, ATriggerDetectorCallsOnlyTheFunctionsItWasGiven) {
    GiveScript();
    UITriggerDetector* detector = PhysicsHelper::AddTriggerDetector(element, "Enter", "", "Leave");
    ASSERT_NE(detector, nullptr);
    Physics2D::ReportTrigger(Object(), ContactPhase2D::Enter, other);
    EXPECT_EQ(Count("entered"), 1);
    EXPECT_EQ(Last().As<Engine::Collider2D*>(), other);
    for (int step = 0; step < 3; ++step) Physics2D::ReportTrigger(Object(), ContactPhase2D::Stay, other);
    EXPECT_EQ(Count("stayed"), 0);  // no stay function: nothing is called
    Physics2D::ReportTrigger(Object(), ContactPhase2D::Exit, other);
    EXPECT_EQ(Count("left"), 1);

    // The detector reads the name at the time of the report, so a function set later works from
    // the next contact on, without adding a new detector.
    detector->functionToCallOnStay = "Stay";
    Physics2D::ReportTrigger(Object(), ContactPhase2D::Stay, other);
    EXPECT_EQ(Count("stayed"), 1);
    // The detector stays on the scene object after losing its element, so it still receives the
    // report and has to ignore it; the counter stays at 1 from the first Enter.
    detector->element.reset();  // no element: nothing is called
    Physics2D::ReportTrigger(Object(), ContactPhase2D::Enter, other);
    EXPECT_EQ(Count("entered"), 1);
}

TEST_F(PhysicsHelperTest, ACollisionDetectorPassesTheCollisionRecordWhenACollisionBegins) {
    GiveScript();
    PhysicsHelper::AddCollisionDetector(element, "Hit");
    const Engine::Collision2D collision{other, nullptr, nullptr, {4, 0}};
    // Stay and Exit come first, with the same record, so the counter can rise only through the
    // Enter that follows.
    Physics2D::ReportCollision(Object(), ContactPhase2D::Stay, collision);
    Physics2D::ReportCollision(Object(), ContactPhase2D::Exit, collision);
    EXPECT_EQ(Count("hit"), 0);
    Physics2D::ReportCollision(Object(), ContactPhase2D::Enter, collision);
    EXPECT_EQ(Count("hit"), 1);
    const Engine::Collision2D& passed = Last().As<Engine::Collision2D>();
    EXPECT_EQ(passed.collider, other);
    EXPECT_EQ(passed.relativeVelocity, Engine::Vector2(4, 0));
}
