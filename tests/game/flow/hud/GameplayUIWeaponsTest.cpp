// The in-match panel's weapon side over the display's layout, on the manual clock: the slot
// pictures, the stocks' highlight, the ammunition panel's timer and slide, the magazine fill
// through a reload, the reticle's replacement and the slot buttons' input command.

#include <gtest/gtest.h>

#include "game/flow/hud/GameplayUI.h"
#include "game/flow/hud/MovingReticle.h"
#include "game/flow/input/LocalInput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "tests/game/flow/hud/HUDFixture.h"

namespace {

using Match::AMMUNITION_TYPES;

// Drives the weapon half of the panel directly and checks pictures, scales, offsets and fills once
// the clock has moved. Calls within a test build on each other: the panel keeps its current
// highlight, its open flag and its reticle between them, and several checks are about what a
// repeated or empty call leaves alone. Slot clicks end in the static LocalInput::UIInput, which is
// cleared after each test so that no command carries over.
class GameplayUIWeaponsTest : public HUDTests::HUDTest {
protected:
    void TearDown() override {
        Game::LocalInput::UIInput = 0;
        HUDTest::TearDown();
    }
    // The index is the ammunition type's: 1 for MEDIUM and 2 for HEAVY, as in ammoSprites.
    float StockScale(int i) const { return panel->ammunitions[static_cast<std::size_t>(i)].Get()->transform()->localScale().x; }
};

TEST_F(GameplayUIWeaponsTest, ASlotShowsItsWeaponAndAmmunitionPicturesOrNone) {
    auto* pistol = Engine::AssetObject::Create<Engine::Texture2D>(8, 8);
    const auto* heavy = panel->ammoSprites[2].Get();
    // A reference into the panel, so each case reads the slot's live state.
    Game::InventoryIcon& slot = panel->inventory[1];
    struct Case {
        const Engine::Texture2D* weapon;
        AMMUNITION_TYPES type;
        const Engine::Texture2D* weaponShown;
        const Engine::Texture2D* ammoShown;
    };
    // In order: each case starts from the one before it.
    for (const Case& c : {Case{pistol, AMMUNITION_TYPES::HEAVY, pistol, heavy},
                          Case{pistol, AMMUNITION_TYPES::NONE, pistol, heavy},  // NONE keeps the ammunition picture
                          Case{nullptr, AMMUNITION_TYPES::LIGHT, nullptr, nullptr}}) {
        // Without a weapon both pictures go, even though the last case names LIGHT; an image with
        // no picture is also disabled, not left blank.
        panel->SetInventorySlotState(1, c.weapon, c.type);
        EXPECT_EQ(slot.weaponIcon.Get()->sprite(), c.weaponShown);
        EXPECT_EQ(slot.weaponIcon.Get()->enabled(), c.weaponShown != nullptr);
        EXPECT_EQ(slot.munitionIcon.Get()->sprite(), c.ammoShown);
        EXPECT_EQ(slot.munitionIcon.Get()->enabled(), c.ammoShown != nullptr);
    }
    panel->SetInventoryText("12", "");
    EXPECT_EQ(panel->inventory[1].ammoText.Get()->text(), "12");
    panel->SwitchWeaponVisual(2);
    // Exactly one outline is on, that of the slot just chosen.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Active(panel->inventory[i].outline.Get()), i == 2);
}

TEST_F(GameplayUIWeaponsTest, TheHighlightGrowsOneStockAndNoneReturnsEveryStockToItsSize) {
    Run(0.1);  // the stocks start: each takes its type's picture
    EXPECT_EQ(panel->ammunitions[3].Get()->icon.Get()->sprite(), panel->ammoSprites[3].Get());
    panel->HighlightAmmunition(AMMUNITION_TYPES::HEAVY);
    Run(1);
    EXPECT_FLOAT_EQ(StockScale(2), 1.5f);
    EXPECT_FALSE(panel->updateHudRoutine.IsRunning()) << "the layout refresh ends with the sequence";
    // The row's layout followed: the stock after the grown one stands further right.
    const float before = panel->ammunitions[3].Get()->transform()->localPosition().x;

    // Keeping the sequence handle shows that the second call returns early: a restart would put a
    // new sequence here.
    const auto running = panel->seq;
    panel->HighlightAmmunition(AMMUNITION_TYPES::HEAVY);
    EXPECT_EQ(panel->seq, running) << "the type already shown starts nothing";

    panel->HighlightAmmunition(AMMUNITION_TYPES::MEDIUM);
    // The refresh had ended with the first sequence, so a change of type has to start it again for
    // the row to follow the scales.
    EXPECT_TRUE(panel->updateHudRoutine.IsRunning());
    Run(1);
    EXPECT_FLOAT_EQ(StockScale(1), 1.5f);
    // The stock highlighted before shrinks while the new one grows; two are never left large.
    EXPECT_FLOAT_EQ(StockScale(2), 1);
    panel->HighlightAmmunition(AMMUNITION_TYPES::NONE);
    Run(1);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(StockScale(i), 1) << i;
    EXPECT_LT(panel->ammunitions[3].Get()->transform()->localPosition().x, before);
}

TEST_F(GameplayUIWeaponsTest, APickUpWhileThePanelIsOpenRestartsItsTimerWithoutASecondSlide) {
    Engine::RectLayout* ammo = panel->ammoPanel.Get();
    // The panel stays open for 1 s after the latest pick-up; the fast slide fits well within the
    // 0.5 s waits below.
    panel->openTimeAmmoPanel = 1;
    panel->speedAmmoPanelAnimation = 4;
    // The actor view's pick-up: the timer restarted, the slide only when closed.
    const auto pickUp = [this] {
        // The timer is restarted on every pick-up, open or closed; the flag set at the end is what
        // makes the next one skip the slide.
        panel->ResetAmmoPanelTimer();
        if (!panel->ammoPanelIsOpened) {
            panel->StartMoveAmmoPanel(panel->closeAmmoPanelAnchors, panel->openAmmoPanelAnchors);
            panel->ammoPanelIsOpened = true;
        }
    };
    pickUp();
    Run(0.5);
    EXPECT_FLOAT_EQ(ammo->offsetMin().x, panel->openAmmoPanelAnchors.x) << "the slide lands on the open place";
    EXPECT_FLOAT_EQ(ammo->offsetMax().x, -panel->openAmmoPanelAnchors.y);
    Run(0.4);
    // Comes 0.9 s after the first, just before the panel would close.
    pickUp();
    Run(0.9);
    EXPECT_TRUE(panel->ammoPanelIsOpened) << "1.3 s after the first pick-up, 0.9 s after the second";
    EXPECT_FLOAT_EQ(ammo->offsetMin().x, panel->openAmmoPanelAnchors.x);
    // Now 1.5 s have passed since the second pick-up, more than the open time of 1 s.
    Run(0.6);
    EXPECT_FALSE(panel->ammoPanelIsOpened);
    // The flag falls first and the slide back follows, so the offsets are read only after another
    // wait.
    Run(0.5);
    EXPECT_FLOAT_EQ(ammo->offsetMin().x, panel->closeAmmoPanelAnchors.x);
    EXPECT_FLOAT_EQ(ammo->offsetMax().x, -panel->closeAmmoPanelAnchors.y);
}

TEST_F(GameplayUIWeaponsTest, TheMagazineFillIsRedWhileEmptyOrReloadingAndBlackWithCartridges) {
    Engine::UI::Image* fill = panel->ammoFill.Get();
    // An empty magazine of 10 with 30 in reserve: the two texts show 0 and 30, and the fill turns
    // red.
    panel->SetWeaponAmmo(false, 0, 10, 30, AMMUNITION_TYPES::MEDIUM);
    EXPECT_EQ(fill->color(), Engine::Color::red());
    EXPECT_EQ(panel->ammoText.Get()->text(), "0");
    EXPECT_EQ(panel->allAmmoText.Get()->text(), "30");
    EXPECT_EQ(panel->currentWeaponAmmoType.Get()->sprite(), panel->ammoSprites[1].Get());

    panel->Reload(1);
    // The shoot button is blocked and faded to half for as long as the reload runs.
    EXPECT_FALSE(panel->shootButtonHandler()->interactable);
    EXPECT_FLOAT_EQ(panel->shootButtonHandler()->fadeSection.Get()->alpha(), 0.5f);
    Run(0.5);
    EXPECT_EQ(fill->color(), Engine::Color::red());
    // Half of a 1 s reload; the tolerance covers the size of a frame step.
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.06f);
    Run(0.6);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    // The fill turns black when cartridges are reported: here 10 of 10.
    panel->SetWeaponAmmo(false, 10, 10, 20, AMMUNITION_TYPES::MEDIUM);
    EXPECT_EQ(fill->color(), Engine::Color::black());

    panel->SetWeaponAmmo(true, 0, 0, 0, AMMUNITION_TYPES::NONE);
    EXPECT_TRUE(Active(panel->unlimitedAmmoGO.Get()));
    EXPECT_FALSE(Active(panel->limitedAmmoGO.Get()));

    panel->Reload(2);
    Run(0.5);
    // Half a second into a 2 s reload the fill is near a quarter; cancelling sets it to 1 at once.
    panel->CancelReload();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    // More time shows that nothing still writes to the fill after the cancel.
    Run(0.5);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1) << "a cancelled reload's fill stops";
    EXPECT_TRUE(panel->shootButtonHandler()->interactable);
    EXPECT_FALSE(panel->shootButton()->lockImage.Get()->activeSelf());
}

TEST_F(GameplayUIWeaponsTest, UpdateReticlePlacesAFreshCopyAndSkipsWithoutATemplate) {
    Engine::GameObject* parent = panel->reticle.Get();
    Engine::GameObject* model = Engine::GameObject::CreateTemplate("RifleReticle");
    Game::MovingReticle::Make(model);
    // A size other than 1, so that the copy's scale of 1 proves it is set on placing and not taken
    // from the template.
    model->transform()->SetLocalScale({2, 2, 2});

    panel->UpdateReticle(parent, model, false);
    Game::MovingReticle* first = panel->movingReticle.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(first->transform()->localScale(), Engine::Vector3::one());
    EXPECT_FALSE(first->movingReticle.Get()->gameObject()->activeSelf());
    panel->SetWeaponAmmo(false, 3, 12, 0, AMMUNITION_TYPES::LIGHT);
    // 3 of 12 cartridges is 0.25, which shows that ammunition updates reach the reticle just
    // placed.
    EXPECT_FLOAT_EQ(first->magazineImage.Get()->fillAmount(), 0.25f);

    panel->UpdateReticle(parent, nullptr, false);
    EXPECT_EQ(panel->movingReticle.Get(), first) << "without a template the reticle stays";
    // Moves the old hitbox away, so a reticle reused by the next call would not be found at 0, 0.
    first->hitbox.Get()->SetAnchoredPosition({5, 5});
    panel->UpdateReticle(parent, model, true);
    Run(0.05);
    EXPECT_EQ(panel->movingReticle.Get()->hitbox.Get()->anchoredPosition(), Engine::Vector2(0, 0));
    // The old pointer is only compared from here on, never followed, since its object has been
    // replaced.
    EXPECT_NE(panel->movingReticle.Get(), first);
    EXPECT_EQ(panel->movingReticle.Get()->transform()->parent(), parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 1) << "the previous reticle is gone";
}

TEST_F(GameplayUIWeaponsTest, ASlotButtonSendsItsWeaponSwitchWithTheNextInput) {
    struct Case {
        int slot;
        int command;
    };
    // Slots 0 to 2 send slot + 2, so slot 1 gives 3; the numbers just outside, 3 and -1, send
    // nothing.
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{3, 0}, Case{-1, 0}}) {
        // Cleared in each pass: otherwise slot 3 would still read the 4 left by slot 2.
        Game::LocalInput::UIInput = 0;
        panel->SwitchWeapon(c.slot);
        EXPECT_EQ(Game::LocalInput::UIInput, c.command) << c.slot;
    }
}

}  // namespace
