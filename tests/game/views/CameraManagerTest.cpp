// The camera rig of the level on a manual clock: the start preset, cycling, the panel's
// controls, shakes and kicks, following, the top-down look-ahead and projection blend, the
// input frame of reference, and the blended projection itself.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/hud/HUDLayout.h"
#include "tests/game/flow/hud/PadsOff.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/input/LocalInput.h"
#include "game/views/CameraManager.h"
#include "game/views/CameraRigSetup.h"
#include "game/views/CustomMatrix.h"
#include "game/views/TP.h"
#include "game/views/TopDown.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/VirtualInput.h"
#include "platform/sim_engine/FloatToFP.h"

using Engine::Vector3;

namespace {

namespace fs = std::filesystem;

// An axis whose value the test sets directly. Its reader gets the current value at each poll, and
// 0 stands for no input.
class CameraManagerTestAxis final : public Engine::VirtualInputAxis {
public:
    explicit CameraManagerTestAxis(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    float GetValue() const override { return value; }
    float value = 0;

private:
    std::string _name;
};

class CameraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        // The persistent data path is moved to the test's own folder before the stored preset is
        // touched.
        fs::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        Engine::Preferences::DeleteKey(Game::CameraManager::PresetKey);
        // The name is static and would otherwise still hold the preset of an earlier test.
        Game::CameraManager::cameraPresetName = Game::CameraPreset::NotSet;
        // The panel is built before any rig, because the rig shows and hides its controls when a
        // preset starts.
        display = &Game::HUDLayout::Build(nullptr)->gameplay;
        HUDTests::SwitchPadsOff(*display);
        for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"}) {
            // Registration takes a reference, and the tests change the values afterwards. Holding
            // each axis by pointer keeps its address fixed while the vector grows.
            axes.push_back(std::make_unique<CameraManagerTestAxis>(name));
            Engine::VirtualInput::RegisterVirtualAxis(*axes.back());
        }
    }
    void TearDown() override {
        // The runtime is reset while the axes still exist, since the fixture's members are
        // destroyed only after this method.
        Engine::Runtime::Reset();
        Engine::Preferences::DeleteKey(Game::CameraManager::PresetKey);
        fs::remove_all(folder);
    }
    // Builds a rig under a new level and runs one frame, after which the start preset is in place.
    // A test that wants a certain preset must store its index before calling this.
    Game::CameraManager& Rig() {
        Game::CameraManager& rig = Game::CameraRigSetup::Build(*Engine::GameObject::Create("Level"));
        Frames(1, 0.02);
        return rig;
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the frame already sees the new time and its step is the
            // given number of seconds.
            clock->Advance(seconds);
            Engine::Runtime::RunFrame();
        }
    }
    // The indices follow the order of registration: 0 is Horizontal, 1 Vertical, 2 Mouse X and 3
    // Mouse Y.
    CameraManagerTestAxis& Axis(int i) { return *axes[static_cast<std::size_t>(i)]; }
    // The argument true includes inactive children: whichever preset is not in use is switched off
    // and would not be found without it.
    Game::TP* Shoulder(Game::CameraManager& rig) { return rig.gameObject()->GetComponentInChildren<Game::TP>(true); }
    Game::TopDown* Above(Game::CameraManager& rig) { return rig.gameObject()->GetComponentInChildren<Game::TopDown>(true); }
    // An empty handle counts as not shown.
    bool Shown(const Engine::Handle<Engine::GameObject>& o) { return o.Get() != nullptr && o.Get()->activeSelf(); }

    std::shared_ptr<Engine::ManualClock> clock;
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder, which is deleted at the end.
    const fs::path folder = fs::temp_directory_path() / ("camera-manager-" + std::to_string(::getpid()));
    Game::GameplayUI* display = nullptr;
    std::vector<std::unique_ptr<CameraManagerTestAxis>> axes;
};

}  // namespace

TEST_F(CameraManagerTest, TheStoredPresetStartsWhenItIsAValidIndexElseTheLast) {
    struct Case {
        std::optional<int> stored;
        int started;
    };
    // There are two presets, 0 for the shoulder and 1 for the view from above. Nothing stored, 2
    // and -1 are no valid index, so each falls to the last, 1.
    for (const Case& c : {Case{std::nullopt, 1}, Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{-1, 1}}) {
        // Every round starts from an empty runtime, so the clock and the panel have to be set up
        // again before the rig is built.
        Engine::Runtime::Reset();
        Engine::Runtime::SetClock(clock);
        display = &Game::HUDLayout::Build(nullptr)->gameplay;
        if (c.stored) Engine::Preferences::SetInt(Game::CameraManager::PresetKey, *c.stored);
        else Engine::Preferences::DeleteKey(Game::CameraManager::PresetKey);
        Game::CameraManager& rig = Rig();
        const bool shoulder = c.started == 0;
        EXPECT_EQ(rig.presetIndex, c.started);
        EXPECT_EQ(Game::ICameraRig::current(), &rig);
        EXPECT_EQ(Game::ICameraRig::current()->isThirdPerson(), shoulder);
        EXPECT_EQ(Game::CameraPreset::Name(), shoulder ? "TP" : "TopDown");
        EXPECT_EQ(Shoulder(rig)->gameObject()->activeSelf(), shoulder);
        EXPECT_EQ(Above(rig)->gameObject()->activeSelf(), !shoulder);
        Engine::Camera* presetCamera = shoulder ? Shoulder(rig)->camera() : Above(rig)->camera();
        EXPECT_EQ(rig.camera(), presetCamera);
        // The shoulder preset steers by a separate reference node, the top-down preset by its own
        // transform.
        EXPECT_EQ(rig.Transform(), shoulder ? Shoulder(rig)->reference.Get()->transform() : Above(rig)->transform());
        EXPECT_EQ(Shown(display->shootBtn), shoulder);
        EXPECT_EQ(Shown(display->lookArea), shoulder);
        EXPECT_EQ(Shown(display->lookPad), !shoulder);
    }
}

TEST_F(CameraManagerTest, CyclingWrapsStoresThePresetAndSetsThePanelsControls) {
    Game::CameraManager& rig = Rig();
    ASSERT_EQ(rig.presetIndex, 1);
    // From 1 the next index is past the end and wraps to 0, then comes 1, then 0 again. The
    // default of -1 in the lookup tells a missing entry from a stored 0.
    for (int expected : {0, 1, 0}) {
        rig.CyclePresets();
        EXPECT_EQ(rig.presetIndex, expected);
        EXPECT_EQ(Engine::Preferences::GetInt(Game::CameraManager::PresetKey, -1), expected);
        EXPECT_EQ(Shown(display->shootBtn), expected == 0);
        EXPECT_EQ(Shown(display->lookPad), expected != 0);
        EXPECT_EQ(rig.isThirdPerson(), expected == 0);
    }
    // A new level starts from the stored choice.
    Engine::Object::Destroy(rig.transform()->parent()->gameObject());
    Frames(1, 0.02);
    EXPECT_EQ(Rig().presetIndex, 0);
}

TEST_F(CameraManagerTest, AChildThatIsNotAPresetIsNeverCycledTo) {
    Game::CameraManager& rig = Rig();
    // The extra child comes after the two presets and would be index 2. A cycle that counted
    // children would go from 0 to 1 to 2; the expected run returns to 0 instead.
    Engine::GameObject::Create("Lights")->transform()->SetParent(rig.transform(), false);
    for (int expected : {0, 1, 0}) {
        rig.CyclePresets();
        EXPECT_EQ(rig.presetIndex, expected);
        EXPECT_EQ(Engine::Preferences::GetInt(Game::CameraManager::PresetKey, -1), expected);
        ASSERT_NE(rig.currentPreset.Get(), nullptr);
    }
}

TEST_F(CameraManagerTest, ShakesAndKicksWithoutAPresetAreIgnored) {
    // This manager has no children and so no preset. Each call below must do nothing, and the rig
    // must survive the frames that follow.
    auto* rig = Engine::GameObject::Create("Cameras")->AddComponent<Game::CameraManager>();
    Frames(1, 0.02);
    rig->FovShake(0.2f, 10);
    rig->ScreenShake(0.2f, 2, 10);
    rig->DefaultScreenShake();
    rig->Teleport({1, 0, 1}, {});
    rig->CyclePresets();
    Frames(3, 0.02);
    // Without a preset the frame of reference falls back to the manager's own transform, while the
    // camera stays null.
    EXPECT_EQ(rig->Transform(), rig->transform());
    EXPECT_EQ(rig->camera(), nullptr);
    EXPECT_EQ(Game::CameraPreset::Name(), Game::CameraPreset::NotSet);
}

TEST_F(CameraManagerTest, OverlappingKicksEachEndOnTheStartFieldOfView) {
    Engine::Preferences::SetInt(Game::CameraManager::PresetKey, 0);
    Game::CameraManager& rig = Rig();
    Engine::Camera* shoulderCamera = Shoulder(rig)->camera();
    const float start = shoulderCamera->fieldOfView();
    rig.FovShake(0.2f, 10);
    Frames(3, 0.02);
    const float first = shoulderCamera->fieldOfView();
    EXPECT_GT(first, start);
    // Only 0.06 s of the first kick's 0.2 s have passed, so the second starts from a raised field
    // of view. Taking that as its base would let the peak pass start + 10 and the end miss the
    // start.
    rig.FovShake(0.2f, 10);
    float peak = first;
    // Twelve frames are 0.24 s, long enough for the second kick to finish as well.
    for (int i = 0; i < 12; ++i) {
        Frames(1, 0.02);
        peak = std::max(peak, shoulderCamera->fieldOfView());
    }
    EXPECT_LE(peak, start + 10);
    EXPECT_GT(peak, start + 5);
    // The comparison is exact: the kicks put back the start value itself, so no remainder builds
    // up over many of them.
    EXPECT_EQ(shoulderCamera->fieldOfView(), start);
}

TEST_F(CameraManagerTest, TheShoulderShakeTurnsItsNodeAndLeavesItAtRest) {
    Engine::Preferences::SetInt(Game::CameraManager::PresetKey, 0);
    Game::CameraManager& rig = Rig();
    // The shake turns a node of its own inside the preset, so it does not disturb the position and
    // rotation that following sets.
    Engine::Transform* node = Shoulder(rig)->screenShake.Get()->transform();
    rig.DefaultScreenShake();
    // The first check falls 0.1 s into the shake, the second 0.6 s later, when it is over. The
    // node must then be exactly at identity, without a leftover tilt.
    Frames(5, 0.02);
    EXPECT_GT(Engine::Quaternion::Angle(node->localRotation(), Engine::Quaternion::identity()), 0.01f);
    Frames(30, 0.02);
    EXPECT_EQ(node->localRotation(), Engine::Quaternion::identity());
}

TEST_F(CameraManagerTest, TheShoulderRigFollowsOnlyATargetAtHeightZero) {
    Engine::Preferences::SetInt(Game::CameraManager::PresetKey, 0);
    Game::CameraManager& rig = Rig();
    Game::TP* shoulder = Shoulder(rig);
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    rig.target = Engine::Handle<Engine::GameObject>(target);
    target->transform()->SetPositionAndRotation({4, 0, 2}, Engine::Quaternion::Euler(0, 90, 0));
    Frames(1, 0.05);
    // The share of the way covered in a frame is 10 * 0.05 = 0.5, so from x = 0 towards 4 the rig
    // reaches 2. The rotation is not eased this way: it is within 0.1 degrees of the target's
    // after the same frame.
    EXPECT_NEAR(shoulder->transform()->position().x, 2, 1e-4f);  // half way at 10 per second
    EXPECT_LT(Engine::Quaternion::Angle(shoulder->transform()->rotation(), target->transform()->rotation()), 0.1f);
    const Vector3 before = shoulder->transform()->position();
    // The target moves in x as well as in height, so a rig that ignored only the height would
    // still move and fail the check.
    target->transform()->SetPosition({8, 0.5f, 2});
    Frames(3, 0.05);
    EXPECT_EQ(shoulder->transform()->position(), before);
}

TEST_F(CameraManagerTest, TheTopDownLookAheadAndBlendFollowTheStickAndLookAxes) {
    Game::CameraManager& rig = Rig();
    Game::TopDown* above = Above(rig);
    Game::CustomMatrix* matrix = above->matrix.Get();
    ASSERT_NE(matrix, nullptr);
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    rig.target = Engine::Handle<Engine::GameObject>(target);
    // The rig is put on the target first, so what the cases measure is the look-ahead alone.
    rig.Teleport({0, 0, 0}, {});
    struct Case {
        float moveX, lookX;
        float ahead;       // how far along the target's forward the rig heads
        float ratio;       // where the share of speed settles
        float blend;       // where the projection blend settles
    };
    // The target is never turned, so its forward is +z and the look-ahead can be read from z.
    const float far = Game::CameraRigSetup::TopDownLookAhead;
    // The stick and the look axis act differently. Half a stick halves the look-ahead but still
    // settles the speed share at 1, while half a look gives 0.5 for both. Only looking lowers the
    // blend, by 0.002 at full deflection: 0.05 - 0.002 * 0.5 = 0.049.
    for (const Case& c : {Case{1, 0, far, 1, 0.05f}, Case{0.5f, 0, far / 2, 1, 0.05f}, Case{0, 1, far, 1, 0.048f},
                          Case{0, 0.5f, far / 2, 0.5f, 0.049f}, Case{0, 0, 0, 0, 0.05f}}) {
        Axis(0).value = c.moveX;
        Axis(2).value = c.lookX;
        // Four seconds of frames let the smoothed values settle, so each case is independent of
        // the one before it.
        Frames(200, 0.02);
        EXPECT_NEAR(above->position.z, c.ahead, 1e-3f) << c.moveX << " " << c.lookX;
        EXPECT_NEAR(above->motionRatio, c.ratio, 1e-3f) << c.moveX << " " << c.lookX;
        EXPECT_NEAR(matrix->lerp, c.blend, 1e-4f) << c.moveX << " " << c.lookX;
        // At a speed share of 0 the rig no longer moves and need not have reached its point, so
        // its position is checked only while there is input.
        if (c.ratio > 0) {
            EXPECT_NEAR(above->transform()->position().z, c.ahead, 1e-2f);
        }
    }
    // With no input the rig slows down and stops short of its point.
    Axis(0).value = 1;
    // The rig is brought up to full speed first, so that the following frames show it slowing down
    // and not merely standing still.
    Frames(200, 0.02);
    Axis(0).value = 0;
    target->transform()->SetPosition({0, 0, -20});
    Frames(300, 0.02);
    // Six seconds would be ample to reach a target at -20 at full speed. Stopping before -19 shows
    // that the speed share ran out on the way.
    EXPECT_GT(above->transform()->position().z, -19.0f);
}

TEST_F(CameraManagerTest, LocalInputMovesAlongTheShoulderPresetsReference) {
    Engine::Preferences::SetInt(Game::CameraManager::PresetKey, 0);
    Game::CameraManager& rig = Rig();
    auto* input = Engine::GameObject::Create("Input")->AddComponent<Game::LocalInput>();
    // With a yaw of 90 degrees the rig's forward is the world's +x, so a stick pushed forward must
    // come out as movement (1, 0). Input taken without the rig's turn would give (0, 1).
    rig.Teleport({0, 0, 0}, Engine::Quaternion::Euler(0, 90, 0));  // the rig faces +x
    Axis(1).value = 1;  // stick forward
    const Match::Input sampled = input->PollInput(0).first;
    // Along +x, to within the rounding of the rig's turn.
    EXPECT_NEAR(static_cast<double>(sampled.movement.X.RawValue), static_cast<double>(Lockstep::FloatToFP(1).RawValue), 2);
    EXPECT_NEAR(static_cast<double>(sampled.movement.Y.RawValue), 0, 2);
}

TEST_F(CameraManagerTest, TheProjectionBlendsOrthographicIntoPerspectiveByItsClampedWeight) {
    Engine::Screen::SetSize(800, 400);
    auto* object = Engine::GameObject::Create("Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    auto* matrix = object->AddComponent<Game::CustomMatrix>();
    // At 800 by 400 the aspect is 2, so a half height of 10 gives a half width of 20. The
    // perspective matrix uses the same aspect and the same near and far planes.
    const Engine::Matrix4x4 ortho = Engine::Matrix4x4::Ortho(-20, 20, -10, 10, 0.3f, 100);
    const Engine::Matrix4x4 perspective = Engine::Matrix4x4::Perspective(60, 2, 0.3f, 100);
    struct Case {
        float lerp, weight;
    };
    // The last two rows lie outside the range: -3 counts as 0 and 7 as 1. Within it, 0.25 puts
    // each matrix element a quarter of the way from orthographic to perspective.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{0.25f, 0.25f}, Case{-3, 0}, Case{7, 1}}) {
        matrix->lerp = c.lerp;
        // The component writes the projection during a frame, so a changed weight or screen size
        // shows only after one has run.
        Engine::Runtime::RunFrame();
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col)
                EXPECT_NEAR(camera->projectionMatrix()(r, col), ortho(r, col) + (perspective(r, col) - ortho(r, col)) * c.weight,
                            1e-5f)
                    << c.lerp << " " << r << "," << col;
    }
    matrix->lerp = 0;
    Engine::Runtime::RunFrame();
    EXPECT_EQ(camera->projectionMatrix(), ortho);  // a view 20 units high
    Engine::Screen::SetSize(400, 400);  // the next frame takes the new aspect
    Engine::Runtime::RunFrame();
    // At 400 by 400 the aspect is 1: the half height stays 10 and the half width shrinks from 20
    // to 10.
    EXPECT_EQ(camera->projectionMatrix(), Engine::Matrix4x4::Ortho(-10, 10, -10, 10, 0.3f, 100));
    Engine::Screen::SetSize(1920, 1080);
}
