// Boxes of what renderers draw, planes met by rays, and the layer names.

#include <gtest/gtest.h>

#include "platform/base/Exception.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Renderer.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Checks boxes, planes and layer names against results worked out by hand. The fixture adds
// nothing to EngineTest, whose set-up and tear-down both reset the runtime, so a layer named in
// one test is unknown again in the next. Box corners that come from plain sums are compared
// exactly; a box that went through a rotation is compared with a tolerance.
class BoundsAndLayersTest : public EngineTests::EngineTest {};

void ExpectBoundsNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(BoundsAndLayersTest, BoxesGrowToHoldPointsAndOtherBoxes) {
    // The arguments are centre and full size, so this box reaches 1 to each side of its centre.
    Bounds b({1, 1, 1}, {2, 2, 2});
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 2, 2));
    b.Encapsulate(Vector3(-2, 1, 1));
    EXPECT_EQ(b.min(), Vector3(-2, 0, 0));
    // Spans -0.5 to 0.5 in x and z and 4.5 to 5.5 in y, so only the upper y and the lower z move.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(2, 5.5f, 2));
    EXPECT_EQ(b.min(), Vector3(-2, 0, -0.5f));
    EXPECT_EQ(b.size(), Vector3(4, 5.5f, 2.5f));
}

TEST_F(BoundsAndLayersTest, ARenderersWorldBoxFollowsItsObjectsPlacement) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* o = GameObject::Create("drawn");
    o->SetParent(parent);
    parent->transform()->SetPosition({10, 0, 0});
    o->transform()->SetLocalPosition({0, 2, 0});
    o->transform()->SetLocalScale({2, 1, 1});
    o->transform()->SetLocalEulerAngles({0, 0, 90});  // x and y swap places
    auto* renderer = o->AddComponent<MeshRenderer>();
    // Scaling x by 2 gives centre (2, 0, 0) and size (4, 4, 6); the quarter turn carries the
    // centre to (0, 2, 0), and the positions of child and parent add (10, 2, 0).
    renderer->SetLocalBounds(Bounds({1, 0, 0}, {2, 4, 6}));
    const Bounds world = renderer->bounds();
    ExpectBoundsNear(world.center, {10, 4, 0});
    ExpectBoundsNear(world.size(), {4, 4, 6});
    auto* copy = Object::Instantiate(o)->GetComponent<MeshRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->localBounds(), renderer->localBounds());
}

TEST_F(BoundsAndLayersTest, RaysMeetPlanesInFrontOnly) {
    // The normal comes first, then a point on the plane, so the floor lies at y = -2, 5 below the
    // rays' origin. A miss still writes the distance: negative when the plane is behind, 0 when
    // the ray runs along it.
    const Plane floor({0, 1, 0}, {0, -2, 0});
    float enter = -1;
    EXPECT_TRUE(floor.Raycast(Ray({0, 3, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 5);
    EXPECT_FALSE(floor.Raycast(Ray({0, 3, 0}, {0, 1, 0}), enter));  // behind
    EXPECT_FLOAT_EQ(enter, -5);
    EXPECT_FALSE(floor.Raycast(Ray({0, 3, 0}, {1, 0, 0}), enter));  // parallel
    EXPECT_FLOAT_EQ(enter, 0);
}

TEST_F(BoundsAndLayersTest, LayerNamesAreTheEnginesOwnPlusTheProjectsUntilReset) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Walls"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by the empty name
    LayerMask::SetLayerName(8, "Walls");
    EXPECT_EQ(LayerMask::NameToLayer("Walls"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Walls");
    // Reading a name outside the range gives an empty text, while setting one throws; 32 is the
    // first number refused.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), Base::ArgumentOutOfRangeException);
    Runtime::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Walls"), -1);
}
