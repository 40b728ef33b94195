// Engine-object functions: layer masks from numbers and names, picking under a screen
// position, the plane cast, visibility and the projections from the camera's matrices.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/util/EngineHelper.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Screen.h"
#include "tests/core/UpdateLoopFixture.h"

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Framework::EngineHelper;
using Names = std::vector<std::string>;

namespace {

// Checks layer masks, picking, plane casts, visibility and projections against a screen fixed at
// 800 x 600 and a camera on the z axis. The screen point (400, 300) then looks straight along +z,
// so hits follow from the z values of the objects alone. The fixture names layers 8 and 9, and the
// mask and picking tests refer to them by those names. Calls that pass no camera depend on the one
// MainCamera has tagged.
void ExpectMaskNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EngineHelperMasksTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The base set-up runs first and the base tear-down last, so the calls here fall inside the
    // base fixture's lifetime.
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Engine::Screen::SetSize(800, 600);
        Engine::LayerMask::SetLayerName(8, "Walls");
        Engine::LayerMask::SetLayerName(9, "Props");
    }
    void TearDown() override {
        // The screen size is static and outlives the test, so it is set away from 800 x 600 again
        // for whatever runs next in the process.
        Engine::Screen::SetSize(1920, 1080);
        UpdateLoopTest::TearDown();
    }
    // The main camera at z = -10 looking along +z.
    Engine::Camera* MainCamera() {
        GameObject* o = GameObject::Create("Camera");
        // Picking and the plane cast find the camera by this tag when the caller passes none.
        o->SetTag("MainCamera");
        o->transform()->SetPosition({0, 0, -10});
        return o->AddComponent<Engine::Camera>();
    }
    // The collider type is the parameter, so 3D and 2D solids differ in nothing else. x and y stay
    // 0, which puts each solid on the ray through the screen centre.
    template <class C>
    Transform* Solid(const char* name, float z, int layer) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition({0, 0, z});
        o->SetLayer(layer);
        o->AddComponent<C>();
        return o->transform();
    }
    // Half of the 800 x 600 set in SetUp.
    const Vector3 centre{400, 300, 0};
};

}  // namespace

TEST_F(EngineHelperMasksTest, MasksFromLayerNumbers) {
    // Bits 8 and 9 are 256 + 512.
    EXPECT_EQ(EngineHelper::FromLayersToMask(8, 9), 768);
    EXPECT_EQ(EngineHelper::FromLayersToMask(1, 2, 3), 14);
    EXPECT_EQ(EngineHelper::FromLayersToMask(1, 2, 3, 33), 14);  // 33 is bit 1
    // Bit 31 is the sign bit, so the expected value is written as unsigned and then cast; as an
    // int it is negative.
    EXPECT_EQ(EngineHelper::FromLayersToMask(0, 31), static_cast<int>(0x80000001u));
    EXPECT_TRUE(EngineHelper::Includes(768, 9));
    EXPECT_FALSE(EngineHelper::Includes(768, 10));
    EXPECT_TRUE(EngineHelper::Includes(-1, -1));  // -1 is bit 31
    // The combination is an exclusion: layers 0 and 33 are bits 0 and 1, which make 3, and the
    // result is its complement. With no layers nothing is excluded, hence -1 below.
    EXPECT_EQ(EngineHelper::CombineMultipleLayerMasks(std::vector<int>{0, 33}), ~3);
    EXPECT_EQ(EngineHelper::CombineMultipleLayerMasks(std::vector<int>{}), -1);
    // These arguments are masks, not layer numbers: 0101 | 1100 = 1101.
    EXPECT_EQ(EngineHelper::CombineAreaMasks(5, 12), 13);
}

TEST_F(EngineHelperMasksTest, MasksFromLayerNamesLeaveOutNamesThatAreNoLayer) {
    struct Case {
        Names names;
        int mask, exclusion;
        int logged;
    };
    // An empty list selects everything and excludes nothing, while a list holding just an unknown
    // name selects nothing. The logged count is 2 because both functions are called and each
    // reports the name once.
    const Case cases[] = {
        {{}, -1, 0, 0},  // the empty answers differ
        {{"Walls"}, 256, ~256, 0},
        {{"Default", "UI", "Walls"}, 1 | 32 | 256, ~(1 | 32 | 256), 0},
        {{"Nowhere", "Props"}, 512, ~512, 2},  // layer 31 is neither selected nor excluded
        {{"Nowhere"}, 0, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.empty() ? "none" : c.names.front());
        // The log keeps growing over the cases, so only the difference is compared.
        const int before = LoggedWith("no layer is named \"Nowhere\"");
        EXPECT_EQ(EngineHelper::GetLayersMask(c.names), c.mask);
        EXPECT_EQ(EngineHelper::GetLayersExclusionMask(c.names), c.exclusion);
        EXPECT_EQ(LoggedWith("no layer is named \"Nowhere\"") - before, c.logged);
    }
}

TEST_F(EngineHelperMasksTest, PickingTakesTheNearest3DHitElseThe2DOneOnTheNamedLayers) {
    Engine::Camera* camera = MainCamera();
    // The flat 2D collider at z 2 is closer to the camera than the far 3D one at z 5, which lets
    // the checks below tell "3D first" from "nearest first".
    Transform* nearWall = Solid<Engine::BoxCollider>("near", 0, 8);
    Transform* farProp = Solid<Engine::BoxCollider>("far", 5, 9);
    Transform* flat = Solid<Engine::BoxCollider2D>("flat", 2, 9);

    // No names means all layers, so the wall at z 0 wins.
    EXPECT_EQ(EngineHelper::PickObjectFromScreen(centre, camera, Names{}), nearWall);
    EXPECT_EQ(EngineHelper::PickObjectFromScreen(centre, Names{"Props"}), farProp);  // the main camera
    EXPECT_EQ(EngineHelper::PickObjectFromScreen(centre, nullptr, Names{"Props"}), farProp);
    EXPECT_EQ(EngineHelper::PickObjectFromScreen({10, 10, 0}, camera, Names{}), nullptr);  // beside everything
    farProp->gameObject()->SetActive(false);
    EXPECT_EQ(EngineHelper::PickObjectFromScreen(centre, camera, Names{"Props"}), flat);

    farProp->gameObject()->SetActive(true);
    // The 3D hits come first, from near to far, then the 2D hit, although its z of 2 lies between
    // them.
    EXPECT_EQ(EngineHelper::PickObjectsFromScreen(centre, camera, Names{}),
              (std::vector<Transform*>{nearWall, farProp, flat}));
    EXPECT_EQ(EngineHelper::PickObjectsFromScreen(centre, Names{"Props"}), (std::vector<Transform*>{farProp, flat}));
    camera->gameObject()->SetActive(false);  // no camera at all
    EXPECT_EQ(EngineHelper::PickObjectFromScreen(centre, Names{}), nullptr);
    EXPECT_TRUE(EngineHelper::PickObjectsFromScreen(centre, Names{}).empty());
}

TEST_F(EngineHelperMasksTest, ThePlaneCastMissesWithNegativeInfinity) {
    MainCamera();
    ExpectMaskNear(EngineHelper::RaycastToPlane(Engine::Plane({0, 0, -1}, {0, 0, 4}), centre), {0, 0, 4});
    // No real point has infinite coordinates, so a caller can tell a miss from a hit at the
    // origin.
    const float minus = -std::numeric_limits<float>::infinity();
    const Vector3 miss(minus, minus, minus);
    EXPECT_EQ(EngineHelper::RaycastToPlane(Engine::Plane({1, 0, 0}, {0, 0, 0}), centre), miss);   // parallel
    // The plane at z -20 lies 10 behind the camera, so the ray along +z never reaches it.
    EXPECT_EQ(EngineHelper::RaycastToPlane(Engine::Plane({0, 0, 1}, {0, 0, -20}), centre), miss);  // behind
}

TEST_F(EngineHelperMasksTest, VisibilityAndTheSharedHitComparer) {
    Engine::Camera* camera = MainCamera();
    Transform* ahead = GameObject::Create("ahead")->transform();
    Transform* behind = GameObject::Create("behind")->transform();
    behind->SetPosition({0, 0, -20});
    EXPECT_TRUE(EngineHelper::IsVisibleByCamera(ahead, camera));
    EXPECT_FALSE(EngineHelper::IsVisibleByCamera(behind, camera));
    EXPECT_FALSE(EngineHelper::IsVisibleByCamera(nullptr, camera));

    // Comparing addresses shows that one shared comparer is handed out, not a new one for each
    // call.
    EXPECT_EQ(&EngineHelper::RaycastHitComparer(), &EngineHelper::RaycastHitComparer());
    Engine::RaycastHit a, b;
    a.distance = 2, b.distance = 5;
    a.collider = b.collider = ahead->gameObject()->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(EngineHelper::RaycastHitDistCompare(a, b), -1);
    EXPECT_EQ(EngineHelper::RaycastHitDistCompare(b, a), 1);
    b.collider = nullptr;
    EXPECT_EQ(EngineHelper::RaycastHitDistCompare(a, b), -1);
}

TEST_F(EngineHelperMasksTest, ProjectionsFromTheCamerasMatricesAgreeWithTheCamera) {
    Engine::Camera* camera = MainCamera();
    // Moving and turning the camera makes both parts of its placement matter; at the origin
    // without a turn, an error in either could stay hidden.
    camera->transform()->SetPosition({1, 2, -10});
    camera->transform()->SetEulerAngles({10, 20, 0});
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera->SetOrthographic(orthographic);
        // A point on the view axis lands on the screen centre in both projections. The z returned
        // is 0, not the distance of 7.
        const Vector3 onAxis = camera->transform()->position() + camera->transform()->rotation() * Vector3(0, 0, 7);
        ExpectMaskNear(EngineHelper::CustomWorldToScreenPoint(camera, onAxis), {400, 300, 0});
        // The 9 in the second point shows that the incoming z is ignored: the expected point lies
        // on the near plane for each entry.
        for (const Vector3 screen : {Vector3(400, 300, 0), Vector3(0, 0, 9), Vector3(700, 100, 0)}) {
            const Vector3 near = EngineHelper::CustomScreenToWorldPoint(camera, screen);
            ExpectMaskNear(near, camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()}));
            // The way back is compared in pixels after two conversions, so the tolerance is wider.
            ExpectMaskNear(EngineHelper::CustomWorldToScreenPoint(camera, near), {screen.x, screen.y, 0}, 1e-2f);
        }
    }
    EXPECT_EQ(EngineHelper::CustomScreenToWorldPoint(nullptr, centre), Vector3());
    EXPECT_EQ(EngineHelper::CustomWorldToScreenPoint(nullptr, centre), Vector3());
}
