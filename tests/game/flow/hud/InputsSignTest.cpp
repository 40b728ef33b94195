// The aim sign: the look stick's deflection in the rig's frame sets the arrow's length and the
// renderer's "_Opacity"; a shoulder preset, or moving unarmed with a top-down one, shows no
// deflection; the renderer is rewritten only when the shown deflection changes, keeping its
// other values; the sign follows the main player, and without one nothing moves.

#include "game/flow/hud/InputsSign.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/flow/input/VirtualAxis.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/VirtualInput.h"
#include "tests/game/flow/hud/SignsFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Each test sets the stick, the rig's preset and the player, then steps the clock so that the sign
// updates, and reads the result from the renderer's property block and the local scale of the aim
// object. The sign is wired by hand to a renderer, an aim and an arrow.
class InputsSignTest : public HUDTests::SignsTest {
protected:
    void SetUp() override {
        SignsTest::SetUp();
        lookX = std::make_unique<Game::VirtualAxis>("Mouse X");
        lookY = std::make_unique<Game::VirtualAxis>("Mouse Y");
        // The axes are registered by reference but owned by this fixture, so TearDown resets the
        // input before they are destroyed.
        Engine::VirtualInput::RegisterVirtualAxis(*lookX);
        Engine::VirtualInput::RegisterVirtualAxis(*lookY);
        // The rig's frame turned a quarter about the vertical: the stick's length stays.
        GameObject* frame = GameObject::Create("CameraFrame");
        frame->transform()->SetEulerAngles({0, 90, 0});
        rig.reference = frame->transform();

        GameObject* object = GameObject::Create("Sign");
        // Away from the origin, so that a sign which wrongly moved without a player would be
        // noticed.
        object->transform()->SetPosition({5, 0, 5});
        renderer = object->AddComponent<Engine::MeshRenderer>();
        aim = GameObject::Create("Aim");
        arrow = GameObject::Create("Arrow");
        aim->transform()->SetParent(object->transform(), false);
        arrow->transform()->SetParent(aim->transform(), false);
        sign = object->AddComponent<Game::InputsSign>();
        sign->rend = Engine::MakeHandle(static_cast<Engine::Renderer*>(renderer));
        sign->aim = Engine::MakeHandle(aim);
        sign->arrow = Engine::MakeHandle(arrow);
    }
    void TearDown() override {
        Engine::VirtualInput::Reset();
        SignsTest::TearDown();
    }
    // Sets both axes, so nothing is left of an earlier deflection. The sign shows it only after
    // the next step.
    void Stick(float x, float y) {
        lookX->Update(x);
        lookY->Update(y);
    }
    float Opacity() const { return renderer->propertyBlock().GetFloat(Game::InputsSign::OpacityProperty); }
    float AimLength() const { return aim->transform()->localScale().z; }

    std::unique_ptr<Game::VirtualAxis> lookX, lookY;
    Engine::MeshRenderer* renderer = nullptr;
    GameObject* aim = nullptr;
    GameObject* arrow = nullptr;
    Game::InputsSign* sign = nullptr;
};

TEST_F(InputsSignTest, TheShownDeflectionSetsOpacityAndLengthByPresetWeaponAndMotion) {
    UseRig();
    UsePlayer();
    struct Row {
        const char* name;
        bool thirdPerson;
        bool armed;
        bool moving;
        float x, y;
        float opacity;
        float length;
    };
    // The length runs from 3 at rest to 8 at a deflection of 0.99: a deflection of 0.2 gives 3 + 5
    // * 0.2 / 0.99, about 4.01.
    const float fifth = 3 + 5 * 0.2f / 0.99f;
    // Opacity is 0 at rest, 0.1 up to a fifth and 0.75 at full deflection. The stick at (1.5, 1.5)
    // is about 2.12 long and is cut to 1; the length still stops at 8, where 1 / 0.99 would give
    // about 8.05.
    const Row rows[] = {
        {"full deflection", false, true, false, 0.99f, 0, 0.75f, 8},
        {"beyond full, clamped to a length of 1", false, true, true, 1.5f, 1.5f, 0.75f, 8},
        {"a fifth", false, true, false, 0, 0.2f, 0.1f, fifth},
        {"below a fifth", false, true, false, 0.1f, 0, 0.1f, 3 + 5 * 0.1f / 0.99f},
        {"at rest", false, true, false, 0, 0, 0, 3},
        {"shoulder preset, full deflection", true, true, false, 0.99f, 0, 0, 3},
        {"shoulder preset, a fifth", true, false, true, 0.2f, 0, 0, 3},
        {"unarmed and moving", false, false, true, 0.99f, 0, 0, 3},
        {"unarmed at rest", false, false, false, 0.2f, 0, 0.1f, fifth},
        {"armed and moving", false, true, true, 0.2f, 0, 0.1f, fifth},
    };
    for (const Row& row : rows) {
        rig.thirdPerson = row.thirdPerson;
        player->armed = row.armed;
        // A small motion is enough to count as moving, and it matters only for an unarmed player.
        player->moving = row.moving ? Vector3{0, 0, 0.1f} : Vector3::zero();
        Stick(row.x, row.y);
        Step(0.1);
        EXPECT_NEAR(Opacity(), row.opacity, 1e-4) << row.name;
        EXPECT_NEAR(AimLength(), row.length, 1e-4) << row.name;
        // The arrow is hidden exactly in the rows that show no deflection, even when the stick
        // itself is pushed.
        EXPECT_EQ(arrow->activeSelf(), row.opacity != 0) << row.name;
    }
}

TEST_F(InputsSignTest, TheRendererIsRewrittenOnlyWhenTheShownDeflectionChangesAndKeepsItsOtherValues) {
    UseRig();
    UsePlayer();
    rig.thirdPerson = false;
    Engine::MaterialPropertyBlock tint;
    tint.SetColor("_Tint", Engine::Color::red());
    renderer->SetPropertyBlock(&tint);
    // Counted after the tint is set, so that this write is not taken for one of the sign's.
    const int before = renderer->propertyBlockChanges();

    Stick(0.5f, 0);
    // Three frames with the stick held still must give a single write, and that write must keep
    // the tint.
    Steps(3, 0.1);
    EXPECT_EQ(renderer->propertyBlockChanges(), before + 1);
    EXPECT_EQ(renderer->propertyBlock().GetColor("_Tint"), Engine::Color::red());
    Stick(0, 0.7f);
    Steps(2, 0.1);
    EXPECT_EQ(renderer->propertyBlockChanges(), before + 2);
    // The preset change drops the shown deflection from 0.7 to 0, which is the third write. Moving
    // the stick to 0.9 afterwards leaves the shown value at 0 and adds none.
    rig.thirdPerson = true;
    Step(0.1);
    Stick(0.9f, 0);
    Step(0.1);
    EXPECT_EQ(renderer->propertyBlockChanges(), before + 3) << "a shoulder preset shows 0 whatever the stick";
    EXPECT_EQ(Opacity(), 0);
}

TEST_F(InputsSignTest, TheSignFollowsTheMainPlayerAndStaysWhereItIsWithoutOne) {
    UseRig();
    rig.thirdPerson = false;
    // Full deflection, so the untouched scale and the missing property block come from the lack of
    // a player and not from a stick at rest.
    Stick(1, 0);
    Steps(2, 0.1);
    EXPECT_EQ(sign->transform()->position(), (Vector3{5, 0, 5}));
    EXPECT_EQ(aim->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(renderer->HasPropertyBlock());

    UsePlayer()->transform()->SetPosition({-3, 0, 2});
    player->transform()->SetEulerAngles({0, 90, 0});
    Step(0.1);
    EXPECT_EQ(sign->transform()->position(), (Vector3{-3, 0, 2}));
    // Compares the forward directions, with a small tolerance for rounding in the rotation.
    EXPECT_NEAR(Vector3::Distance(sign->transform()->forward(), player->transform()->forward()), 0, 1e-5);
    // The stick is still at 1 from before the player came, so the first step with a player already
    // shows the full length.
    EXPECT_NEAR(AimLength(), 8, 1e-4);
}

}  // namespace
