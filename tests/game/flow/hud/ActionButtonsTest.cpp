// The panel's action buttons on the manual clock: presses and releases of the named virtual
// button (a press on a button that is not interactable is ignored, its release still
// releases), the press scale; the shoot button's lock and reload fill; the pack gauge; the
// roll cooldown and lock.

#include <gtest/gtest.h>

#include "game/flow/hud/AmelioratorButton.h"
#include "game/flow/hud/ButtonHandler.h"
#include "game/flow/hud/RollButton.h"
#include "game/flow/hud/ShootButton.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VirtualInput.h"
#include "platform/engine/ui/PointerEvents.h"
#include "tests/game/flow/hud/HUDFixture.h"
#include "tests/game/flow/hud/PadsOff.h"

namespace {

using Engine::GameObject;
using Engine::UI::Image;

class ActionButtonsTest : public HUDTests::HUDTest {
protected:
    static Image* NewImage(const char* name) { return GameObject::Create(name)->AddComponent<Image>(); }
    Engine::UI::PointerEventData finger;
};

TEST_F(ActionButtonsTest, PressesReachTheVirtualButtonOnlyWhileInteractableAndReleasesAlways) {
    HUDTests::SwitchPadsOff(*panel);  // this button alone presses "Fire"
    GameObject* object = GameObject::Create("FireButton");
    auto* button = object->AddComponent<Game::ButtonHandler>();
    button->buttonName = "Fire";
    button->downFeedback = true;
    Engine::UI::PointerEvents::Down(object, finger);
    EXPECT_TRUE(Engine::VirtualInput::GetButton("Fire"));
    Run(0.25);
    EXPECT_NEAR(object->transform()->localScale().x, 1.3f, 1e-4);
    // Made not interactable while held: still pressed until the finger is lifted.
    button->interactable = false;
    EXPECT_TRUE(Engine::VirtualInput::GetButton("Fire"));
    Engine::UI::PointerEvents::Up(object, finger);
    EXPECT_FALSE(Engine::VirtualInput::GetButton("Fire"));
    EXPECT_FALSE(button->down);
    Run(0.25);
    EXPECT_NEAR(object->transform()->localScale().x, 1, 1e-4);
    Engine::UI::PointerEvents::Down(object, finger);
    EXPECT_FALSE(Engine::VirtualInput::GetButton("Fire")) << "a press on a button that is not interactable is ignored";
    // Switched off while held: released, and back to its rest scale and interactable.
    button->interactable = true;
    Engine::UI::PointerEvents::Down(object, finger);
    button->SetEnabled(false);
    EXPECT_FALSE(Engine::VirtualInput::GetButton("Fire"));
    EXPECT_EQ(object->transform()->localScale(), button->neutralScale);
}

TEST_F(ActionButtonsTest, TheShootButtonShowsTheReloadUntilItEndsOrIsCancelled) {
    auto* shoot = GameObject::Create("ShootButton")->AddComponent<Game::ShootButton>();
    GameObject* lock = GameObject::Create("Lock");
    Image* fill = NewImage("Fill");
    shoot->lockImage = Engine::MakeHandle(lock);
    shoot->fillReload = Engine::MakeHandle(fill);
    StepBy(0.05);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_FALSE(fill->gameObject()->activeSelf());
    shoot->CancelReload();  // no reload: nothing
    shoot->LaunchReload(1);
    EXPECT_TRUE(lock->activeSelf());
    Run(0.5);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.06f);
    shoot->CancelReload();
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_FALSE(fill->gameObject()->activeSelf());
    const float stopped = fill->fillAmount();
    Run(0.3);
    EXPECT_EQ(fill->fillAmount(), stopped);
    shoot->LaunchReload(1);
    Run(0.3);
    shoot->EndReload();
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_FALSE(fill->gameObject()->activeSelf());
}

TEST_F(ActionButtonsTest, ThePackGaugeFillsAlongASmoothStepThenHides) {
    Game::AmelioratorButton* heal = panel->healButton.Get();
    Image* gauge = heal->gaugeAction.Get();
    heal->HideHealDuration();  // hidden: nothing to stop
    heal->ShowActionDuration(1);
    EXPECT_TRUE(gauge->gameObject()->activeSelf());
    Run(0.25);
    const float quarter = gauge->fillAmount();
    // About a quarter of the time in: the smooth step is still slow there (0.16 at 0.25).
    EXPECT_GT(quarter, Engine::Mathf::SmoothStep(0, 1, 0.15f));
    EXPECT_LT(quarter, 0.25f);
    Run(0.9);
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
    heal->ShowActionDuration(2);
    Run(0.5);
    heal->HideHealDuration();
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
    const float left = gauge->fillAmount();
    Run(0.5);
    EXPECT_EQ(gauge->fillAmount(), left) << "the stopped gauge no longer fills";
}

TEST_F(ActionButtonsTest, AfterARollTheButtonIsLockedForItsCooldown) {
    auto* roll = GameObject::Create("RollButton")->AddComponent<Game::RollButton>();
    Image* lock = NewImage("Lock");
    Image* fill = NewImage("Fill");
    lock->gameObject()->SetActive(false);
    roll->lockImage = Engine::MakeHandle(lock);
    roll->fill = Engine::MakeHandle(fill);
    roll->SetRollCooldown(2);
    Run(2.5, 0.25);
    EXPECT_TRUE(roll->rollButtonAvailable());
    roll->InitLock();
    EXPECT_FALSE(roll->rollButtonAvailable());
    Run(1, 0.25);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.13f);
    EXPECT_FALSE(roll->rollButtonAvailable());
    Run(1.5, 0.25);
    EXPECT_TRUE(roll->rollButtonAvailable());
}

TEST_F(ActionButtonsTest, ThePanelsRollButtonHoldsRollAndLocksAfterARoll) {
    Game::RollButton* roll = panel->rollButton.Get();
    ASSERT_NE(roll, nullptr);
    EXPECT_TRUE(roll->rollButtonAvailable());
    GameObject* object = roll->gameObject();
    Engine::UI::PointerEvents::Down(object, finger);
    EXPECT_TRUE(Engine::VirtualInput::GetButton("Roll"));
    Engine::UI::PointerEvents::Up(object, finger);
    EXPECT_FALSE(Engine::VirtualInput::GetButton("Roll"));
    roll->InitLock();
    EXPECT_FALSE(roll->rollButtonAvailable());
    Run(roll->rollCooldown + 0.5, 0.25);
    EXPECT_TRUE(roll->rollButtonAvailable());
}

}  // namespace
