// The components that keep an object placed relative to another every frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/ui/animation/MainCamFollower.h"
#include "framework/ui/animation/ObjectFollower.h"
#include "framework/ui/animation/Track3DObject.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using namespace Framework::UI;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {

// The damping test's expected numbers rest on this frame length, so changing it changes the share
// of the way a damped follower covers per frame.
constexpr double kFollowersFrame = 1.0 / 60;

class FollowersTest : public ::testing::Test {
protected:
    // The two sizes differ in aspect on purpose of the checks: the screen is 2:1 and the layout
    // 16:9, so a position worked out in screen pixels cannot pass for one in layout units.
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Engine::Screen::SetSize(1000, 500);
        Framework::QuorWin::QRWWindowManager::Instantiate()->SetLayoutSize({1600, 900});
    }
    // Undoes SetUp in reverse: the window manager is released while the runtime still stands, and
    // then the runtime is reset so that no object or clock reaches the next test.
    void TearDown() override {
        Framework::QuorWin::QRWWindowManager::Release();
        Engine::Runtime::Reset();
    }
    // Moves the clock first and runs the frame after it, so that the frame already sees the new
    // time. Time stands still between calls, which makes the damped results repeatable.
    void Step(double seconds = kFollowersFrame) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // An orthographic main camera at the origin looking along +z, 5 units to the top edge
    // and 10 (5 × the screen's aspect of 2) to the right edge.
    Engine::Camera* MainCamera() {
        Engine::GameObject* eye = Engine::GameObject::Create("eye");
        // The tag is what makes this the main camera. Tests that drop the returned pointer depend
        // on it, since the components then have to find the camera themselves.
        eye->SetTag("MainCamera");
        Engine::Camera* camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        return camera;
    }
    static Transform* Object(const char* name, Vector3 position = {}) {
        Transform* t = Engine::GameObject::Create(name)->transform();
        t->SetPosition(position);
        return t;
    }

    std::shared_ptr<Engine::ManualClock> clock;
};

TEST_F(FollowersTest, ATrackerSitsOverItsTargetInLayoutUnits) {
    MainCamera();
    Transform* target = Object("target", {0, 0, 10});
    auto* tracker = Engine::GameObject::Create("marker")->AddComponent<Track3DObject>();
    tracker->Target = target;
    // No CameraTarget is given here, so the tracker has to pick up the main camera by itself.
    tracker->autoChangeCamera = true;
    Step();
    EXPECT_EQ(tracker->transform()->localPosition(), Vector3::zero());  // the screen's centre

    // With 10 units to the right edge and 5 to the top, the target is 0.5 of the view right of the
    // centre and 0.25 above it. Times 1600 × 900 that is (800, 225), measured from the layout's
    // centre.
    target->SetPosition({10, 2.5f, 10});  // the right edge, a quarter up
    Step();
    EXPECT_NEAR(tracker->transform()->localPosition().x, 0.5f * 1600, 0.01f);
    EXPECT_NEAR(tracker->transform()->localPosition().y, 0.25f * 900, 0.01f);

    // Damped, x stays within 0.45 of the layout width.
    tracker->damp = 0.1f;
    // 240 frames are 4 s, long enough for the damped approach to settle within the tolerance. The
    // target has not moved: x comes back from 800 to the limit of 720, while y = 225 lies inside
    // its limit and stays.
    for (int frame = 0; frame < 240; ++frame) Step();
    EXPECT_NEAR(tracker->transform()->localPosition().x, 0.45f * 1600, 0.5f);
    EXPECT_NEAR(tracker->transform()->localPosition().y, 0.25f * 900, 0.5f);
}

TEST_F(FollowersTest, ATrackerWithoutTargetOrMainCameraIsParked) {
    auto* tracker = Engine::GameObject::Create("marker")->AddComponent<Track3DObject>();
    tracker->Target = Object("target", {0, 0, 10});
    Step();  // no main camera
    EXPECT_EQ(tracker->transform()->localPosition(), (Vector3{0, 100, 0}));
    // With a camera given directly, the missing target is the one reason left for parking.
    tracker->CameraTarget = MainCamera();
    tracker->Target = nullptr;
    // Clears the parked position left by the first half, so that the last check sees what this
    // frame wrote.
    tracker->transform()->SetLocalPosition({});
    Step();
    EXPECT_EQ(tracker->transform()->localPosition(), (Vector3{0, 100, 0}));
}

TEST_F(FollowersTest, TheTestModeKeepsWithinTheScreenLimitAndHardUpdateDoesNot) {
    Engine::Camera* camera = MainCamera();
    auto* tracker = Engine::GameObject::Create("marker")->AddComponent<Track3DObject>();
    // 20 units are twice the 10 to the right edge, so the unlimited offset is 1.0 of the layout
    // width, or 1600; the limit of 0.4 cuts it to 640.
    tracker->Target = Object("target", {20, 0, 10});  // a whole screen width right of the centre
    tracker->CameraTarget = camera;
    tracker->screenLimit = {0.4f, 0.4f};
    // Both update methods are called directly, with no frame between them, so the two results
    // differ only by the limit.
    tracker->UpdateTest();
    EXPECT_NEAR(tracker->transform()->localPosition().x, 0.4f * 1600, 0.01f);
    tracker->HardUpdate();  // no limit there
    EXPECT_NEAR(tracker->transform()->localPosition().x, 1.0f * 1600, 0.01f);
}

// Plain pointers to engine objects; the rig frees none of them, and they are good until the object
// is destroyed or the runtime is reset.
struct FollowerRig {
    ObjectFollower* follower;
    Transform* target;
    Transform* first;
    Transform* second;
};

// Builds one follower component with a single target entry. A damp of 0 puts the followers on the
// target in one frame; a larger value leaves more of the way for later frames.
FollowerRig MakeRig(float damp, ObjectFollower::UpdateMode mode = ObjectFollower::UpdateMode::Normal) {
    FollowerRig rig{};
    rig.follower = Engine::GameObject::Create("follower")->AddComponent<ObjectFollower>();
    rig.target = Engine::GameObject::Create("target")->transform();
    rig.first = Engine::GameObject::Create("first")->transform();
    rig.second = Engine::GameObject::Create("second")->transform();
    ObjectFollower::TransformTarget entry;
    entry.target = rig.target;
    entry.damp = damp;
    entry.updateRotation = true;
    // The null between the two checks that an empty slot is passed over and the follower after it
    // is still moved.
    entry.followers = {rig.first, nullptr, rig.second};
    rig.follower->updateMode = mode;
    // The local entry is done with after this; tests change the setup through transformTargets[0].
    rig.follower->transformTargets.push_back(entry);
    return rig;
}

TEST_F(FollowersTest, FollowersTakeTheTargetAndItsOffsetInTheTargetsAxes) {
    FollowerRig rig = MakeRig(0);
    // The offsets pair with the followers by index, and the list may be shorter: the second
    // follower, at index 2, gets no offset.
    rig.follower->transformTargets[0].followersOffsets = {{1, 2, 0}};  // only for the first
    rig.target->SetPosition({5, 0, 0});
    rig.target->SetRotation(Quaternion::AngleAxis(90, {0, 1, 0}));  // right is now -z
    Step();
    // The offset (1, 2, 0) turned by the target's 90 degrees becomes (0, 2, -1), and added to (5,
    // 0, 0) gives (5, 2, -1).
    const Vector3 first = rig.first->position();
    EXPECT_NEAR(first.x, 5, 1e-4f);
    EXPECT_NEAR(first.y, 2, 1e-4f);
    EXPECT_NEAR(first.z, -1, 1e-4f);
    EXPECT_EQ(rig.second->position(), (Vector3{5, 0, 0}));  // no offset of its own
    EXPECT_NEAR(Quaternion::Angle(rig.second->rotation(), rig.target->rotation()), 0, 0.05f);
}

TEST_F(FollowersTest, DampedFollowersLandOnTheirFirstRunAndThenMoveASixthPerFrame) {
    Step(5.0);  // engine time well past 0 before the follower runs
    FollowerRig rig = MakeRig(0.8f);
    rig.target->SetPosition({60, 0, 0});
    Step();
    // A damped step of one sixth from the origin would stop at x = 10; the first run has to land
    // on the target instead.
    EXPECT_EQ(rig.first->position(), (Vector3{60, 0, 0}));
    rig.target->SetPosition({120, 0, 0});
    // 60 units are left to go, and a sixth of them, 10, is added to 60.
    Step();
    // t = 0.2 × (1/60) × 50 = 1/6.
    EXPECT_NEAR(rig.first->position().x, 70, 0.01f);
}

TEST_F(FollowersTest, AFollowerRunsOnlyInItsOwnPhase) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    FollowerRig fixed = MakeRig(0, ObjectFollower::UpdateMode::Fixed);
    FollowerRig late = MakeRig(0, ObjectFollower::UpdateMode::Late);
    // 0.05 s is no whole multiple of the 0.02 s fixed step, so the fixed time falls short of the
    // frame's time and the two stamps can be told apart.
    Step(0.05);
    EXPECT_FLOAT_EQ(fixed.follower->prevTime, Engine::Time::fixedTime());
    EXPECT_FLOAT_EQ(late.follower->prevTime, Engine::Time::time());
    EXPECT_NE(fixed.follower->prevTime, late.follower->prevTime);
}

TEST_F(FollowersTest, InitFindsTargetsByNameUnderTheGivenObject) {
    FollowerRig rig = MakeRig(0);
    // The target is emptied so that the final check can only be met by what Init finds.
    rig.follower->transformTargets[0].target = nullptr;
    rig.follower->transformTargets[0].targetName = "hand";
    Transform* body = Object("body");
    Transform* hand = Object("hand");
    // The hand hangs under the arm and the arm under the body, so a search of the direct children
    // alone would miss it.
    hand->SetParent(Object("arm"));
    hand->parent()->SetParent(body);
    rig.follower->Init(body);
    EXPECT_EQ(rig.follower->transformTargets[0].target, hand);
}

// Moves the camera in its update, after the follower's own update.
class CameraMover : public Engine::Behaviour {
public:
    // Has to be set before the first frame, because Update uses it without a check.
    Transform* eye = nullptr;
    void Update() override { eye->SetPosition(eye->position() + Vector3{1, 0, 0}); }
};

TEST_F(FollowersTest, TheMainCameraFollowerCatchesUpInTheLateUpdate) {
    Engine::Camera* camera = MainCamera();
    camera->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::AngleAxis(30, {0, 1, 0}));
    auto* glued = Engine::GameObject::Create("glued")->AddComponent<MainCamFollower>();
    glued->offset = {0, 0, 5};
    Engine::GameObject::Create("mover")->AddComponent<CameraMover>()->eye = camera->transform();
    Step();
    // The camera moves from (1, 2, 3) to (2, 2, 3) during the frame, and the offset adds 5 to z.
    // Following in the update alone would leave x at 1. The offset is in world axes: turned by the
    // camera's 30 degrees it would shift x by 2.5 as well.
    EXPECT_EQ(glued->transform()->position(), (Vector3{2, 2, 8}));
    EXPECT_NEAR(Quaternion::Angle(glued->transform()->rotation(), camera->transform()->rotation()), 0, 0.05f);
}

}  // namespace
