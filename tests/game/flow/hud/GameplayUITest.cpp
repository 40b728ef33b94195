// The in-match panel's status side over the display's layout: the match reset, the clock's
// sizes and punches, the escape count, the money and its hint, the banners (a newer one
// replaces the running one at once), the health border, the cop display, the helicopter-left
// texts, the aiming controls and the kill line with a hostile name.

#include "game/flow/hud/GameplayUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/Main.h"
#include "game/flow/hud/AmelioratorButton.h"
#include "game/flow/hud/CopRevive.h"
#include "game/flow/hud/Lifebar.h"
#include "platform/engine/Animation.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "sim/systems/data/ExitData.h"
#include "tests/game/flow/hud/HUDFixture.h"

namespace {

using Engine::GameObject;

// Calls the match panel's methods one at a time and reads the result back from its widgets: texts,
// colours, active flags, tweens and clips. Results that take time, such as counted numbers, banner
// ends and closing panels, are read after Run has moved the time on. Tests that depend on an exit
// first call Level, which hands the fixture's own ExitData to a level manager by address, so later
// edits of that member reach the panel. Options, Main and the level are found through global
// state, which is why the order of setup and call matters.
class GameplayUITest : public HUDTests::HUDTest {
protected:
    void TearDown() override {
        // This flag is static and outlives the fixture, so a test that called Level would
        // otherwise leave the next one in an initialized game.
        Game::Main::IsInitialized = false;
        HUDTest::TearDown();
    }
    // A level whose first exit has these places and price.
    void Level(std::int32_t places, std::int32_t price) {
        // Level turns on the flag that TearDown clears; tests that never call it run with the game
        // not initialized.
        Game::Main::IsInitialized = true;
        exit.maxExitPlaces = places;
        exit.moneyNeeded = price;
        auto* level = GameObject::Create("Level")->AddComponent<Game::LevelManagerLockstep>();
        // The level keeps the address of the member, not a copy: changing exit after this call
        // changes what the level reports.
        level->exits = {&exit};
    }
    // The tweens running on the label's parent, stopped.
    static std::size_t StopParentTweens(const Game::GameplayUI::TextRef& label) {
        // Kill answers how many tweens it stopped, so one call both counts the punch and clears it
        // for the next row.
        return Tween::Tweens::Kill(label.Get()->gameObject()->transform()->parent());
    }

    Match::ExitData exit;
};

TEST_F(GameplayUITest, InitGameHUDResetsThePanelForAMatch) {
    // Must be on before the reset, because the hint coinToReach is expected to be active right
    // after it.
    Game::Options::Instance()->simulationCheats.goldEscape = true;
    // From here to the reset every call moves something away from its start value, so a field the
    // reset skipped would still show the old one: the heal number 3, the emergency colours, slot
    // 2, the open ammunition panel.
    panel->SwitchCopHUD();
    panel->HideGameHUD();
    panel->OpenPanelGameOverChopperLeft(Match::ACTOR_TYPE::INMATE);
    panel->panelCopRevive.Get()->gameObject()->SetActive(true);
    panel->helicopterImage.Get()->SetActive(true);
    panel->UpdateTimerInfosDisplayed(true);
    panel->timer.Get()->SetOutlineColor(panel->emergencyColor);
    panel->bgChopperIcon.Get()->SetColor(panel->emergencyColor);
    panel->healButton.Get()->SetNumberText(3);
    panel->shieldButton.Get()->gaugeAction.Get()->gameObject()->SetActive(true);
    panel->SetAmmo(5, 6, 7, 8);
    panel->SwitchWeaponVisual(2);
    // The flag and the offset are set by hand, which opens the panel at once without waiting for a
    // slide.
    panel->ammoPanelIsOpened = true;
    panel->ammoPanel.Get()->SetOffsetMin({panel->openAmmoPanelAnchors.x, 0});

    panel->InitGameHUD();
    for (const auto* shown : {&panel->topLeftInformations, &panel->topRightInformations, &panel->bottomLeftMoveStick,
                              &panel->bottomMiddleInventory, &panel->bottomRightActions, &panel->softCurrencyInfo,
                              &panel->textParent, &panel->coinToReach})
        EXPECT_TRUE(Active(shown->Get())) << shown->Get()->name();
    for (const auto* hidden : {&panel->prisonerStoppedInfo, &panel->victoryPanel, &panel->helicopterImage})
        EXPECT_FALSE(Active(hidden->Get())) << hidden->Get()->name();
    EXPECT_FALSE(Active(panel->panelCopRevive));
    EXPECT_FALSE(panel->GetTimerInfosDisplayed());
    EXPECT_EQ(panel->timer.Get()->outlineColor(), panel->neutralColor);
    EXPECT_EQ(panel->bgChopperIcon.Get()->color(), panel->neutralColor);
    EXPECT_EQ(panel->healButton.Get()->numberText.Get()->text(), "0");
    EXPECT_FALSE(Active(panel->shieldButton.Get()->gaugeAction));
    // The weapon side: stocks at 0, no highlight, the first slot selected, the ammunition
    // panel closed.
    for (const auto& stock : panel->ammunitions) EXPECT_EQ(stock.Get()->amount.Get()->text(), "0");
    EXPECT_EQ(panel->currentAmmunitionHighlight, Match::AMMUNITION_TYPES::NONE);
    for (std::size_t i = 0; i < panel->inventory.size(); ++i) EXPECT_EQ(Active(panel->inventory[i].outline.Get()), i == 0);
    EXPECT_FALSE(panel->ammoPanelIsOpened);
    EXPECT_EQ(panel->ammoPanel.Get()->offsetMin().x, panel->closeAmmoPanelAnchors.x);
    // The anchors hold both sides in one vector: x is the left offset as it stands, y the right
    // offset with its sign turned.
    EXPECT_EQ(panel->ammoPanel.Get()->offsetMax().x, -panel->closeAmmoPanelAnchors.y);
    // The money shows 0; the hint follows goldEscape.
    Run(0.5);
    EXPECT_EQ(panel->coinsText.Get()->text(), "0");
    // A second reset of the same panel with only the option changed shows that the hint is decided
    // anew at each reset.
    Game::Options::Instance()->simulationCheats.goldEscape = false;
    panel->InitGameHUD();
    EXPECT_FALSE(Active(panel->coinToReach.Get()));
}

TEST_F(GameplayUITest, TheClockGrowsInItsLastSecondsAndPunchesInTheLastTen) {
    Engine::UI::Text* clock = panel->timer.Get();
    // Starts hidden, so the rows at 75 and 61 prove that the icon is left alone and the row at 60
    // that it is turned on.
    panel->bgTimerIcon.Get()->gameObject()->SetActive(false);
    struct Row {
        int seconds;
        int font;
        bool punch;
        bool icon;
    };
    // The rows stand in pairs on each side of a limit, and the limit itself belongs to the later
    // stage: 31 keeps size 80 and 30 gets 100, 11 keeps 100 and 10 gets 120 with the punch. They
    // run downwards, as the clock does, on one panel.
    const Row rows[] = {{75, 80, false, false}, {61, 80, false, false}, {60, 80, false, true}, {31, 80, false, true},
                        {30, 100, false, true}, {11, 100, false, true}, {10, 120, true, true},  {0, 120, true, true}};
    for (const Row& row : rows) {
        panel->UpdateTimer(row.seconds, clock);
        EXPECT_EQ(clock->fontSize(), row.font) << row.seconds;
        EXPECT_EQ(clock->text(), std::to_string(row.seconds));
        // The count is 1 at 10 and again at 0 only because the tween of the row before was stopped
        // here.
        EXPECT_EQ(StopParentTweens(panel->timer), row.punch ? 1u : 0u) << row.seconds;
        EXPECT_EQ(Active(panel->bgTimerIcon), row.icon) << row.seconds;
    }
    // The last row left the text at 0, and a call with -1 must leave it there.
    panel->UpdateTimer(-1, clock);
    EXPECT_EQ(clock->text(), "0") << "a negative clock is ignored";
}

TEST_F(GameplayUITest, OneEscapePlaceLeftTurnsTheCountToTheEmergencyColour) {
    for (const std::int32_t places : {2, 0, 1}) {
        exit.maxExitPlaces = places;
        // The level is made once, in the first pass, so 2 has to come first; the passes for 0 and
        // 1 only edit the exit it points to.
        if (places == 2) Level(2, 0);
        panel->UpdateExitPlacesCount();
        // The count is shown with two digits, 2 as "02"; the fixed zero in front fits these
        // one-digit values only.
        EXPECT_EQ(panel->escapesLeft.Get()->text(), "0" + std::to_string(places));
        // Only exactly 1 is an emergency; 0 goes back to neutral, which is black for the outline
        // and white for the icon.
        const Engine::Color expected = places == 1 ? panel->emergencyColor : Engine::Color::black();
        EXPECT_EQ(panel->escapesLeft.Get()->outlineColor(), expected) << places;
        EXPECT_EQ(panel->bgEscapesIcon.Get()->color(), places == 1 ? panel->emergencyColor : Engine::Color::white()) << places;
    }
}

TEST_F(GameplayUITest, TheMoneyAtThePriceIsHighlightedAndBelowItShowsTheHintWithGoldEscape) {
    // The price of 50 is what the amounts below are measured against.
    Level(3, 50);
    struct Row {
        bool gold;
        int amount;
        bool highlight;
        bool hint;
    };
    // At 50 the price is reached, so the highlight is on and the hint off; at 49 it is the
    // reverse, but only with goldEscape. The rows share a panel, so the third also proves that the
    // hint shown by the second is taken down again.
    for (const Row& row : {Row{true, 50, true, false}, Row{true, 49, false, true}, Row{false, 49, false, false},
                           Row{false, 80, true, false}}) {
        Game::Options::Instance()->simulationCheats.goldEscape = row.gold;
        panel->UpdateInGameMoney(row.amount, true, false);
        // Half a second lets the number and the coin's punch finish before both are read.
        Run(0.5);
        EXPECT_EQ(panel->coinsText.Get()->text(), std::to_string(row.amount));
        EXPECT_EQ(panel->coinsText.Get()->color(), row.highlight ? panel->goldHighlightColor : panel->goldNeutralColor) << row.amount;
        EXPECT_EQ(Active(panel->coinToReach.Get()), row.hint) << row.amount << (row.gold ? " gold" : "");
        EXPECT_EQ(panel->coinImage.Get()->gameObject()->transform()->localScale(), Engine::Vector3::one()) << "the punch ends at 1";
    }
}

TEST_F(GameplayUITest, ANewerBannerReplacesTheRunningOneAtOnceAndTheFirstOnesHideNeverFires) {
    // This banner would end at 1.5 s; the second starts at 1 s and lasts until 4 s. Passing no
    // icon hides the icon widget.
    panel->DisplayBigInfo("Ammo low!", false, nullptr, 1.5f, panel->emergencyColor);
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(Active(panel->bigInfoIcon));
    Run(1);
    panel->DisplayBigInfo("Here! Go to the copter now!", true, panel->pilotIcon.Get(), 3, panel->inmateColor);
    EXPECT_EQ(BannerText(), "Here! Go to the copter now!");
    EXPECT_EQ(panel->bigInfoImage.Get()->color(), panel->inmateColor);
    EXPECT_TRUE(Active(panel->bigInfoIcon));
    EXPECT_EQ(panel->bigInfoIcon.Get()->sprite(), panel->pilotIcon.Get());
    Run(1);  // past the first banner's end
    EXPECT_TRUE(BannerShown());
    // That makes 3.1 s since the second banner began, just past its 3 s.
    Run(2.1);
    EXPECT_FALSE(BannerShown());
    // The handle is emptied when the banner ends, so none counts as running.
    EXPECT_TRUE(panel->bigInfoCoroutine.IsNone());
    EXPECT_EQ(banners, (std::vector<std::string>{"Ammo low!", "Here! Go to the copter now!"}));
}

TEST_F(GameplayUITest, OnlyThePanelsOwnLifeBarMovesTheScreenBorder) {
    // A straight line from 0 to 1, so the remap changes nothing and the border's alpha is simply
    // the lost share of life: 1 - 25/100 = 0.75.
    panel->hpRemap = Engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    panel->UpdateHP(panel->lifebar.Get(), 25, 100);
    EXPECT_NEAR(panel->screenBorder.Get()->alpha(), 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(panel->lifebar.Get()->currentValue, 0.25f);
    panel->UpdateHP(panel->shieldBar.Get(), 10, 100);
    // The shield at 10 of 100 would give 0.9 if it reached the border; 0.75 shows that the bar
    // passed in is compared with the panel's own.
    EXPECT_NEAR(panel->screenBorder.Get()->alpha(), 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(panel->shieldBar.Get()->currentValue, 0.1f);
    // currentValue is right at once, while the number on the bar is read after some time has run.
    Run(0.5);
    EXPECT_EQ(panel->shieldBar.Get()->text.Get()->text(), "10");
    panel->GameOverHUD();
    EXPECT_EQ(panel->screenBorder.Get()->alpha(), 0);
}

TEST_F(GameplayUITest, TheCopDisplayCountsStoppedPrisonersAndSizesTheFirePower) {
    // A number other than 0, so that the switch can be seen to clear it.
    panel->healButton.Get()->SetNumberText(2);
    panel->SwitchCopHUD();
    EXPECT_FALSE(Active(panel->softCurrencyInfo.Get()));
    EXPECT_TRUE(Active(panel->prisonerStoppedInfo.Get()));
    EXPECT_EQ(panel->healButton.Get()->numberText.Get()->text(), "0");
    auto* earned = panel->prisonerValueEarned.Get();
    auto* earnedClip = earned->gameObject()->GetComponent<Engine::Animation>();
    // The baseline for the play counts below: each one then belongs to a single update.
    EXPECT_EQ(earnedClip->plays().size(), 0u) << "nothing earned at the switch";
    panel->UpdateZudidunerStopped(3, 2);
    Run(0.3);
    EXPECT_EQ(panel->prisonerText.Get()->text(), "3");
    EXPECT_EQ(earned->text(), "+2");
    EXPECT_EQ(earnedClip->plays().size(), 1u);
    EXPECT_EQ(panel->fireCopPower.Get()->rectLayout()->sizeDelta(), Engine::Vector2(18, 18));
    panel->UpdateZudidunerStopped(4, 0);
    EXPECT_EQ(earned->text(), "+2") << "earned 0 leaves the +n alone";
    EXPECT_EQ(earnedClip->plays().size(), 1u);
}

TEST_F(GameplayUITest, TheHelicopterLeftTextsTheAimingControlsAndTheRevengePanel) {
    for (const auto type : {Match::ACTOR_TYPE::COP, Match::ACTOR_TYPE::INMATE}) {
        panel->OpenPanelGameOverChopperLeft(type);
        EXPECT_FALSE(Active(panel->textParent.Get()));
        EXPECT_TRUE(Active(panel->gameOverChopperLeftPanel.Get()));
        EXPECT_EQ(panel->gameOverChopperLeftInfo.Get()->text(), type == Match::ACTOR_TYPE::COP
                                                                    ? "The Helicopter went away, you couldn't stop inmates!"
                                                                    : "The Helicopter went away, you couldn't escape!");
    }
    // Both directions run on one panel: the look pad belongs to the first-person side, the look
    // area and the shoot button to the third-person side.
    for (const bool thirdPerson : {true, false}) {
        panel->SetControls(thirdPerson);
        EXPECT_EQ(Active(panel->lookPad.Get()), !thirdPerson);
        EXPECT_EQ(Active(panel->lookArea.Get()), thirdPerson);
        EXPECT_EQ(Active(panel->shootBtn.Get()), thirdPerson);
    }
    panel->ShowRevengePanel();
    EXPECT_TRUE(Active(panel->revengePanel.Get()));
    // The panel hides itself after its clip; reading the length from the clip keeps the wait right
    // if the clip is changed.
    Run(panel->revengePanel.Get()->GetComponent<Engine::Animation>()->clipLength() + 0.1);
    EXPECT_FALSE(Active(panel->revengePanel.Get()));
}

TEST_F(GameplayUITest, TheKillLineShowsAHostileNameAsTyped) {
    // The parent object is the whole line, and it is what KillText activates.
    GameObject* line = panel->killText.Get()->gameObject()->transform()->parent()->gameObject();
    // Besides a plain name, one that would close the colour and raise the size to 300, and one
    // that carries its own noparse pair.
    for (const std::string& name : {std::string("Rookie"), std::string("</color><size=300>BOSS"), std::string("<noparse>x</noparse>")}) {
        panel->KillText(name);
        EXPECT_TRUE(line->activeSelf());
        EXPECT_EQ(panel->killText.Get()->displayedText(), "YOU KILLED " + name) << name;
        const auto runs = panel->killText.Get()->runs();
        // One run for the fixed words and one for the name; tags taken as markup would split or
        // restyle them. It asserts because runs[1] is read next.
        ASSERT_EQ(runs.size(), 2u) << name;
        EXPECT_EQ(runs[1].text, name);
        EXPECT_EQ(runs[1].color, Engine::Color::red());
        EXPECT_EQ(runs[1].size, panel->killText.Get()->fontSize()) << "the name cannot resize the line";
    }
}

}  // namespace
