// The 2D world stand-in: circle and box queries, ray crossings of the colliders' planes,
// the global gravity, recorded forces, and contact reports reaching the behaviours.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/HingeJoint2D.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Rigidbody2D.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Checks the 2D physics calls that game code makes: ray and point queries, global gravity, the
// record of applied forces, and contact reports. Queries read the colliders' transforms, scale and
// layer, and return hits whose collider is null when nothing was met. Contacts are not simulated
// here; the tests hand them to Physics2D, which passes them to the behaviours on the target
// object. A probe behaviour writes down each hook it hears, so order and reach can be compared as
// a list.
class Physics2DTest : public EngineTests::EngineTest {
protected:
    template <class C>
    C* Shape(const char* name, const Vector3& position, float scale = 1) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(position);
        // Scale applies to x and y; z stays 1 because depth only places a shape's plane.
        o->transform()->SetLocalScale({scale, scale, 1});
        return o->AddComponent<C>();
    }
};

// Notes every contact hook it hears.
class ContactProbe : public Behaviour {
public:
    // Kept in calling order, so one comparison checks both which hooks ran and their sequence.
    std::vector<std::string> heard;
    void OnCollisionEnter2D(const Collision2D& c) override { heard.push_back("collision enter " + Name(c.collider)); }
    void OnCollisionStay2D(const Collision2D& c) override { heard.push_back("collision stay " + Name(c.collider)); }
    void OnCollisionExit2D(const Collision2D& c) override { heard.push_back("collision exit " + Name(c.collider)); }
    void OnTriggerEnter2D(Collider2D* other) override { heard.push_back("trigger enter " + Name(other)); }
    void OnTriggerStay2D(Collider2D* other) override { heard.push_back("trigger stay " + Name(other)); }
    // The note is written before the throw, so this probe's own list is complete even though the
    // hook fails.
    void OnTriggerExit2D(Collider2D* other) override {
        heard.push_back("trigger exit " + Name(other));
        throw Base::InvalidOperationException("thrown by a hook");
    }

private:
    // A trigger may be reported without a collider, and the null must not be followed.
    static std::string Name(const Collider2D* c) { return c != nullptr ? c->gameObject()->name() : "none"; }
};

}  // namespace

TEST_F(Physics2DTest, PointAndRayCastsFindCirclesByTheirScaledRadius) {
    auto* circle = Shape<CircleCollider2D>("circle", {10, 0, 0}, 4);  // radius 0.5 x 4 = 2
    struct Case {
        Vector2 origin, direction;
        bool hits;
        float distance;
    };
    // The circle spans x from 8 to 12. A zero direction turns the ray into a point test, so 11.9
    // is inside at distance 0 and 12.1 misses, while a ray from the origin meets the edge after 8.
    const Case cases[] = {
        {{11.9f, 0}, {0, 0}, true, 0},   // inside
        {{12.1f, 0}, {0, 0}, false, 0},  // just outside
        {{0, 0}, {1, 0}, true, 8},       // enters at x = 8
        {{0, 3}, {1, 0}, false, 0},      // passes above
        {{20, 0}, {1, 0}, false, 0},     // points away
    };
    for (const Case& c : cases) {
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction);
        EXPECT_EQ(hit.collider, c.hits ? circle : nullptr) << c.origin.x << "," << c.origin.y;
        // Distance is compared on hits alone; for a miss the table's 0 is just a filler.
        if (c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
    }
}

TEST_F(Physics2DTest, RayIntersectionsCrossEachColliderPlaneNearestFirstOnTheMaskedLayers) {
    auto* nearBox = Shape<BoxCollider2D>("near", {0, 0, 5});
    auto* farCircle = Shape<CircleCollider2D>("far", {0, 0, 9});
    auto* masked = Shape<BoxCollider2D>("masked", {0, 0, 7});
    // Layer 3 is bit 1 << 3 in a mask, so ~(1 << 3) below asks for every layer but this one.
    masked->gameObject()->SetLayer(3);
    // The ray runs along z from the origin, so this box is passed at the side, and the next one
    // lies at z = -2, behind the start.
    Shape<BoxCollider2D>("aside", {3, 0, 6});
    Shape<BoxCollider2D>("behind", {0, 0, -2});
    const Ray ray({0, 0, 0}, {0, 0, 1});

    // Planes at 5 and 9 remain, the one at 7 being masked out, and the results come back sorted by
    // distance.
    const std::vector<RaycastHit2D> all = Physics2D::GetRayIntersectionAll(ray, 100, ~(1 << 3));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, nearBox);
    EXPECT_FLOAT_EQ(all[0].distance, 5);
    EXPECT_EQ(all[1].collider, farCircle);
    // Without a mask the box at 7 counts too, which makes three; the two off the ray's path are
    // still left out.
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(ray).size(), 3u);
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, 6, 1 << 3).collider, nullptr);  // the masked one is at 7
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, 8, 1 << 3).collider, masked);
    // A disabled collider drops out of queries, so the nearest hit moves from 5 to the box at 7.
    nearBox->SetEnabled(false);
    EXPECT_EQ(Physics2D::GetRayIntersection(ray).collider, masked);
}

TEST_F(Physics2DTest, GravityIsGlobalUntilResetAndBodiesRecordWhatIsApplied) {
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
    Physics2D::SetGravity({1, 2});
    EXPECT_EQ(Physics2D::gravity(), Vector2(1, 2));
    // Gravity is global state that outlives the objects using it; the reset is what stops one
    // test's value from reaching the next.
    Runtime::Reset();
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));

    GameObject* o = GameObject::Create("body");
    auto* body = o->AddComponent<Rigidbody2D>();
    body->AddForce({3, 4});
    body->AddTorque(2, ForceMode2D::Impulse);
    // Force and torque go to separate records. A call without a mode is noted as Force, and no
    // movement is worked out here.
    EXPECT_EQ(body->forces(), (std::vector<Rigidbody2D::AppliedForce>{{{3, 4}, ForceMode2D::Force}}));
    EXPECT_EQ(body->torques(), (std::vector<Rigidbody2D::AppliedTorque>{{2, ForceMode2D::Impulse}}));
    auto* joint = o->AddComponent<HingeJoint2D>();
    auto* box = o->AddComponent<BoxCollider2D>();
    // Joint and collider both find the body on their own object, though they were added after it.
    EXPECT_EQ(joint->attachedRigidbody(), body);
    EXPECT_EQ(box->attachedRigidbody(), body);
    auto* other = GameObject::Create("other")->AddComponent<Rigidbody2D>();
    joint->SetConnectedBody(other);
    EXPECT_EQ(joint->connectedBody(), other);
    Object::Destroy(other->gameObject());
    // The destroy takes hold at the end of the frame, after which the joint reports no connected
    // body.
    Step();
    EXPECT_EQ(joint->connectedBody(), nullptr);
}

TEST_F(Physics2DTest, ReportedContactsReachTheObjectsBehavioursOnlyWhileActive) {
    GameObject* o = GameObject::Create("self");
    auto* first = o->AddComponent<ContactProbe>();
    auto* second = o->AddComponent<ContactProbe>();
    second->SetEnabled(false);  // the contact hooks do not ask for an enabled behaviour
    auto* otherBox = Shape<BoxCollider2D>("other", {});
    // The first member is the collider the hooks read, so the notes name "other" and not the
    // object that receives the report.
    const Collision2D collision{otherBox, o->AddComponent<BoxCollider2D>(), nullptr, {}};

    Physics2D::ReportCollision(o, ContactPhase2D::Enter, collision);
    Physics2D::ReportCollision(o, ContactPhase2D::Stay, collision);
    Physics2D::ReportCollision(o, ContactPhase2D::Exit, collision);
    Physics2D::ReportTrigger(o, ContactPhase2D::Enter, otherBox);
    // A null collider is still delivered, and the probe notes it as "none".
    Physics2D::ReportTrigger(o, ContactPhase2D::Stay, nullptr);
    Physics2D::ReportTrigger(o, ContactPhase2D::Exit, otherBox);  // throws: logged, the next hears it
    const std::vector<std::string> expected = {"collision enter other", "collision stay other",
                                               "collision exit other",  "trigger enter other",
                                               "trigger stay none",     "trigger exit other"};
    EXPECT_EQ(first->heard, expected);
    // The second probe's list ends with the trigger exit as well, so the first probe's exception
    // did not cut the delivery short.
    EXPECT_EQ(second->heard, expected);

    // Neither an inactive target nor a null one may add a note; the list stays at six entries.
    o->SetActive(false);
    Physics2D::ReportTrigger(o, ContactPhase2D::Enter, otherBox);
    Physics2D::ReportTrigger(nullptr, ContactPhase2D::Enter, otherBox);
    EXPECT_EQ(first->heard.size(), expected.size());
}
