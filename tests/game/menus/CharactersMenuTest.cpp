// The characters carousel and the stats window through the window file the game ships
// ("UI/CharactersMenu", as GameWindowFiles writes it), over a real profile on the manual
// clock: the cards and their order, the snap and the focus, selection, the stats and the
// level-up with its animation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "game/menus/UI_CharactersMenu_CharacterStats_Root.h"
#include "game/menus/UI_CharactersMenu_CharactersMenu_Root.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "tests/game/flow/hud/TestTimers.h"
#include "tests/game/menus/MenusFixture.h"

namespace MenusTests {

using Framework::TrackingManager;
using Framework::UI::UIManager;
using Carousel = Game::UI_CharactersMenu_CharactersMenu_Root;
using Stats = Game::UI_CharactersMenu_CharacterStats_Root;

// Tests drive the two windows through static helpers and read the outcome from three places: the
// window's elements, the profile in UserData, and the static state that Carousel and Stats keep
// for the whole process. Time moves only when a test calls Run, so glides, transitions and
// animations stand still between calls. The usual order is to prepare the profile, open a window,
// run frames, act, run again and compare.
class CharactersMenuTest : public MenusTest {
protected:
    // The base fixture comes first because the lines after it use what it starts. CharacterData is
    // one shared instance that tests alter, so its list and growth factor are copied here and put
    // back in TearDown. The static members of both windows outlive a window, so without the resets
    // the focus or an unfinished animation of one test would leak into the next.
    void SetUp() override {
        MenusTest::SetUp();
        RegisterShippedWindows();
        timers = HUDTests::RegisterTestTimers();
        characters = Game::CharacterData::Instance();
        ASSERT_NE(characters, nullptr);
        keptCharacters = characters->characters;
        keptCoeff = characters->coeffStatsLevel;
        // The windows' state starts as at the start of the process.
        Carousel::focusChara.reset();
        Carousel::scrollPos = 0;
        Carousel::focus = 0;
        Stats::upgradePrice = 0;
        Stats::isAnimating = false;
        TrackingManager::Instance()->Clear();
    }
    // The pointer is released here because a test may end with it held, as
    // HoldingThePointerStopsTheGlideAtOnce does. The character data is restored before the base
    // fixture shuts down.
    void TearDown() override {
        Engine::Input::SetMouseButton(false, false, false);
        characters->characters = keptCharacters;
        characters->coeffStatsLevel = keptCoeff;
        MenusTest::TearDown();
    }

    // Frames of `step` until `seconds` have passed.
    void Run(double seconds, double step = 0.05) {
        // The small margin absorbs the rounding of repeated additions: ten steps of 0.05 can sum
        // to slightly less than 0.5, which would otherwise cost an eleventh frame. A length that
        // is no multiple of the step rounds up, so 0.12 s runs three frames.
        for (double t = 0; t < seconds - 1e-6; t += step) {
            // The clock advances before the frame, so the frame already sees the new time.
            clock->Advance(step);
            Engine::Runtime::RunFrame();
        }
    }
    static std::shared_ptr<QRWElement> Element(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        return window ? window->FindChild(id, true) : nullptr;
    }
    // A missing element counts as not shown, so a false result alone does not tell a hidden
    // element from an absent one.
    static bool Shown(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        std::shared_ptr<QRWElement> element = Element(window, id);
        return element && element->Visible();
    }
    static float ScaleOf(const QRWElement& element) { return element.SceneObject()->transform()->localScale().x; }
    // The key must belong to an unlocked character, since a locked one has no record and the
    // failed expectation does not stop the dereference. The local pointer is gone on return, so
    // the reference holds only while the profile keeps the record; do not use it after Lock.
    static Game::CharacterSaveData& Record(const std::string& key) {
        std::shared_ptr<Game::CharacterSaveData> record;
        EXPECT_TRUE(Game::UserData::CharactersData()->TryGetValue(key, record)) << key;
        return *record;
    }
    // A character without a record in the profile is a locked one, so removing the record is all
    // that locking takes.
    static void Lock(const std::string& key) { Game::UserData::CharactersData()->Remove(key); }
    // Levels count from 0 here while the windows print them from 1: level 0 reads "1". The
    // character must be unlocked.
    static void SetProgress(const std::string& key, std::int32_t level, std::int32_t tokens) {
        Record(key).setLevel(level);
        Record(key).setTokens(tokens);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : TrackingManager::Instance()->Events()) names.push_back(event.Name);
        return names;
    }
    // The events are copied, so the result stays valid after the manager is cleared.
    std::vector<TrackingManager::Event> EventsNamed(const std::string& name) const {
        std::vector<TrackingManager::Event> found;
        for (const auto& event : TrackingManager::Instance()->Events())
            if (event.Name == name) found.push_back(event);
        return found;
    }

    // No frame has run when this returns: the cards can already be read, but the glide to the
    // selected character is still to come.
    std::shared_ptr<QRWContainer> OpenCarousel() {
        std::shared_ptr<QRWContainer> window = UIManager::Instance()->OpenScreen("CharactersMenu", 0);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // The cast is to a reference, so an element of another type throws instead of giving null. The
    // window and the area must both exist.
    static QRWScrollArea& Area(const std::shared_ptr<QRWContainer>& window) {
        return dynamic_cast<QRWScrollArea&>(*Element(window, "CharacterScrollArea"));
    }
    // The card ids (the characters' names) in their order in the carousel.
    static std::vector<std::string> CardNames(const std::shared_ptr<QRWContainer>& window) {
        std::vector<std::string> names;
        QRWScrollArea& area = Area(window);
        for (int i = 0; i < area.ChildrenCount(); ++i) names.push_back(area.FindChild(i)->Id().value_or(""));
        return names;
    }
    // The finger holds the carousel dragged to the scroll value, then lets go.
    void DragTo(const std::shared_ptr<QRWContainer>& window, float value) {
        Engine::Input::SetMouseButton(true, true, false);
        Area(window).ScrollView()->SetDragAmount(value, 0, true);
        Run(0.05);
        Engine::Input::SetMouseButton(false, false, true);
        Run(0.05);
        Engine::Input::SetMouseButton(false, false, false);
    }
    // The scroll bar is a static of the carousel, so read it after OpenCarousel. Its range is 0
    // for the first card to 1 for the last.
    static float BarValue() { return Carousel::uiScrollBar.Get()->value(); }

    // Opening the window does not choose a character; the bound struct does, which is why the two
    // steps belong together.
    std::shared_ptr<QRWContainer> OpenStats(const std::string& key) {
        std::shared_ptr<QRWContainer> window = UIManager::Instance()->OpenScreen("CharacterStats", 0);
        EXPECT_NE(window, nullptr);
        if (window) window->BindData(Framework::Any(characters->GetCharacterStruct(key)));
        return window;
    }
    // The handler is called directly, without going through the pointer input. The assertion
    // leaves only this helper: when the element is missing, the calling test records a failure and
    // carries on.
    static void Click(const std::shared_ptr<QRWContainer>& window, const std::string& id) {
        std::shared_ptr<QRWElement> element = Element(window, id);
        ASSERT_NE(element, nullptr) << id;
        element->OnClick();
    }

    // Its safeSwitchTime is how long a test must run frames after a click before the switched
    // window can be expected.
    Game::TimersDataAsset* timers = nullptr;
    Game::CharacterData* characters = nullptr;
    std::vector<Game::CharacterStruct> keptCharacters;
    float keptCoeff = 0;
};

// The key of the first character, which is also the one selected in the fresh profile. Keys differ
// from the displayed names: this one is shown as "Johnny Brawler", and card ids use the displayed
// name.
constexpr const char* Johnny = "JohnnyBrawler";

TEST_F(CharactersMenuTest, TheCardsShowTheUnlockedCharactersFirstEachGroupInDataOrder) {
    Lock("RussianWrestler");
    Lock("BritishBoxer");
    auto window = OpenCarousel();
    std::vector<std::string> expected;
    // The expected order is built from the data, leaving out the two locked keys, which then
    // follow as their own group. Russian Wrestler precedes British Boxer because the data lists
    // them that way.
    for (const auto& c : characters->characters)
        if (c.key != "RussianWrestler" && c.key != "BritishBoxer") expected.push_back(c.charaName.value_or(""));
    expected.push_back("Russian Wrestler");
    expected.push_back("British Boxer");
    EXPECT_EQ(CardNames(window), expected);

    struct Case {
        const char* card;
        bool lock, level, spotLight;
    };
    // The three rows cover the selected character, an unlocked one that is not selected, and a
    // locked one. The spotlight goes with the selection, the level with being unlocked.
    for (const Case& c : {Case{"Johnny Brawler", false, true, true}, Case{"Yakuza", false, true, false},
                          Case{"British Boxer", true, false, false}}) {
        auto card = std::dynamic_pointer_cast<QRWContainer>(Area(window).FindChild(c.card, false));
        ASSERT_NE(card, nullptr) << c.card;
        EXPECT_EQ(Shown(card, "Lock"), c.lock) << c.card;
        EXPECT_EQ(Shown(card, "HeroLevel"), c.level) << c.card;
        EXPECT_EQ(Shown(card, "SpotLight"), c.spotLight) << c.card;
        EXPECT_EQ(TextOf(card, "Name"), c.card);
    }
    EXPECT_EQ(LoggedWith("Could not find native class"), 0);
    EXPECT_EQ(LoggedWith("Calling "), 0);
}

TEST_F(CharactersMenuTest, AfterOpeningTheCarouselGlidesToTheSelectedCharacterWhoseCardGrows) {
    Game::UserData::SetSelectedCharacter("BritishBoxer");  // the fourth card of nine
    auto window = OpenCarousel();
    Run(3);
    EXPECT_FALSE(Carousel::isOpening);
    // With nine cards the spacing is 1/8, so the fourth card, index 3, stands at 3/8 = 0.375.
    EXPECT_NEAR(BarValue(), 3.0f / 8, 0.011f);
    ASSERT_TRUE(Carousel::focusChara.has_value());
    EXPECT_EQ(Carousel::focusChara->key, "BritishBoxer");
    QRWScrollArea& area = Area(window);
    for (int i = 0; i < area.ChildrenCount(); ++i)
        EXPECT_NEAR(ScaleOf(*area.FindChild(i)), i == 3 ? 1.3f : 1.0f, 1e-3f) << i;
}

TEST_F(CharactersMenuTest, TheScrollSnapsToTheCardNearestTheLastHeldValueAndThatCardGrows) {
    // Nine cards, one eighth apart.
    struct Case {
        float held;
        int card;
    };
    // The nearest card is the held value times 8, rounded: 0.18 gives 1.44 and stays on card 1,
    // while 0.2 gives 1.6 and moves on to card 2, the boundary lying at 0.1875. The values 0.02
    // and 0.97 check both ends of the row.
    for (const Case& c : {Case{0.1f, 1}, Case{0.18f, 1}, Case{0.2f, 2}, Case{0.97f, 8}, Case{0.02f, 0}}) {
        auto window = OpenCarousel();
        Run(0.5);
        DragTo(window, c.held);
        Run(3);
        EXPECT_NEAR(BarValue(), c.card / 8.0f, 1e-3f) << c.held;
        QRWScrollArea& area = Area(window);
        EXPECT_EQ(Carousel::focusChara->charaName, area.FindChild(c.card)->Id()) << c.held;
        for (int i = 0; i < area.ChildrenCount(); ++i)
            EXPECT_NEAR(ScaleOf(*area.FindChild(i)), i == c.card ? 1.3f : 1.0f, 1e-3f) << c.held << " card " << i;
    }
}

// The last card stands at 1, so two frames after opening the glide still has far to go. The press
// must end it within one frame, and a value below 0.5 shows that it was cut short rather than
// finished. The value is then compared after ten more frames with the pointer still down.
TEST_F(CharactersMenuTest, HoldingThePointerStopsTheGlideAtOnce) {
    Game::UserData::SetSelectedCharacter("YakuzaGirl");  // the last card
    auto window = OpenCarousel();
    Run(0.1);
    ASSERT_TRUE(Carousel::isOpening);
    Engine::Input::SetMouseButton(true, true, false);
    Run(0.05);
    EXPECT_FALSE(Carousel::isOpening);
    const float held = BarValue();
    EXPECT_LT(held, 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(BarValue(), held) << "no glide while the finger is down";
}

TEST_F(CharactersMenuTest, SelectingTheFocusedCharacterOpensTheMainWindowWithoutTheCurrencies) {
    auto window = OpenCarousel();
    Run(0.5);
    DragTo(window, 2.0f / 8);  // Yakuza
    Run(2);
    Click(window, "SelectButton");
    EXPECT_EQ(Game::UserData::SelectedCharacter(), "Yakuza");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"MenuSelectCharacter"});
    // The click starts the transition, and the windows change only behind it. The extra 0.1 s
    // gives the switch a few frames beyond its nominal time.
    Run(timers->safeSwitchTime() + 0.1);
    EXPECT_TRUE(UIManager::Instance()->IsOpened("MainMenu"));
    EXPECT_FALSE(UIManager::Instance()->IsOpened("CharactersMenu"));
    ASSERT_NE(UIManager::Instance()->Get("Currencies"), nullptr);
    EXPECT_FALSE(UIManager::Instance()->Get("Currencies")->Visible());
}

TEST_F(CharactersMenuTest, SelectingALockedFocusDoesNothing) {
    Lock("YakuzaGirl");  // now the last card
    auto window = OpenCarousel();
    Run(0.5);
    DragTo(window, 1);
    Run(2);
    ASSERT_EQ(Carousel::focusChara->key, "YakuzaGirl");
    EXPECT_TRUE(Shown(window, "ButtonOff"));
    Click(window, "SelectButton");
    // The wait is as long as for a successful selection, so a switch that was merely delayed would
    // show up in the checks below.
    Run(timers->safeSwitchTime() + 0.1);
    EXPECT_EQ(Game::UserData::SelectedCharacter(), Johnny);
    EXPECT_TRUE(EventNames().empty());
    EXPECT_TRUE(UIManager::Instance()->IsOpened("CharactersMenu"));
    EXPECT_FALSE(UIManager::Instance()->IsOpened("Transition"));
}

TEST_F(CharactersMenuTest, TheStatsButtonOpensTheFocusedCharactersStatsAndMarksItSeen) {
    // This names the character unlocked last, which is what puts the "NewIcon" on its card.
    // Opening the stats sets it back to "none", so the carousel opened again afterwards shows the
    // card without the icon.
    Game::UserData::SetUnlockedCharacter("Yakuza");
    auto window = OpenCarousel();
    EXPECT_TRUE(Shown(std::dynamic_pointer_cast<QRWContainer>(Area(window).FindChild("Yakuza", false)), "NewIcon"));
    Run(0.5);
    DragTo(window, 2.0f / 8);
    Run(2);
    Click(window, "StatsButton");
    auto stats = UIManager::Instance()->Get("CharacterStats");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(TextOf(stats, "Name"), "Yakuza");
    EXPECT_EQ(Game::UserData::UnlockedCharacter(), "none");
    window = OpenCarousel();
    EXPECT_FALSE(Shown(std::dynamic_pointer_cast<QRWContainer>(Area(window).FindChild("Yakuza", false)), "NewIcon"));
    EXPECT_EQ(LoggedWith("Calling "), 0);
}

TEST_F(CharactersMenuTest, TheBackAndSelectButtonsSwitchWithTheTransition) {
    struct Case {
        bool fromStats;
        const char* button;
        const char* target;
        const char* selected;
    };
    for (const Case& c : {Case{false, "BackButton", "MainMenu", Johnny}, Case{true, "BackButton", "CharactersMenu", Johnny},
                          Case{true, "SelectButton", "MainMenu", "Yakuza"}}) {
        // The profile carries over from one row to the next, so selection, unlocked character and
        // events are set anew before each window opens.
        Game::UserData::SetSelectedCharacter(Johnny);
        Game::UserData::SetUnlockedCharacter("Yakuza");
        TrackingManager::Instance()->Clear();
        auto window = c.fromStats ? OpenStats("Yakuza") : OpenCarousel();
        Click(window, c.button);
        // The transition is already open right after the click, before any frame has run.
        EXPECT_TRUE(UIManager::Instance()->IsOpened("Transition")) << c.button;
        Run(timers->safeSwitchTime() + 0.1);
        EXPECT_TRUE(UIManager::Instance()->IsOpened(c.target)) << c.button;
        EXPECT_EQ(Game::UserData::SelectedCharacter(), c.selected) << c.button;
        // Leaving the carousel counts the last unlocked character as seen.
        EXPECT_EQ(Game::UserData::UnlockedCharacter(), c.fromStats ? "Yakuza" : "none") << c.button;
        // Selecting from the stats window tracks no event, unlike selecting in the carousel, which
        // sends "MenuSelectCharacter".
        EXPECT_TRUE(EventNames().empty()) << c.button;
    }
}

TEST_F(CharactersMenuTest, TheStatsShowEachValueWithTheNextLevelsBehindItAndItsGain) {
    // Level 0, growth 1.1 a level: speed 5 -> 5.5, health 100 -> 110, power 10 -> 11; a
    // value of 30 fills a gauge.
    Game::UserData::SetCoins(5);
    SetProgress(Johnny, 0, 3);
    auto window = OpenStats(Johnny);
    struct Case {
        const char* gauge;
        const char* value;
        float fill, nextFill;
        const char* preview;
        const char* gainText;
        bool previewed;
    };
    // Gains are shown in whole points: speed goes from 5 to 5.5, so the text is "+ 0" and the
    // preview stays hidden, although the bar behind still reaches 5.5 / 30. Health at 100 and 110
    // is beyond the full gauge of 30, so both bars stop at 1 while the gain of 10 is still
    // announced.
    for (const Case& c : {Case{"SpeedGauge", "5", 5.0f / 30, 5.5f / 30, "SpeedValueLevelUp", "+ 0", false},
                          Case{"HealthGauge", "100", 1, 1, "HealthValueLevelUp", "+ 10", true},
                          Case{"PowerGauge", "10", 10.0f / 30, 11.0f / 30, "PowerValueLevelUp", "+ 1", true}}) {
        auto gauge = std::dynamic_pointer_cast<QRWProgressBar>(Element(window, c.gauge));
        ASSERT_NE(gauge, nullptr) << c.gauge;
        EXPECT_EQ(TextOf(gauge, "Value"), c.value) << c.gauge;
        EXPECT_NEAR(gauge->Value(), c.fill, 1e-5f) << c.gauge;
        auto next = std::dynamic_pointer_cast<QRWProgressBar>(Element(gauge, "SecondaryValue"));
        ASSERT_NE(next, nullptr);
        EXPECT_NEAR(next->Value(), c.nextFill, 1e-5f) << c.gauge;
        EXPECT_EQ(TextOf(window, c.preview), c.gainText) << c.gauge;
        EXPECT_EQ(Shown(window, c.preview), c.previewed) << c.gauge;
        EXPECT_EQ(Shown(gauge, "ForegroundBack"), c.previewed) << c.gauge;
    }
    EXPECT_EQ(TextOf(window, "Price"), "20");
    EXPECT_FALSE(Shown(window, "ButtonOn")) << "neither the coins nor the tokens suffice";
    EXPECT_TRUE(Shown(window, "UpgradeButton"));
    EXPECT_TRUE(Shown(window, "SelectButton"));
    EXPECT_EQ(TextOf(window, "LevelText"), "1");
    EXPECT_EQ(TextOf(window, "TokensText"), "3/10");
}

// Without a record there is nothing to upgrade or select, so both buttons and the three previews
// must be hidden and the lock takes the place of the spotlight.
TEST_F(CharactersMenuTest, ALockedCharactersStatsShowNoUpgradeNorPreviewNorSelect) {
    Lock("Yakuza");
    auto window = OpenStats("Yakuza");
    EXPECT_TRUE(Shown(window, "Lock"));
    EXPECT_FALSE(Shown(window, "SpotLight"));
    EXPECT_FALSE(Shown(window, "UpgradeButton"));
    EXPECT_FALSE(Shown(window, "SelectButton"));
    for (const char* preview : {"SpeedValueLevelUp", "HealthValueLevelUp", "PowerValueLevelUp"})
        EXPECT_FALSE(Shown(window, preview)) << preview;
}

TEST_F(CharactersMenuTest, TheLevelUpNeedsTheExactCoinsAndTokensAndPaysBoth) {
    // Level 0 costs 20 coins and 10 tokens.
    struct Case {
        std::int32_t coins, tokens;
        bool success;
    };
    // The first row has exactly the cost, the others lack one coin or one token. A refused attempt
    // must leave both balances as they were: with 19 coins and 10 tokens, neither is taken.
    for (const Case& c : {Case{20, 10, true}, Case{19, 10, false}, Case{20, 9, false}}) {
        TrackingManager::Instance()->Clear();
        Game::UserData::SetCoins(c.coins);
        SetProgress(Johnny, 0, c.tokens);
        auto window = OpenStats(Johnny);
        EXPECT_EQ(Shown(window, "ButtonOn"), c.success) << c.coins << " " << c.tokens;
        Click(window, "UpgradeButton");
        // The attempt is tracked whether it succeeds or not. The event carries the level and price
        // from before the upgrade, so "0" and "20" are expected even though the window already
        // shows level 2 and a price of 50.
        const auto events = EventsNamed("LevelUp");
        ASSERT_EQ(events.size(), 1u) << c.coins << " " << c.tokens;
        EXPECT_EQ(events[0].Properties, (std::map<std::string, std::string>{
                                            {"Player", "Johnny Brawler"}, {"level", "0"}, {"Price", "20"},
                                            {"Success", c.success ? "True" : "False"}}));
        EXPECT_EQ(Game::UserData::Coins(), c.success ? 0 : c.coins);
        EXPECT_EQ(characters->GetCharacterTokens(Johnny), c.success ? 0 : c.tokens);
        EXPECT_EQ(characters->GetCharacterLevel(Johnny), c.success ? 1 : 0);
        EXPECT_EQ(TextOf(window, "CoinsNumber"), std::to_string(Game::UserData::Coins()));
        EXPECT_EQ(TextOf(window, "LevelText"), c.success ? "2" : "1");
        EXPECT_EQ(TextOf(window, "Price"), c.success ? "50" : "20");
        // A running animation blocks the next upgrade through a static flag, so it must be over
        // before the next row clicks.
        Run(2);
        EXPECT_FALSE(Stats::isAnimating);
    }
}

TEST_F(CharactersMenuTest, AClickDuringTheLevelUpAnimationIsIgnoredAndALevelUpWithoutGainsHasNone) {
    // Growth 1.1 gains whole points and animates for 1.2 s; growth 1 gains none.
    struct Case {
        float growth;
        bool animates;
    };
    // The balances are ample for two upgrades, so only the animation can refuse the second click.
    // At growth 1.1 that click comes 0.5 s into 1.2 s and is dropped, leaving level 1 and one
    // event; at growth 1 nothing animates and both clicks count.
    for (const Case& c : {Case{1.1f, true}, Case{1.0f, false}}) {
        characters->coeffStatsLevel = c.growth;
        Game::UserData::SetCoins(1000);
        SetProgress(Johnny, 0, 1000);
        TrackingManager::Instance()->Clear();
        auto window = OpenStats(Johnny);
        Click(window, "UpgradeButton");
        EXPECT_EQ(Stats::isAnimating, c.animates) << c.growth;
        Run(0.5);
        Click(window, "UpgradeButton");
        EXPECT_EQ(characters->GetCharacterLevel(Johnny), c.animates ? 1 : 2) << c.growth;
        EXPECT_EQ(EventsNamed("LevelUp").size(), c.animates ? 1u : 2u) << c.growth;
        // This brings the time since the first click to 1.5 s, past the 1.2 s of the animation.
        Run(1);
        EXPECT_FALSE(Stats::isAnimating) << c.growth;
        Run(1);
    }
}

TEST_F(CharactersMenuTest, TheAnimationEndsOnTimeWhateverScaleTheGaugeLabelHas) {
    Game::UserData::SetCoins(1000);
    SetProgress(Johnny, 0, 1000);
    auto window = OpenStats(Johnny);
    Click(window, "UpgradeButton");
    ASSERT_TRUE(Stats::isAnimating);
    // Something else scales the health gauge's label meanwhile.
    auto label = Element(std::dynamic_pointer_cast<QRWContainer>(Element(window, "HealthGauge")), "Value");
    ASSERT_NE(label, nullptr);
    // The end of the animation must depend on elapsed time, not on the label coming back to some
    // scale. If it waited for the label, this outside change could keep the flag set and block
    // every later upgrade.
    Framework::UI::UIUtils::SetScale(label.get(), 0.9f);
    // Just past the 1.2 s of the animation: the flag is down, but the level-up container is still
    // visible. The earned value is checked at scale 0 half a second later.
    Run(1.25);
    EXPECT_FALSE(Stats::isAnimating);
    EXPECT_TRUE(Shown(window, "HealthLevelUpContainer"));
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(*Element(window, "HealthValueEarned")), 0);
    Click(window, "UpgradeButton");
    EXPECT_EQ(characters->GetCharacterLevel(Johnny), 2) << "the next level-up is accepted";
}

TEST_F(CharactersMenuTest, ASingleCardStandsAtTheStartAndIsFocused) {
    // The spacing of n cards is 1 / (n - 1), which has no value for a single card, so its position
    // must be set to 0 without that division. TearDown brings the full list back.
    characters->characters.resize(1);
    auto window = OpenCarousel();
    Run(1);
    EXPECT_EQ(Carousel::pos, std::vector<float>{0});
    ASSERT_TRUE(Carousel::focusChara.has_value());
    EXPECT_EQ(Carousel::focusChara->key, Johnny);
    EXPECT_NEAR(ScaleOf(*Area(window).FindChild(0)), 1.3f, 1e-3f);
    Click(window, "StatsButton");
    EXPECT_TRUE(UIManager::Instance()->IsOpened("CharacterStats"));
}

}  // namespace MenusTests
