// The weapon's reticle on the manual clock: the magazine level, the reload fill (cleared when
// the reload completes), the hit flash, the arrows' lock and unlock (no unlock outside a
// match) and the part that follows a target on screen.

#include "game/flow/hud/MovingReticle.h"

#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "tests/game/flow/hud/HUDFixture.h"

namespace {

class MovingReticleTest : public HUDTests::HUDTest {
protected:
    void SetUp() override {
        HUDTest::SetUp();
        // The reticle is built on an object of its own, apart from the panel. The step after it
        // matters because the start puts parts in their first state, such as the hidden hit flash.
        reticle = Game::MovingReticle::Make(Engine::GameObject::Create("Reticle"));
        StepBy(0.02);  // it starts
    }
    Game::MovingReticle* reticle = nullptr;
};

TEST_F(MovingReticleTest, TheMagazineAndReloadFillsFollowAndACompletedReloadClears) {
    struct Case {
        float ammo, magazine, fill;
    };
    // The fill is ammo divided by magazine, for example 3 / 12 = 0.25, and it is read without a
    // step because SetAmmo applies it directly.
    for (const Case& c : {Case{12, 12, 1}, Case{3, 12, 0.25f}, Case{0, 12, 0}}) {
        reticle->SetAmmo(c.ammo, c.magazine);
        EXPECT_FLOAT_EQ(reticle->magazineImage.Get()->fillAmount(), c.fill);
    }
    Engine::UI::Image* reload = reticle->reloadImage.Get();
    reticle->Reload(1);
    Run(0.5);
    EXPECT_NEAR(reload->fillAmount(), 0.5f, 0.06f);
    // 1.1 s in all, just past the reload of 1 s. The fill must end at 0, not stay full, and the
    // tween pointer must be let go.
    Run(0.6);
    EXPECT_FLOAT_EQ(reload->fillAmount(), 0) << "a completed reload clears the fill";
    EXPECT_EQ(reticle->reloadTween, nullptr);
}

TEST_F(MovingReticleTest, TheHitFlashShowsThenShrinksAfterItsDelay) {
    Engine::GameObject* flash = reticle->hitEffect.Get();
    EXPECT_FALSE(flash->activeSelf()) << "hidden at start";
    reticle->ShowHitEffect();
    EXPECT_TRUE(flash->activeSelf());
    Run(0.05, 0.05);
    EXPECT_FLOAT_EQ(flash->transform()->localScale().x, 1) << "within the delay";
    Run(0.4);
    EXPECT_FLOAT_EQ(flash->transform()->localScale().x, 0);
}

TEST_F(MovingReticleTest, TheArrowsLockAndUnlockOnlyInAMatch) {
    auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
    // The unlock animation depends on this state, so the manager has to exist and be in GAMEPLAY
    // before the arrows are used.
    manager->gameState = Game::GAMESTATES::GAMEPLAY;
    Engine::RectLayout* arrows = reticle->lockArrows.Get();
    // The first arrow stands for the others when the colour is checked.
    const auto* arrow = arrows->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Image>();
    // The start scale and size are set by the call itself, which is why they are checked before
    // any frame runs.
    reticle->LaunchAnimLock(nullptr);
    EXPECT_TRUE(arrows->gameObject()->activeSelf());
    EXPECT_EQ(arrows->transform()->localScale(), reticle->startScaleLockAnim);
    EXPECT_EQ(arrows->sizeDelta(), reticle->startSizeDeltaLockAnim);
    Run(0.6);
    EXPECT_EQ(arrows->sizeDelta(), Engine::Vector2(100, 100));
    EXPECT_NEAR(arrows->transform()->localScale().x, 1, 1e-4);
    EXPECT_EQ(arrow->color(), reticle->colorLock);

    reticle->LaunchAnimDelock();
    Run(0.6);
    EXPECT_EQ(arrows->sizeDelta(), reticle->endSizeDeltaUnlockAnim);
    EXPECT_EQ(arrow->color(), Engine::Color::white());

    // Locked once more, so that the arrows are at 100 by 100 in the lock colour. Left unlocked,
    // they would look the same whether or not the next unlock was ignored.
    reticle->LaunchAnimLock(nullptr);
    Run(0.6);
    manager->gameState = Game::GAMESTATES::GAME_OVER;
    reticle->LaunchAnimDelock();
    Run(0.6);
    EXPECT_EQ(arrows->sizeDelta(), Engine::Vector2(100, 100)) << "outside GAMEPLAY the arrows stay";
    EXPECT_EQ(arrow->color(), reticle->colorLock);
}

TEST_F(MovingReticleTest, TheMovingPartFollowsItsTargetOnScreen) {
    Engine::GameObject* eye = Engine::GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    eye->transform()->SetPosition({0, 0, -10});
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    Engine::RectLayout* part = reticle->movingReticle.Get();
    reticle->SetTarget(target);
    // Two positions on opposite sides of the centre, with SetTarget called only once, show that
    // the part is placed anew every frame.
    for (const Engine::Vector3& at : {Engine::Vector3(2, 1, 0), Engine::Vector3(-3, -2, 0)}) {
        target->transform()->SetPosition(at);
        StepBy(0.02);
        const Engine::Vector3 s = camera->WorldToScreenPoint(at);
        EXPECT_TRUE(part->gameObject()->activeSelf());
        // The anchored position counts from the middle of the screen in x but from a third of its
        // height in y: on a screen 900 high, a point at y = 450 gives 150.
        EXPECT_FLOAT_EQ(part->anchoredPosition().x, s.x - Engine::Screen::width() * 0.5f);
        EXPECT_FLOAT_EQ(part->anchoredPosition().y, s.y - static_cast<float>(Engine::Screen::height()) / 3);
    }
    Engine::Object::Destroy(target);
    // The target is destroyed at the end of this frame, so only the second step runs with it gone
    // and can hide the part.
    StepBy(0.02);
    StepBy(0.02);
    EXPECT_FALSE(part->gameObject()->activeSelf()) << "a gone target hides the part";
    EXPECT_EQ(reticle->GetActorTarget(), nullptr);
}

}  // namespace
