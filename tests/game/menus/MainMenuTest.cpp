// The main menu through the layout file the game ships ("UI/MainMenu", as GameWindowFiles
// writes it): its script texts name the menus' classes, and the panels show the profile.

#include <gtest/gtest.h>

#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "game/flow/GameWindowFiles.h"
#include "game/common/Options.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"
#include "tests/game/menus/MenusFixture.h"

namespace MenusTests {

using Framework::UI::UIManager;

// Opens the shipped main menu and compares its script-driven panels with the profile and options
// behind them. Each test changes the shared data first and opens the window afterwards, because
// the scripts read the data as the window opens; a changed value is therefore shown by opening the
// window again. Elements are then looked up by id and cast to their widget type where a bar's or
// field's own values are needed.
class MainMenuTest : public MenusTest {
protected:
    // The layouts can be registered only after the base SetUp has created the window manager.
    void SetUp() override {
        MenusTest::SetUp();
        RegisterShippedWindows();
    }
    // Gives null for a null window as well as for an unknown id, so one check by the caller covers
    // both.
    std::shared_ptr<QRWElement> Element(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        return window ? window->FindChild(id, true) : nullptr;
    }
};

TEST_F(MainMenuTest, EveryScriptTextOfTheShippedMenuWindowsNamesARegisteredClass) {
    for (const char* window : {"MainMenu", "Currencies", "SettingsMenu", "Transition"}) {
        EXPECT_NE(UIManager::Instance()->OpenScreen(window, 0), nullptr) << window;
    }
    // Checked after the loop, so one count covers the scripts of the four windows. A missing class
    // does not stop a window from opening, so the log is where it shows.
    EXPECT_EQ(LoggedWith("Could not find native class"), 0);
}

TEST_F(MainMenuTest, TheTokenBarIsGreenFromAFullRatioAndPinkBelowIt) {
    Game::CharacterData* characters = Game::CharacterData::Instance();
    ASSERT_NE(characters, nullptr);
    const std::string key = Game::UserData::SelectedCharacter().value_or("");
    ASSERT_FALSE(characters->tokensCostByLevel.empty());
    // CharacterData is a shared instance, so the whole cost list is copied here and put back at
    // the end for the tests that follow.
    const std::vector<std::int32_t> costs = characters->tokensCostByLevel;
    // The cost at the character's present level is what the bar divides by. At 100 the ratios are
    // easy to read: 99 tokens give 0.99.
    characters->tokensCostByLevel[static_cast<std::size_t>(characters->GetCharacterLevel(key))] = 100;
    struct Case {
        std::int32_t tokens;
        const char* colour;
        const char* text;
    };
    // AddCharacterTokens takes a difference, not a total, so the count held is tracked. From 0 the
    // passes add 100 and then -1 to reach 100 and 99.
    std::int32_t held = characters->GetCharacterTokens(key);
    // The two counts lie on either side of the limit: a ratio of exactly 1 is already green, and
    // one token fewer is pink.
    for (const Case& c : {Case{100, "27CA2D", "100/100"}, Case{99, "FF00D0", "99/100"}}) {
        characters->AddCharacterTokens(key, c.tokens - held);
        held = c.tokens;
        auto window = UIManager::Instance()->OpenScreen("MainMenu", 0);
        ASSERT_NE(window, nullptr);
        auto* bar = dynamic_cast<QRWProgressBar*>(Element(window, "ProgressBarTokens").get());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->ProgressionColor.value_or(""), c.colour) << c.tokens;
        EXPECT_FLOAT_EQ(bar->Value(), static_cast<float>(c.tokens) / 100) << c.tokens;
        EXPECT_EQ(TextOf(window, "TokensText"), c.text);
    }
    characters->tokensCostByLevel = costs;
}

TEST_F(MainMenuTest, InProductionTheOfflineToggleIsHiddenButHoldsTheSwitchText) {
    // Set before the window opens, since the label takes its text at that moment.
    Game::Options::Instance()->useOfflineFlow = true;
    auto window = UIManager::Instance()->OpenScreen("MainMenu", 0);
    ASSERT_NE(window, nullptr);
    auto toggle = Element(window, "BattleText");
    // The lookup finds hidden elements too, so a null here means that the layout lacks the
    // element, not that it is invisible.
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->Visible());
    EXPECT_EQ(TextOf(window, "BattleText"), "offline");
}

// Disabled: the field's functions called by name leave the profile unchanged here; the
// cause (the call's route or the field's text) is not found yet.
TEST_F(MainMenuTest, TheNicknameIsStoredAsTypedOnSubmitAndOnLosingTheFocus) {
    for (const char* event : {"OnEditTextValidated", "OnEditTextUnselected"}) {
        // Resets the name for each event. Otherwise the name stored by the first pass would
        // satisfy the check of the second.
        Game::UserData::SetPseudo("before");
        auto window = UIManager::Instance()->OpenScreen("MainMenu", 0);
        ASSERT_NE(window, nullptr);
        auto field = Element(window, "Pseudo");
        ASSERT_NE(field, nullptr);
        auto* edit = dynamic_cast<Framework::QuorWin::QRWEditText*>(field.get());
        ASSERT_NE(edit, nullptr);
        edit->SetText(std::string("Bob the 2nd"));
        // As the field calls them: with itself as the only argument.
        field->CallFunction(event, std::span<const Framework::Any>());
        EXPECT_EQ(Game::UserData::Pseudo().value_or(""), "Bob the 2nd") << event;
    }
}

}  // namespace MenusTests
