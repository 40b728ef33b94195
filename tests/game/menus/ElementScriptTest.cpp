// Element scripts through the toolkit: a layout element whose script text names a class of
// the menus gets that class's static functions as its event handlers.

#include <gtest/gtest.h>

#include "framework/ui/screens/UIManager.h"
#include "game/progression/UserData.h"
#include "tests/game/menus/MenusFixture.h"

namespace MenusTests {

using Framework::UI::UIManager;

class ElementScriptTest : public MenusTest {};

TEST_F(ElementScriptTest, AScriptTextNamingAMissingClassIsLoggedAndTheElementHasNoBehaviour) {
    Register({MenuBox("Probe", {MenuLabel("CoinsNumber", "layout")}, "@UI_Probe_NoSuchElement")});
    auto window = UIManager::Instance()->OpenScreen("Probe", 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(LoggedWith("Could not find native class UI_Probe_NoSuchElement"), 1);
    EXPECT_EQ(TextOf(window, "CoinsNumber"), "layout");
}

TEST_F(ElementScriptTest, AnEventCallsTheClassFunctionOfItsNameAndOneTheClassLacksDoesNothing) {
    Game::UserData::SetCoins(1234);
    // The currencies bar has OnInit and no OnActivated, which the screen stack sends too.
    Register({MenuBox("Currencies", {MenuLabel("CoinsNumber", "layout")}, "@UI_MainMenu_Currencies_Root")});
    auto window = UIManager::Instance()->OpenScreen("Currencies", 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "CoinsNumber"), "1234");
    EXPECT_EQ(LoggedWith("UI_MainMenu_Currencies_Root"), 0) << "the missing OnActivated is no error";
}

TEST_F(ElementScriptTest, AnExceptionInsideAFunctionIsLoggedWithTheCallAndSkipsTheRemainingSteps) {
    Game::UserData::SetTrophies(7);
    Game::UserData::SetPseudo("Alice");
    // The player panel without "LevelText": its OnInit sets the trophies, then fails at the
    // league's text, so the nickname (its last step) is never shown.
    Register({MenuBox("MainMenu",
                      {MenuBox("PlayerInfosMenu", {MenuLabel("TrophyNumber", "t"), MenuLabel("Pseudo", "p")},
                               "@UI_MainMenu_MainMenu_Root_PlayerInfosMenu")})});
    auto window = UIManager::Instance()->OpenScreen("MainMenu", 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "TrophyNumber"), "7");
    EXPECT_EQ(TextOf(window, "Pseudo"), "p");
    EXPECT_EQ(LoggedWith("Calling UI_MainMenu_MainMenu_Root_PlayerInfosMenu.OnInit with 2 parameters: ("), 1);
    EXPECT_EQ(LoggedWith("No element LevelText"), 1);
}

}  // namespace MenusTests
