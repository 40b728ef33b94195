// The trophy road through the layout file the game ships ("UI/TrophyRoad"), opened as the
// player panel's button opens it, over roads of the tests' own: what each section shows for
// the current and best trophies, the glide of a freshly opened road, the claims and their
// grants, the unlock pop-up, and claims kept by the profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "game/flow/GameWindowFiles.h"
#include "game/menus/UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad.h"
#include "game/menus/UI_TrophyRoad_PopUpUnlockChara_Root.h"
#include "game/menus/UI_TrophyRoad_TrophyRoad_Root.h"
#include "game/progression/CharacterData.h"
#include "game/progression/ChestManager.h"
#include "game/progression/ChestsData.h"
#include "game/progression/TrophyRoadData.h"
#include "game/progression/UserData.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "tests/game/flow/hud/TestTimers.h"
#include "tests/game/menus/MenusFixture.h"

namespace MenusTests {

using Framework::UI::UIManager;
using Game::RewardType;
using Game::SectionsData;
using Game::UserData;
using Road = Game::UI_TrophyRoad_TrophyRoad_Root;

// Drives the trophy road from opening to claim over section lists made by the tests. A test
// replaces the sections, sets the current and best trophies, and only then opens the road, since
// the window is bound to them on opening. Part finds an element inside one section, Click claims,
// and the checks compare the profile, the tracking events and the open windows. The road data is a
// shared instance: SetUp copies its sections and TearDown puts them back. TearDown also checks the
// log, because script exceptions are logged and would not fail a test by themselves.
class TrophyRoadTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        RegisterShippedWindows();
        road = Game::TrophyRoadData::Instance();
        ASSERT_NE(road, nullptr);
        // A copy, taken before a test replaces the list.
        kept = road->sectionsDatas;
        auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<Game::ChestManager>();
        for (const char* chest : {"Chests/RegularChest", "Chests/BigChest", "Chests/LegendaryChest"}) ASSERT_TRUE(chests->AddChest(chest));
        // Cleared last, so Collects counts from zero in each test.
        Framework::TrackingManager::Instance()->Clear();
    }
    void TearDown() override {
        // A test that provokes a script failure sets scriptFailures to the number it expects; with
        // the default of 0 any logged failure of the road's scripts fails the test.
        EXPECT_EQ(LoggedWith("Calling UI_TrophyRoad"), scriptFailures) << "a step of the road's scripts failed";
        EXPECT_EQ(LoggedWith("Could not find native class"), 0);
        // Mouse button states are shared too, and one left set would reach the next test's
        // scripts.
        Engine::Input::Reset();
        road->sectionsDatas = kept;
        MenusTest::TearDown();
    }

    // The id is what UnlockReward and CheckIfRewardIsUnlocked take, so the tests number their
    // sections by position from 0. Number and key have defaults because a chest needs neither.
    static SectionsData Section(std::int32_t id, std::int32_t threshold, RewardType type, std::int32_t number = 0,
                                std::optional<std::string> key = std::nullopt) {
        SectionsData s;
        s.idSection = id;
        s.valueUnlocked = threshold;
        s.rewardType = type;
        s.rewardNumber = number;
        s.rewardKey = std::move(key);
        return s;
    }
    // The two counts are set independently, and the best may be given below the current one, as in
    // 100 and 5. A granted claim then raises the best.
    static void SetTrophies(std::int32_t trophies, std::int32_t best) {
        UserData::SetTrophies(trophies);
        UserData::SetMaxTrophies(best);
    }
    // The road as the player panel's button opens it, bound to the road's sections.
    std::shared_ptr<QRWContainer> OpenRoad() {
        // Called with no element, so the road opens without the main menu around it.
        Game::UI_MainMenu_MainMenu_Root_PlayerInfosMenu_TrophyRoad::OpenTrophyRoad(nullptr);
        return UIManager::Instance()->Get("TrophyRoad");
    }
    // An element of section i of the open road.
    std::shared_ptr<QRWElement> Part(std::size_t i, const std::string& id) const {
        // Sections are named by their index, "0", "1" and so on, and repeat the same ids inside.
        // The section is therefore found first and searched by itself; a search of the whole
        // window could not tell the sections apart. A missing window, section or part gives null.
        auto window = UIManager::Instance()->Get("TrophyRoad");
        auto section = window ? window->FindChild(std::to_string(i), true) : nullptr;
        auto* container = dynamic_cast<QRWContainer*>(section.get());
        return container ? container->FindChild(id, true) : nullptr;
    }
    // A missing part counts as not shown, so a false answer alone does not prove that the part
    // exists.
    bool Shown(std::size_t i, const std::string& id) const {
        auto part = Part(i, id);
        return part && part->Visible();
    }
    // What the bar's widget shows (its value clamped to 0..1).
    float BarShows(std::size_t i, const std::string& id) const {
        // NAN compares false with every number, so a missing bar or widget fails the check instead
        // of passing as 0.
        auto* bar = dynamic_cast<QRWProgressBar*>(Part(i, id).get());
        return bar && bar->progressBar() ? bar->progressBar()->value() : NAN;
    }
    // The ASSERT leaves only this helper; the test goes on to its own checks after a missing click
    // area.
    void Click(std::size_t i) {
        auto area = Part(i, "ClickArea");
        ASSERT_NE(area, nullptr) << "section " << i;
        area->OnClick();
    }
    static int Collects() {
        int n = 0;
        // The comparison adds 1 for a matching name and 0 otherwise.
        for (const auto& event : Framework::TrackingManager::Instance()->Events()) n += event.Name == "TrophyRoadCollect";
        return n;
    }
    // Sums over the characters, so a test can check how many tokens a reward gave without knowing
    // which character received them.
    static std::int32_t AllTokens() {
        const Game::CharacterData* characters = Game::CharacterData::Instance();
        std::int32_t sum = 0;
        for (const Game::CharacterStruct& c : characters->characters) sum += characters->GetCharacterTokens(c.key.value_or(""));
        return sum;
    }
    // The scroll bar is static state of the road's class. With no bar the answer is NAN, which
    // fails any comparison.
    static float GlideValue() { return Road::uiScrollBar.Get() ? Road::uiScrollBar.Get()->value() : NAN; }

    // The shared data asset, not owned here; a change to it lasts beyond the window and, unless
    // put back, beyond the test.
    Game::TrophyRoadData* road = nullptr;
    std::vector<SectionsData> kept;
    // The steps of the scripts a test makes fail on purpose.
    int scriptFailures = 0;
};

TEST_F(TrophyRoadTest, EachSectionShowsItsRangeByTheCurrentAndTheBestTrophies) {
    // A section's range runs from the previous threshold to its own, here 0 to 10, 10 to 30 and 30
    // to 60. A bar shows (count - previous) / (own - previous): 20 trophies give 2, 0.5 and -1/3.
    road->sectionsDatas = {Section(0, 10, RewardType::REGULAR_CHEST), Section(1, 30, RewardType::COINS, 100),
                           Section(2, 60, RewardType::CHARACTER, 0, "BritishBoxer")};
    // The bar values are written before clamping, so the table shows the arithmetic; the
    // comparison clamps them to what the widget can show.
    struct Expected {
        float bar, best;
        const char* collect;  // "" when hidden
        bool yellow, pointer, collected;
    };
    // Text, colour and pointer follow the current count, while the best count moves just the
    // second bar. In the second case the best of 30 fills section 1, (30 - 10) / 20 = 1, yet with
    // 5 trophies that section offers no "Collect". "Next" and the pointer belong to the section in
    // progress.
    const struct {
        const char* what;
        std::int32_t trophies, best;
        bool firstClaimed;
        Expected sections[3];
    } cases[] = {
        {"the first section filled, the second in progress with the best count ahead",
         20, 40, false,
         {{2, 4, "Collect", true, false, false}, {0.5f, 1.5f, "Next", false, true, false}, {-1.0f / 3, 1.0f / 3, "", false, false, false}}},
        {"the current count fallen below the best: only the slider reaches the second section",
         5, 30, false,
         {{0.5f, 3, "Next", false, true, false}, {-0.25f, 1, "", false, false, false}, {-25.0f / 30, 0, "", false, false, false}}},
        {"(last: the claim stays) the first claimed; a character section in progress shows no text",
         35, 35, true,
         {{3.5f, 3.5f, "", false, false, true}, {1.25f, 1.25f, "Collect", true, false, false}, {1.0f / 6, 1.0f / 6, "", false, true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetTrophies(c.trophies, c.best);
        // A claim cannot be taken back within the test, so the case that needs one has to come
        // last.
        if (c.firstClaimed) road->UnlockReward(0);
        ASSERT_NE(OpenRoad(), nullptr);
        for (std::size_t i = 0; i < 3; ++i) {
            const Expected& e = c.sections[i];
            SCOPED_TRACE("section " + std::to_string(i));
            // For example, 1.25 is shown as 1 and -0.25 as 0.
            EXPECT_NEAR(BarShows(i, "ProgressTrophyRoad"), std::clamp(e.bar, 0.0f, 1.0f), 1e-5);
            EXPECT_NEAR(BarShows(i, "SecondaryValue"), std::clamp(e.best, 0.0f, 1.0f), 1e-5);
            // An empty string in the table means that the text is hidden, and then its content is
            // not compared.
            EXPECT_EQ(Shown(i, "CollectText"), *e.collect != '\0');
            if (*e.collect) {
                EXPECT_EQ(Framework::UI::UIUtils::GetText(Part(i, "CollectText").get()), e.collect);
            }
            auto* background = dynamic_cast<QRWImage*>(Part(i, "Background").get());
            ASSERT_NE(background, nullptr);
            // Fails both when a collectable section is not yellow and when another one is.
            EXPECT_EQ(background->Uri() == "UI/Textures/SquareYellow.png", e.yellow);
            EXPECT_EQ(Shown(i, "TrophyPointer"), e.pointer);
            // The pointer carries the current count, never the best one; its number is read just
            // where the pointer is shown.
            if (e.pointer) {
                EXPECT_EQ(Framework::UI::UIUtils::GetText(Part(i, "TrophiesNumber").get()), std::to_string(c.trophies));
            }
            EXPECT_EQ(Shown(i, "CollectedIcon"), e.collected);
            EXPECT_EQ(Framework::UI::UIUtils::GetText(Part(i, "EndValue").get()), std::to_string(road->sectionsDatas[i].valueUnlocked));
        }
        EXPECT_EQ(Framework::UI::UIUtils::GetText(Part(0, "RewardTitle").get()), "Regular Chest chest");
        EXPECT_EQ(Framework::UI::UIUtils::GetText(Part(1, "RewardTitle").get()), "+ 100");
        EXPECT_EQ(Framework::UI::UIUtils::GetText(Part(2, "RewardTitle").get()), "Unlock : British Boxer");
        // A character reward uses its own icon in place of the common one, and the coins section
        // has no chest top.
        EXPECT_TRUE(Shown(2, "CharacterIcon"));
        EXPECT_FALSE(Shown(2, "RewardIcon"));
        EXPECT_FALSE(Shown(1, "TopChestIcon"));
    }
}

TEST_F(TrophyRoadTest, TheRoadGlidesTowardsTheSectionAfterTheClaimedOnesAndStopsThere) {
    road->sectionsDatas = {};
    // Eleven sections leave ten equal gaps, so section i sits at i / 10 on the scroll bar and
    // section 5 at 0.5.
    for (std::int32_t i = 0; i < 11; ++i) road->sectionsDatas.push_back(Section(i, 10 * (i + 1), RewardType::COINS, 5));
    for (std::int32_t i = 0; i < 4; ++i) road->UnlockReward(i);
    ASSERT_NE(OpenRoad(), nullptr);
    // Sections 0 to 3 are claimed, so 4 is the first unclaimed one and the glide aims one further,
    // at 5.
    EXPECT_EQ(Road::focus, 5);
    ASSERT_EQ(Road::pos.size(), 11u);
    EXPECT_FLOAT_EQ(Road::pos[5], 0.5f);
    EXPECT_FLOAT_EQ(Road::pos[10], 1);
    float last = GlideValue();
    // A step covers a fixed share of the distance left. Here the first goes from 0 to 0.05, a
    // tenth of the 0.5 to the goal.
    EXPECT_NEAR(last, 0.05f, 1e-5) << "the first step is taken when the road opens";
    int steps = 1;
    // Twenty frames are more than the glide needs, so the frames after it has stopped are observed
    // as well.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
        const float now = GlideValue();
        EXPECT_GE(now, last);
        // Counts just the frames in which the value rose; the step taken on opening is the 1 that
        // steps starts with.
        steps += now > last;
        last = now;
    }
    EXPECT_LT(0.5f - last, Road::GlideTolerance);
    // Dividing by the share that a step leaves over gives the distance before the last step, which
    // must still have been outside the tolerance.
    EXPECT_GE((0.5f - last) / (1 - Road::GlideFactor), Road::GlideTolerance) << "it stops at its first value within reach";
    // With a tenth covered per step, 0.5 * 0.9^15 is about 0.103 and 0.5 * 0.9^16 about 0.093. The
    // sixteenth step is the first to come within the tolerance, so a change of either constant
    // changes this number.
    EXPECT_EQ(steps, 16);
}

TEST_F(TrophyRoadTest, APressStopsTheGlideForGood) {
    SetTrophies(0, 0);
    // Three sections sit at 0, 0.5 and 1, so the glide aims at 0.5 and has a long way left when
    // the press comes.
    road->sectionsDatas = {Section(0, 10, RewardType::COINS, 5), Section(1, 20, RewardType::COINS, 5),
                           Section(2, 30, RewardType::COINS, 5)};
    ASSERT_NE(OpenRoad(), nullptr);
    EXPECT_EQ(Road::focus, 1) << "nothing claimed: the second section";
    Frames(2);
    const float before = GlideValue();
    EXPECT_GT(before, 0);
    // The three calls play a press, its release and the idle state after it, with a frame after
    // each. Without the last one the release would seem to repeat in every later frame.
    Engine::Input::SetMouseButton(true, true, false);
    Frame();
    // Read after the frame of the press, so the test does not depend on whether that frame still
    // took a step.
    const float pressed = GlideValue();
    Engine::Input::SetMouseButton(false, false, true);
    Frame();
    Engine::Input::SetMouseButton(false, false, false);
    // Enough frames for a glide that was merely paused to move again.
    Frames(10);
    EXPECT_FLOAT_EQ(GlideValue(), pressed);
    // The value is still outside the tolerance, so it was the press that ended the glide and not
    // its arrival.
    EXPECT_LT(pressed, 0.5f - Road::GlideTolerance);
}

TEST_F(TrophyRoadTest, TheBackButtonSwitchesToTheMainWindowAfterTheTransition) {
    HUDTests::RegisterTestTimers();  // a safe switch time of 1 s
    auto window = OpenRoad();
    ASSERT_NE(window, nullptr);
    window->FindChild("BackButton", true)->OnClick();
    EXPECT_TRUE(UIManager::Instance()->IsOpened("Transition"));
    // 0.75 s, one frame short of the switch time; the road must still be open under the
    // transition.
    Frames(3);
    EXPECT_TRUE(UIManager::Instance()->IsOpened("TrophyRoad"));
    // The fourth frame reaches 1 s and runs the delayed switch.
    Frame();
    EXPECT_TRUE(UIManager::Instance()->IsOpened("MainWindow"));
    EXPECT_FALSE(UIManager::Instance()->IsOpened("TrophyRoad"));
}

TEST_F(TrophyRoadTest, ARefreshOfTheAreaScrollsToTheFirstUnclaimedSection) {
    road->sectionsDatas = {Section(0, 10, RewardType::COINS, 5), Section(1, 20, RewardType::COINS, 5),
                           Section(2, 30, RewardType::COINS, 5)};
    // With two sections claimed, section 2 is left to scroll to. With three there is no unclaimed
    // section, so no scroll starts. Claims last between passes, so the cases go from fewer to
    // more.
    const struct {
        std::int32_t claimed;
        bool scrolls;
    } cases[] = {{2, true}, {3, false}};
    for (const auto& c : cases) {
        for (std::int32_t i = 0; i < c.claimed; ++i) road->UnlockReward(i);
        auto window = OpenRoad();
        ASSERT_NE(window, nullptr);
        auto area = std::dynamic_pointer_cast<Framework::QuorWin::QRWScrollArea>(window->FindChild("TrophyRoadArea", true));
        ASSERT_NE(area, nullptr);
        area->CallFunction("RefreshData", std::span<const Framework::Any>());
        // The area holds a tween while it scrolls and none otherwise, which shows whether the
        // refresh started a scroll.
        EXPECT_EQ(area->ScrollingTween() != nullptr, c.scrolls) << c.claimed << " claimed";
        Frames(2);
        EXPECT_EQ(area->ScrollingTween(), nullptr) << "the scroll takes 0.5 s";
    }
}

TEST_F(TrophyRoadTest, EachRewardTypeIsRecordedGrantedReportedAndCounted) {
    // One section for each type that can be granted; ARewardWithoutAGrantCannotBeClaimed covers
    // two that cannot.
    road->sectionsDatas = {Section(0, 10, RewardType::REGULAR_CHEST), Section(1, 20, RewardType::BIG_CHEST),
                           Section(2, 30, RewardType::COINS, 150), Section(3, 40, RewardType::CHARACTER_TOKENS, 25),
                           Section(4, 50, RewardType::CHARACTER, 0, "BritishBoxer")};
    Game::ChestManager* chests = Game::ChestManager::Instance();
    // The chest amounts are taken from the chests' own data, so the bounds below follow a change
    // of balance.
    const Game::ChestsData& regular = *chests->GetRegularChest();
    const Game::ChestsData& big = *chests->GetBigChest();
    // Either count can make a reward claimable: the big chest is claimed with 0 current and 100
    // best trophies, the coins with 100 and 5. An exact amount is written as a range of one, 150
    // to 151.
    const struct {
        std::size_t section;
        const char* type;
        std::int32_t trophies, best;
        // The credit's bounds (upper excluded) and the cards dealt.
        std::int32_t minCoins, maxCoins, minTokens, maxTokens, chestsOpened;
        const char* window;
        bool roadStays;
    } cases[] = {
        {0, "REGULAR_CHEST", 100, 100, regular.minSoftCurrency, regular.maxSoftCurrency, 2 * regular.minlevelUpTokens,
         2 * regular.maxlevelUpTokens - 1, 1, "PopUpChestOpening", false},
        {1, "BIG_CHEST", 0, 100, big.minSoftCurrency, big.maxSoftCurrency, 3 * big.minlevelUpTokens, 3 * big.maxlevelUpTokens - 2, 1,
         "PopUpChestOpening", false},
        {2, "COINS", 100, 5, 150, 151, 0, 1, 0, "PopUpChestOpening", false},
        {3, "CHARACTER_TOKENS", 100, 100, 0, 1, 25, 26, 0, "PopUpChestOpening", false},
        {4, "CHARACTER", 100, 100, 0, 1, 0, 1, 0, "PopUpUnlockChara", true},
    };
    int counted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        SetTrophies(c.trophies, c.best);
        // Opened again for each case, since all rewards but the character close the road when
        // claimed.
        ASSERT_NE(OpenRoad(), nullptr);
        // Earlier claims stay in the profile, so each case measures the differences from here.
        const std::int32_t coins = UserData::Coins(), tokens = AllTokens(), opened = UserData::NumberOfChestOpened();
        Click(c.section);
        EXPECT_TRUE(road->CheckIfRewardIsUnlocked(static_cast<std::int32_t>(c.section)));
        // A claim raises the best count to the current one when that is higher: 5 becomes 100 in
        // the coins case.
        EXPECT_EQ(UserData::MaxTrophies(), std::max(c.trophies, c.best));
        EXPECT_GE(UserData::Coins() - coins, c.minCoins);
        EXPECT_LT(UserData::Coins() - coins, c.maxCoins);
        EXPECT_GE(AllTokens() - tokens, c.minTokens);
        EXPECT_LT(AllTokens() - tokens, c.maxTokens);
        EXPECT_EQ(UserData::NumberOfChestOpened() - opened, c.chestsOpened);
        EXPECT_NE(UIManager::Instance()->Get(c.window), nullptr);
        // The character's pop-up opens over the road; the chest window replaces it.
        EXPECT_EQ(UIManager::Instance()->IsOpened("TrophyRoad"), c.roadStays);
        // The expected count grows here, once per case, and the check of the events below uses the
        // new value.
        EXPECT_EQ(UserData::NumberOfTrophyRoadRewardsReceived(), ++counted);
        const auto& events = Framework::TrackingManager::Instance()->Events();
        // Has to stop the test on a mismatch: the last event is read next, and back() on an empty
        // list is undefined.
        ASSERT_EQ(Collects(), counted);
        const auto& event = events.back();
        EXPECT_EQ(event.Properties.at("Reward type"), c.type);
        EXPECT_EQ(event.Properties.at("id Reward"), std::to_string(c.section));
        // The price reported is the section's trophy threshold, not the amount of the reward.
        EXPECT_EQ(event.Properties.at("Price"), std::to_string(road->sectionsDatas[c.section].valueUnlocked));
    }
    EXPECT_TRUE(Game::CharacterData::Instance()->IsCharacterUnlocked("BritishBoxer"));
    EXPECT_EQ(UserData::UnlockedCharacter().value_or(""), "BritishBoxer");
}

TEST_F(TrophyRoadTest, SectionsOutOfReachOrClaimedIgnoreClicks) {
    // With 15 trophies section 0 is reached but claimed, and section 1 at 20 is out of reach, so
    // each click is refused for a different reason.
    road->sectionsDatas = {Section(0, 10, RewardType::COINS, 40), Section(1, 20, RewardType::COINS, 80)};
    SetTrophies(15, 15);
    road->UnlockReward(0);
    ASSERT_NE(OpenRoad(), nullptr);
    // Read after the claim made by the setup, so a difference could come from the clicks alone.
    const std::int32_t coins = UserData::Coins();
    Click(0);
    Click(1);
    EXPECT_FALSE(road->CheckIfRewardIsUnlocked(1));
    EXPECT_EQ(UserData::Coins(), coins);
    EXPECT_EQ(Collects(), 0);
    EXPECT_EQ(UserData::NumberOfTrophyRoadRewardsReceived(), 0);
    EXPECT_TRUE(UIManager::Instance()->IsOpened("TrophyRoad"));
}

TEST_F(TrophyRoadTest, TheUnlockPopUpClosesOnlyOnceClickable) {
    road->sectionsDatas = {Section(0, 10, RewardType::CHARACTER, 0, "Yakuza")};
    SetTrophies(10, 10);
    ASSERT_NE(OpenRoad(), nullptr);
    const std::int32_t unlocked = UserData::NumberOfCharactersUnlocked();
    Click(0);
    auto popUp = UIManager::Instance()->Get("PopUpUnlockChara");
    ASSERT_NE(popUp, nullptr);
    // The unlock is counted at the claim, before the pop-up has been closed.
    EXPECT_EQ(UserData::NumberOfCharactersUnlocked(), unlocked + 1);
    EXPECT_EQ(TextOf(popUp, "RewardUnlockedTitle"), "Yakuza unlocked");
    EXPECT_EQ(TextOf(popUp, "Description"), "You can now choose to play with Yakuza");
    auto halo = popUp->FindChild("HaloParticles", true);
    auto lock = popUp->FindChild("LockImage", true);
    // The test puts a particle system on the halo's scene object so that it can see the pop-up
    // start it; this is done before any time passes.
    auto* effect = halo->SceneObject()->AddComponent<Engine::ParticleSystem>();
    auto root = popUp->FindChild("Root", true);
    EXPECT_FALSE(halo->Visible());
    // A click at 0 s. Had it closed the pop-up, the checks after the frames below would fail.
    root->OnClick();
    Frames(4);  // 1 s
    EXPECT_FALSE(lock->Visible()) << "the character is drawn unlocked";
    EXPECT_TRUE(halo->Visible());
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(popUp->FindChild("RewardUnlockedTitle", true)->Visible());
    // A second early click, at 1 s, when the lock is gone and the title is shown but 1.2 s have
    // not yet passed.
    root->OnClick();
    EXPECT_TRUE(UIManager::Instance()->IsOpened("PopUpUnlockChara")) << "clicks before 1.2 s are ignored";
    // The frame that passes 1.2 s, so the next click is the first to be accepted.
    Frame();  // 1.25 s
    EXPECT_TRUE(popUp->FindChild("Description", true)->Visible());
    root->OnClick();
    EXPECT_FALSE(UIManager::Instance()->IsOpened("PopUpUnlockChara"));
    EXPECT_TRUE(UIManager::Instance()->IsOpened("TrophyRoad"));
    // The road stayed open beneath, and its section already shows the claim without being opened
    // again.
    EXPECT_TRUE(Shown(0, "CollectedIcon"));
}

TEST_F(TrophyRoadTest, AClaimIsFinalAcrossASaveAndALoad) {
    road->sectionsDatas = {Section(0, 10, RewardType::COINS, 70)};
    SetTrophies(10, 10);
    ASSERT_NE(OpenRoad(), nullptr);
    Click(0);
    // Taken after the claim, so it includes the 70 coins; a loss on loading or a second grant
    // would both show.
    const std::int32_t coins = UserData::Coins();
    // The windows are closed while the profile they show still exists, before it is ended and
    // started again.
    UIManager::Instance()->CloseAll();
    Quit();
    profile = Start();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(UserData::Coins(), coins);
    EXPECT_TRUE(road->CheckIfRewardIsUnlocked(0));
    ASSERT_NE(OpenRoad(), nullptr);
    EXPECT_TRUE(Shown(0, "CollectedIcon"));
    EXPECT_FALSE(Shown(0, "CollectText"));
    // Clicks the claimed section under the loaded profile; the claim must be refused just as
    // before the restart.
    Click(0);
    EXPECT_EQ(UserData::Coins(), coins);
    EXPECT_EQ(UserData::NumberOfTrophyRoadRewardsReceived(), 1);
    // The tracking list is not cleared by the restart, so the one event is that of the first
    // claim.
    EXPECT_EQ(Collects(), 1);
}

TEST_F(TrophyRoadTest, ARewardWithoutAGrantCannotBeClaimed) {
    road->sectionsDatas = {Section(0, 10, RewardType::LEGENDARY_CHEST), Section(1, 20, RewardType::TOKEN_DOUBLER)};
    // 50 trophies reach both thresholds, so a refusal can come only from the type of reward. The
    // best is set lower, at 20, to show whether a refused claim raises it.
    SetTrophies(50, 20);
    ASSERT_NE(OpenRoad(), nullptr);
    const std::int32_t coins = UserData::Coins(), tokens = AllTokens();
    for (std::size_t i = 0; i < 2; ++i) Click(i);
    EXPECT_FALSE(road->CheckIfRewardIsUnlocked(0));
    EXPECT_FALSE(road->CheckIfRewardIsUnlocked(1));
    EXPECT_EQ(UserData::NumberOfTrophyRoadRewardsReceived(), 0);
    EXPECT_EQ(Collects(), 0);
    // A granted claim would have raised this to 50; a refused one leaves the profile as it was.
    EXPECT_EQ(UserData::MaxTrophies(), 20);
    EXPECT_EQ(UserData::Coins(), coins);
    EXPECT_EQ(AllTokens(), tokens);
    // One line for each of the two clicks.
    EXPECT_EQ(LoggedWith("cannot be granted"), 2);
    EXPECT_TRUE(UIManager::Instance()->IsOpened("TrophyRoad"));
    EXPECT_FALSE(Shown(0, "CollectedIcon"));
}

TEST_F(TrophyRoadTest, AChestKindWithoutDataLeavesItsSectionUnclaimed) {
    road->sectionsDatas = {Section(0, 10, RewardType::REGULAR_CHEST), Section(1, 20, RewardType::BIG_CHEST)};
    SetTrophies(20, 20);
    ASSERT_NE(OpenRoad(), nullptr);
    auto& kinds = Game::ChestManager::Instance()->chestsData;
    // Removed after the road has opened, so the missing data is met by the click and not by the
    // binding of the sections.
    std::erase_if(kinds, [](const auto& chest) { return chest.Get()->chestType == Game::ChestType::BIG; });
    const std::int32_t coins = UserData::Coins();
    Click(1);
    // The claim fails with an exception inside the road's script, which is logged as a failed
    // call; TearDown then expects exactly this one.
    scriptFailures = 1;
    EXPECT_EQ(LoggedWith("No chest data for the trophy-road reward"), 1);
    // The failure comes before anything is recorded or granted, so the section stays unclaimed and
    // the counters below do not move.
    EXPECT_FALSE(road->CheckIfRewardIsUnlocked(1));
    EXPECT_FALSE(Shown(1, "CollectedIcon"));
    EXPECT_EQ(UserData::Coins(), coins);
    EXPECT_EQ(Collects(), 0);
    EXPECT_EQ(UserData::NumberOfTrophyRoadRewardsReceived(), 0);
    EXPECT_TRUE(UIManager::Instance()->IsOpened("TrophyRoad"));
}

TEST_F(TrophyRoadTest, ARoadOfOneSectionSitsAtTheStartAndCanBeClaimed) {
    road->sectionsDatas = {Section(0, 10, RewardType::CHARACTER_TOKENS, 12)};
    SetTrophies(10, 10);
    ASSERT_NE(OpenRoad(), nullptr);
    // Dividing the bar evenly, i / (n - 1), has no meaning for one section, so its position is
    // expected to be 0.
    ASSERT_EQ(Road::pos.size(), 1u);
    EXPECT_EQ(Road::pos[0], 0);
    Frames(3);
    // There is no second section to aim at, so the bar stays at the start instead of gliding.
    EXPECT_EQ(GlideValue(), 0);
    const std::int32_t tokens = AllTokens();
    Click(0);
    // The claim gives exactly the section's number of tokens, with no range as for a chest.
    EXPECT_EQ(AllTokens(), tokens + 12);
    EXPECT_TRUE(road->CheckIfRewardIsUnlocked(0));
}

}  // namespace MenusTests
