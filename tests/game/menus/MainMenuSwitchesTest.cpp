// The main menu and the settings through the layout files the game ships, clicked as the
// toolkit clicks them: the switches to the characters menu with the transition, the
// trophy-road reward panels, the play button in and out of the menu state, the transition's
// fades, the initialisation screen and the quality buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "platform/engine/Application.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "game/flow/GameManager.h"
#include "game/flow/Main.h"
#include "game/progression/ChestManager.h"
#include "game/progression/UserData.h"
#include "tests/game/flow/hud/TestTimers.h"
#include "tests/game/menus/MenusFixture.h"

namespace MenusTests {

using Framework::UI::UIManager;
using Game::GAMESTATES;

// Clicks elements of the shipped front-end windows and checks which screens, pictures, game states
// and tracking events follow. SetUp registers the layouts and timers first. A test then puts the
// profile, game state or quality level in place and opens a window through UIManager, because the
// elements' scripts fill the panels as the window opens. Click delivers the event, and Frames or
// PumpUntil move the clock where a result is delayed. UIManager, UserData and TrackingManager are
// shared instances, so the loops over cases set again what the previous pass changed.
// SettingsMenuTest extends the fixture with a quality manager.
class MainMenuSwitchesTest : public MenusTest {
protected:
    // The base SetUp has to run first, since it creates the window manager that
    // RegisterShippedWindows registers with. The tracking list is emptied last, so events recorded
    // during the preparation are not counted by a test.
    void SetUp() override {
        MenusTest::SetUp();
        RegisterShippedWindows();
        timers = HUDTests::RegisterTestTimers();
        Framework::TrackingManager::Instance()->Clear();
    }

    // A null window gives a null element instead of a crash, so callers check one result for both
    // a failed opening and an unknown id.
    std::shared_ptr<QRWElement> Element(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        return window ? window->FindChild(id, true) : nullptr;
    }
    // A click as the toolkit's dispatcher delivers it.
    void Click(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        // A failed ASSERT leaves only this helper, not the calling test, so a missing element is
        // reported by its id and the caller's later checks still run.
        std::shared_ptr<QRWElement> element = Element(window, id);
        ASSERT_NE(element, nullptr) << id;
        element->OnClick();
    }
    // Counts from the last Clear of the tracking manager, so a test that loops over cases has to
    // clear before each pass.
    static int EventsNamed(const std::string& name) {
        const auto& events = Framework::TrackingManager::Instance()->Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.Name == name; }));
    }
    static std::string TopOfTheFrontEnd() { return UIManager::Instance()->GetTopScreenName(0).value_or("<none>"); }

    // Set by SetUp and not owned here. A test may change a duration through it, but must do so
    // before the step that uses the duration starts.
    Game::TimersDataAsset* timers = nullptr;
};

// --- The switches to the characters menu ---------------------------------------------------------

TEST_F(MainMenuSwitchesTest, TheHeroPanelAndTheCharactersButtonShowTheCharactersMenuAfterTheSafeSwitchTime) {
    // Both elements lead to the same switch; the hero panel also reports one MenuOpenHeroSelection
    // event, while the button reports none.
    const struct {
        const char* element;
        int heroSelectionEvents;
    } cases[] = {{"HeroMenu", 1}, {"CharactersButton", 0}};
    // The frame counts below rest on this value: 1 s is four frames of 0.25 s. With another switch
    // time they would test the wrong moment.
    ASSERT_FLOAT_EQ(timers->safeSwitchTime(), 1.0f);
    for (const auto& c : cases) {
        // Without this the event of the "HeroMenu" pass would still be listed when
        // "CharactersButton" expects zero.
        Framework::TrackingManager::Instance()->Clear();
        auto menu = UIManager::Instance()->OpenScreen("MainMenu", 0);
        ASSERT_NE(menu, nullptr);
        Click(menu, c.element);
        EXPECT_TRUE(UIManager::Instance()->IsOpened("Transition")) << c.element;
        EXPECT_EQ(EventsNamed("MenuOpenHeroSelection"), c.heroSelectionEvents) << c.element;

        Frames(3);  // 0.75 s: the transition still covers the main menu
        EXPECT_EQ(TopOfTheFrontEnd(), "Transition") << c.element;
        EXPECT_TRUE(UIManager::Instance()->IsOpened("MainMenu")) << c.element;
        EXPECT_FALSE(UIManager::Instance()->IsOpened("CharactersMenu")) << c.element;

        // Allows at most two more frames, up to 1.25 s after the click, so the switch may land on
        // the fourth frame or one later through rounding or call order.
        EXPECT_TRUE(PumpUntil([] { return UIManager::Instance()->IsOpened("CharactersMenu"); }, 2 * FrameSeconds))
            << c.element;
        EXPECT_EQ(TopOfTheFrontEnd(), "CharactersMenu") << c.element;
        EXPECT_FALSE(UIManager::Instance()->IsOpened("MainMenu")) << c.element;
        EXPECT_FALSE(UIManager::Instance()->IsOpened("Transition")) << c.element;
        // Two more seconds pass after the switch, so an event sent late or a second time would
        // change the count.
        Frames(8);
        EXPECT_EQ(EventsNamed("MenuOpenHeroSelection"), c.heroSelectionEvents) << c.element;
    }
}

// --- The trophy-road reward panels ----------------------------------------------------------------

// What an image shows: the packaged picture it was given by path, else its texture's name.
std::string PictureOf(const std::shared_ptr<QRWElement>& element) {
    // The cast gives null both for a null element and for one of another kind, so either case
    // answers "<no image>" and the comparison fails without a crash.
    auto* image = dynamic_cast<QRWImage*>(element.get());
    if (!image) return "<no image>";
    // The path is tried first: an image given by path is named by it even if it also holds a
    // texture.
    if (!image->Uri().empty()) return image->Uri();
    return image->Texture() ? image->Texture()->name() : std::string("<nothing>");
}

// The waiting panel shows the lowest reached reward not yet claimed, the next panel the first
// threshold above the best count. With 70 trophies and claim 0, sections 10, 30 and 60 are
// reached, so the coins at 30 wait and the big chest at 100 comes next. A threshold counts as
// reached when equalled: at 10 trophies the next reward is already the coins.
TEST_F(MainMenuSwitchesTest, TheRewardPanelsShowTheWaitingRewardAndTheNextOne) {
    // The chests on sale, as the first scene lists them.
    auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<Game::ChestManager>();
    for (const char* path : {"Chests/RegularChest", "Chests/BigChest", "Chests/LegendaryChest"}) ASSERT_TRUE(chests->AddChest(path));
    // The shipped road: 10 trophies a regular chest, 30 coins, 60 the British boxer, 100 a big chest.
    const std::string regularBot = "UI/Textures/Chests/RegularBot", bigBot = "UI/Textures/Chests/BigBot";
    // Stands in the waiting column for an invisible panel, so one comparison covers both the
    // visibility and the picture.
    const std::string hidden = "<hidden>";
    const struct {
        const char* name;
        std::int32_t maxTrophies;
        std::vector<std::int32_t> claimed;
        std::string waiting;       // the reward of "RewardTrophyRoad", or hidden
        bool waitingChestTop;      // "TopChestIcon" shown
        std::string next;          // the reward of the next-reward panel
        bool nextChestTop;         // "NextTopChestIcon" shown
    } cases[] = {
        {"a road not started", 0, {}, hidden, false, regularBot, true},
        {"below the first threshold", 9, {}, hidden, false, regularBot, true},
        {"every reached reward claimed", 70, {0, 1, 2}, hidden, false, bigBot, true},
        {"the first reached reward claimed at its threshold", 10, {0}, hidden, false, "UI/Textures/ChestCoins.png", false},
        {"a reached section unclaimed", 70, {0}, "UI/Textures/ChestCoins.png", false, bigBot, true},
        {"a reached character unclaimed", 70, {0, 1}, "UI/Textures/Icons/BritishBoxer", false, bigBot, true},
        {"a reached chest unclaimed", 40, {}, regularBot, true, "UI/Textures/Icons/BritishBoxer", false},
    };
    for (const auto& c : cases) {
        Game::UserData::SetMaxTrophies(c.maxTrophies);
        // Claims are kept in the profile between passes. The case that claims 0, 1 and 2 would
        // otherwise leave nothing waiting in the cases after it.
        Game::UserData::TrophyRoadRewardUnlocked()->Clear();
        for (std::int32_t id : c.claimed) Game::UserData::TrophyRoadRewardUnlocked()->Set(id, true);
        auto menu = UIManager::Instance()->OpenScreen("MainMenu", 0);
        ASSERT_NE(menu, nullptr);
        auto waiting = Element(menu, "RewardTrophyRoad");
        ASSERT_NE(waiting, nullptr);
        EXPECT_EQ(waiting->Visible() ? PictureOf(Element(menu, "RewardIcon")) : hidden, c.waiting) << c.name;
        // The chest's top is compared only on a visible panel; a hidden panel's inner icons are
        // left out of the check.
        if (waiting->Visible()) {
            EXPECT_EQ(Element(menu, "TopChestIcon")->Visible(), c.waitingChestTop) << c.name;
        }
        EXPECT_EQ(PictureOf(Element(menu, "NextRewardIcon")), c.next) << c.name;
        EXPECT_EQ(Element(menu, "NextTopChestIcon")->Visible(), c.nextChestTop) << c.name;
    }
    // An exception inside a script function is logged with this prefix instead of reaching the
    // test, so a count of zero shows that no step of the panel or its children failed in these
    // cases.
    EXPECT_EQ(LoggedWith("Calling UI_MainMenu_MainMenu_Root_PlayerInfosMenu"), 0);
}

// --- Play --------------------------------------------------------------------------------------------

TEST_F(MainMenuSwitchesTest, PlayStartsMatchmakingAndClosesTheScreensOnlyInTheMenu) {
    // MENU is the one state from which the click moves on. In the other four the state stays as it
    // was and the menu remains open.
    const struct {
        GAMESTATES state;
        GAMESTATES after;
        bool menuOpen;
    } cases[] = {
        {GAMESTATES::START, GAMESTATES::START, true},
        {GAMESTATES::MATCHMAKING, GAMESTATES::MATCHMAKING, true},
        {GAMESTATES::GAMEPLAY, GAMESTATES::GAMEPLAY, true},
        {GAMESTATES::GAME_OVER, GAMESTATES::GAME_OVER, true},
        {GAMESTATES::MENU, GAMESTATES::MATCHMAKING, false},
    };
    for (const auto& c : cases) {
        // Writes the field directly, so each pass starts in its state without running a change of
        // state, whatever the previous pass left.
        manager->gameState = c.state;
        auto menu = UIManager::Instance()->OpenScreen("MainMenu", 0);
        ASSERT_NE(menu, nullptr);
        Click(menu, "PlayButton");
        EXPECT_EQ(Game::GameManager::GameState(), c.after) << Game::ToString(c.state);
        EXPECT_EQ(UIManager::Instance()->IsOpened("MainMenu"), c.menuOpen) << Game::ToString(c.state);
    }
}

// --- The transition ----------------------------------------------------------------------------------

TEST_F(MainMenuSwitchesTest, TheTransitionFadesOutBlinkingAndHidesOnceFaded) {
    // At 0.75 s the fade takes three frames, so each frame ends exactly on a third of the flash
    // ease, where the opacity is 0, 1 and 0 again. It is set before the fade-out starts.
    timers->fadeOutTime = 3 * FrameSeconds;
    UIManager::Instance()->AddScreen("Transition", 0);
    UIManager::Instance()->ShowScreen("Transition", true);
    auto transition = UIManager::Instance()->Get("Transition");
    ASSERT_NE(transition, nullptr);
    auto image = Element(transition, "TransitionImage");
    auto root = Element(transition, "Root");
    ASSERT_NE(image, nullptr);
    ASSERT_NE(root, nullptr);
    Frames(2);  // the fade-in's time
    EXPECT_FLOAT_EQ(image->Opacity(), 1);

    // Runs the function of the element's script by its name, the same route an event takes, with
    // no extra arguments.
    root->CallFunction("FadeOutTransition", std::span<const Framework::Any>());
    // The flash ease: out in the first third, back in the second, out again in the last.
    std::vector<float> opacities;
    for (int i = 0; i < 3; ++i) {
        // Checked before each frame: the screen must still be visible while the fade runs,
        // including at the start of its last third.
        EXPECT_TRUE(transition->Visible()) << i;
        Frame();
        opacities.push_back(image->Opacity());
    }
    ASSERT_EQ(opacities.size(), 3u);
    EXPECT_NEAR(opacities[0], 0, 1e-4);
    EXPECT_NEAR(opacities[1], 1, 1e-4);
    EXPECT_NEAR(opacities[2], 0, 1e-4);
    // Zero opacity and hiding are separate steps, so one further frame is allowed for the hiding.
    EXPECT_TRUE(PumpUntil([&] { return !transition->Visible(); }, FrameSeconds));
    EXPECT_TRUE(UIManager::Instance()->IsOpened("Transition")) << "hidden, not closed";
}

// --- The initialisation screen ------------------------------------------------------------------------

TEST_F(MainMenuSwitchesTest, TheInitializationScreensBackgroundHasItsScriptAndAClickOnItDoesNothing) {
    auto screen = UIManager::Instance()->OpenScreen("InitializationScreen", 0);
    ASSERT_NE(screen, nullptr);
    auto background = Element(screen, "BG");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->Script(), nullptr);
    EXPECT_EQ(background->Script()->ToString(), "Game.UI_Main_InitializationScreen_Root_BG");
    // An event whose function the class lacks is silent too. This check makes sure the quiet click
    // below reaches a handler that does nothing, not a missing one.
    EXPECT_TRUE(background->Script()->IsMethodDefined("OnClick"));
    EXPECT_EQ(LoggedWith("Could not find native class"), 0);
    Click(screen, "BG");
    EXPECT_EQ(TopOfTheFrontEnd(), "InitializationScreen");
    EXPECT_TRUE(screen->Visible());
    // A handler that threw would be logged under its class name.
    EXPECT_EQ(LoggedWith("UI_Main_InitializationScreen_Root_BG"), 0);
    // The list was emptied in SetUp, so this covers the opening of the screen as well as the
    // click.
    EXPECT_TRUE(Framework::TrackingManager::Instance()->Events().empty());
}

// --- The settings --------------------------------------------------------------------------------------

class SettingsMenuTest : public MainMenuSwitchesTest {
protected:
    void SetUp() override {
        MainMenuSwitchesTest::SetUp();
        // The flag is static and outlives a test, so it is reset before the component is created;
        // a value left by an earlier manager would carry over into this one.
        Framework::Diagnostics::QualitySettingsManager::isInitialized = false;
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
        quality = Engine::GameObject::Create("Quality")->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
    }
    // Resets the flag again, so the next test does not start with the mark of a manager that
    // belonged to this scene.
    void TearDown() override {
        Framework::Diagnostics::QualitySettingsManager::isInitialized = false;
        MainMenuSwitchesTest::TearDown();
    }

    // Pairs a button's id in the layout with the quality index its click applies.
    struct Button {
        const char* id;
        std::int32_t level;
    };
    static constexpr Button Buttons[] = {{"HighButton", 2}, {"MediumButton", 1}, {"LowButton", 0}};
    // The picture that marks the level in force; a button of another level must show a different
    // one.
    static constexpr const char* CurrentChoice = "UI/Textures/SquareBlue2.psd";

    // The component belongs to its scene object; this is a plain pointer, renewed by each SetUp.
    Framework::Diagnostics::QualitySettingsManager* quality = nullptr;
};

// Three levels by three buttons give nine checks. The level is applied before the window opens,
// since the buttons take their pictures then.
TEST_F(SettingsMenuTest, OnlyTheCurrentLevelsButtonShowsTheCurrentChoiceImage) {
    for (const Button& current : Buttons) {
        quality->ApplyQuality(current.level);
        auto settings = UIManager::Instance()->OpenScreen("SettingsMenu", 0);
        ASSERT_NE(settings, nullptr);
        for (const Button& button : Buttons) {
            // The shared pointer from Element ends with this statement; the raw pointer stays
            // usable because the window, held in settings, keeps its children.
            auto* image = dynamic_cast<QRWImage*>(Element(settings, button.id).get());
            ASSERT_NE(image, nullptr) << button.id;
            // Compares two truths, so it fails both when the current button lacks the picture and
            // when another button has it.
            EXPECT_EQ(image->Uri() == CurrentChoice, button.level == current.level) << button.id << " at " << current.level;
        }
    }
}

TEST_F(SettingsMenuTest, AClickOnAQualityButtonAppliesItsLevelAndReturnsToTheMainWindowAtOnce) {
    for (const Button& button : Buttons) {
        // Starts from a level other than the button's: 2 for the low button, 0 for the others. If
        // both were equal, the index check would pass without the click doing anything.
        quality->ApplyQuality(button.level == 0 ? 2 : 0);
        auto settings = UIManager::Instance()->OpenScreen("SettingsMenu", 0);
        ASSERT_NE(settings, nullptr);
        Click(settings, button.id);
        EXPECT_EQ(quality->currentQualityIndex, button.level) << button.id;
        // No frame runs between the click and these checks, so unlike the switch to the characters
        // menu this one may not wait for the transition.
        EXPECT_FALSE(UIManager::Instance()->IsOpened("SettingsMenu")) << button.id;
        EXPECT_TRUE(UIManager::Instance()->IsOpened(Game::Main::LoadingScreen)) << button.id;
        EXPECT_TRUE(UIManager::Instance()->IsOpened("MainMenu")) << button.id;
    }
}

}  // namespace MenusTests
