// The end-of-game screen on the manual clock, over a real profile and the shipped client data:
// its content filled at once at game over, the groups hidden and popped in order only after
// the display's cover, the podium marks, the disconnection notice, the trophy count-up across
// a league boundary (and none for a loss), the cop bonus count, and the two buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/CharacterPreview.h"
#include "game/flow/hud/EOGScreen.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/PointerEvents.h"
#include "tests/game/flow/hud/ProfileHUDFixture.h"
#include "tests/game/flow/hud/TestTimers.h"

namespace {

using Game::EOGScreen;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;

// Records what the screen asks of the character preview.
class RecordingPreview final : public Game::ICharacterPreview {
public:
    void ChangeCharacterVisual(bool) override {}
    void ShowSpecificCharacter(const std::string& character, bool hideOthers) override {
        shown.emplace_back(character, hideOthers);
    }
    void SetActive(bool) override {}
    std::vector<std::pair<std::string, bool>> shown;
};

class EOGScreenTest : public HUDTests::ProfileHUDTest {
protected:
    void SetUp() override {
        ProfileHUDTest::SetUp();
        timers = HUDTests::RegisterTestTimers();
        StepBy(0.01);
        Engine::Random::InitState(7);
        screen = hud->gameOverRoot.Get()->gameObject()->GetComponentInChildren<EOGScreen>(true);
        ASSERT_NE(screen, nullptr);
        Game::ICharacterPreview::current.Register([this] { return &preview; });
        Game::UserData::SetSelectedCharacter("Yakuza");
        Game::UserData::EOGinfo = {};
    }
    void TearDown() override {
        Game::ICharacterPreview::current.Reset();
        Game::UserData::EOGinfo = {};
        ProfileHUDTest::TearDown();
    }
    void StepBy(double seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // The display and the screen enter the game over as the game manager would tell them,
    // without the end-of-match results, so the record stays as the test wrote it.
    void EnterGameOver(GAMESTATES_INFO info) {
        manager->gameState = GAMESTATES::GAME_OVER;
        hud->OnGameStateChanged(GAMESTATES::GAME_OVER, info);
        screen->OnGameStateChanged(GAMESTATES::GAME_OVER, info);
    }
    // Frames of 0.05 s until the whole sequence has run.
    void RunSequence() {
        for (int i = 0; i < 400; ++i) StepBy(0.05);
    }
    static bool Shown(const Engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
    template <class T>
    static bool Shown(const Engine::Handle<T>& handle) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            return Shown(handle.Get());
        else
            return handle.Get() != nullptr && Shown(handle.Get()->gameObject());
    }
    static std::string TextOf(const Engine::Handle<Engine::UI::Text>& label) { return label.Get()->text(); }
    std::vector<const Engine::Handle<Engine::GameObject>*> Groups() const {
        return {&screen->characterMenu, &screen->rankMenu,        &screen->statsMenu,
                &screen->rewardsMenu,   &screen->playAgainButton, &screen->quitButton};
    }
    // Three lines of the league bar: league, counter, fill.
    std::string Bar() const {
        const Game::RankBar* bar = screen->rankBar.Get();
        return bar->leagueRank.Get()->text() + " " + bar->trophiesCounter.Get()->text() + " " +
               std::to_string(bar->trophiesFill.Get()->fillAmount());
    }

    Game::TimersDataAsset* timers = nullptr;
    EOGScreen* screen = nullptr;
    RecordingPreview preview;
};

TEST_F(EOGScreenTest, TheGameOverOfTheGameManagerFillsTheScreenAndHidesItsGroups) {
    manager->gameState = GAMESTATES::GAMEPLAY;
    Game::UserData::EOGinfo.rank = 4;
    Game::UserData::EOGinfo.totalInmate = 12;
    for (const auto* group : Groups()) group->Get()->SetActive(true);
    GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::DIED);
    for (const auto* group : Groups()) {
        EXPECT_FALSE(group->Get()->activeSelf()) << group->Get()->name();
        EXPECT_EQ(group->Get()->transform()->localScale(), Engine::Vector3(0.5f, 0.5f, 0.5f)) << group->Get()->name();
    }
    EXPECT_EQ(TextOf(screen->rankNbr), "#" + std::to_string(Game::UserData::EOGinfo.rank));
    EXPECT_TRUE(Shown(screen->gameOverGroup));
    EXPECT_FALSE(Shown(screen->victoryGroup));
    EXPECT_EQ(preview.shown, (std::vector<std::pair<std::string, bool>>{{"Yakuza", false}, {"GingerGirl", false}}));
}

TEST_F(EOGScreenTest, GroupsPopInOneAfterTheOtherOnlyOnceTheDisplayHasCoveredTheScreen) {
    EnterGameOver(GAMESTATES_INFO::DIED);
    const float start = Engine::Time::time();
    std::map<std::string, float> popped;
    float rootShown = -1;
    float highestScale = 0;
    for (int i = 0; i < 400; ++i) {
        StepBy(0.05);
        const float now = Engine::Time::time() - start;
        if (rootShown < 0 && hud->gameOverRoot.Get()->enabled()) rootShown = now;
        for (const auto* group : Groups()) {
            const Engine::GameObject* object = group->Get();
            if (object->activeSelf() && !popped.count(object->name())) {
                popped[object->name()] = now;
                EXPECT_GE(rootShown, 0) << object->name() << " popped before the game-over root was shown";
            }
        }
        highestScale = std::max(highestScale, screen->characterMenu.Get()->transform()->localScale().x);
    }
    // The root after the loss's screen time and the safe switch (2.6 s + 1 s), the first group
    // once the fade has covered it as well (0.6 s more).
    EXPECT_NEAR(rootShown, 3.6f, 0.11f);
    ASSERT_EQ(popped.size(), 6u);
    EXPECT_NEAR(popped["CharacterMenu"], 4.2f, 0.11f);
    // Then the rhythm of a loss without cop kills: no count-up, no bonus.
    const std::vector<std::pair<std::string, float>> gaps = {
        {"RankMenu", 0.2f}, {"StatsMenu", 0.8f}, {"RewardsMenu", 0.4f}, {"PlayAgainButton", 0.6f}, {"QuitButton", 0.2f}};
    std::string previous = "CharacterMenu";
    for (const auto& [name, gap] : gaps) {
        // Each wait ends in the first frame past it, so two chained waits may add two frames.
        EXPECT_NEAR(popped[name] - popped[previous], gap, 0.11f) << previous << " to " << name;
        previous = name;
    }
    // Back ease-out: beyond full size on the way, and at it in the end.
    EXPECT_GT(highestScale, 1.02f);
    for (const auto* group : Groups()) EXPECT_FLOAT_EQ(group->Get()->transform()->localScale().x, 1) << group->Get()->name();
}

TEST_F(EOGScreenTest, OnlyAVictoryShowsThePodiumMarkOfItsRank) {
    struct Case {
        GAMESTATES_INFO info;
        int rank;
        std::vector<bool> marks;
    };
    const Case cases[] = {
        {GAMESTATES_INFO::VICTORY, 1, {true, false, false}},
        {GAMESTATES_INFO::VICTORY, 3, {false, false, true}},
        {GAMESTATES_INFO::VICTORY, 6, {false, false, false}},
        {GAMESTATES_INFO::DIED, 1, {false, false, false}},
        {GAMESTATES_INFO::TIME_EXPIRED, 2, {false, false, false}},
    };
    for (const Case& c : cases) {
        Game::UserData::EOGinfo.rank = c.rank;
        EnterGameOver(c.info);
        std::vector<bool> marks;
        for (const auto& mark : screen->podiumRanks) marks.push_back(Shown(mark));
        EXPECT_EQ(marks, c.marks) << Game::ToString(c.info) << " rank " << c.rank;
        EXPECT_EQ(Shown(screen->victoryGroup), c.info == GAMESTATES_INFO::VICTORY);
        EXPECT_EQ(Shown(screen->gameOverGroup), c.info != GAMESTATES_INFO::VICTORY);
    }
}

TEST_F(EOGScreenTest, TheStatisticsReadFromTheRecord) {
    struct Case {
        int hits, shots;
        float destruction, distance;
        std::string accuracy, destructionText, distanceText;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "0%", "$0", "0m"},
        {3, 4, 12.5f, 103.6f, "75%", "$12.5", "104m"},
        {1, 3, 250, 0.4f, "33%", "$250", "0m"},
    };
    for (const Case& c : cases) {
        Game::EndOfGameInfo& r = Game::UserData::EOGinfo;
        r.hits = c.hits;
        r.shotsFired = c.shots;
        r.destruction = c.destruction;
        r.distanceWalked = c.distance;
        r.totalFrags = 7;
        r.totalInmate = 16;
        r.gameTime = "03:12";
        r.bestWeaponID = "Shotgun";
        EnterGameOver(GAMESTATES_INFO::DIED);
        EXPECT_EQ(TextOf(screen->accuracy), c.accuracy);
        EXPECT_EQ(TextOf(screen->destruction), c.destructionText);
        EXPECT_EQ(TextOf(screen->distance), c.distanceText);
        EXPECT_EQ(TextOf(screen->kills), "7");
        EXPECT_EQ(TextOf(screen->time), "03:12");
        EXPECT_EQ(TextOf(screen->bestWeap), "Shotgun");
        for (const auto& total : screen->rankTots) EXPECT_EQ(TextOf(total), "/16");
    }
}

TEST_F(EOGScreenTest, ADisconnectionShowsItsNoticeInPlaceOfTheTrophiesAndRankAndNoCopBonus) {
    struct Case {
        GAMESTATES_INFO info;
        bool notice;
        bool bonus;
        std::vector<std::string> tokenTexts;
    };
    const Case cases[] = {
        {GAMESTATES_INFO::DISCONNECTED, true, false, {"+5"}},
        // The total "+7" is written and, in the same step, the count's first "+6" over it.
        {GAMESTATES_INFO::DIED, false, true, {"+5", "+6", "+7"}},
    };
    for (const Case& c : cases) {
        Game::UserData::EOGinfo = {};
        Game::UserData::EOGinfo.copKills = 2;
        Game::UserData::EOGinfo.collectedToken_Small = 5;
        EnterGameOver(c.info);
        EXPECT_EQ(screen->discoText.Get()->activeSelf(), c.notice);
        EXPECT_EQ(screen->trophiesTexts.Get()->activeSelf(), !c.notice);
        EXPECT_EQ(screen->rankTexts.Get()->activeSelf(), !c.notice);
        std::vector<std::string> tokenTexts = {TextOf(screen->smallTokenText)};
        for (int i = 0; i < 400; ++i) {
            StepBy(0.05);
            if (TextOf(screen->smallTokenText) != tokenTexts.back()) tokenTexts.push_back(TextOf(screen->smallTokenText));
        }
        EXPECT_EQ(tokenTexts, c.tokenTexts) << Game::ToString(c.info);
        EXPECT_EQ(Shown(screen->copsSection), c.bonus);
        if (c.bonus) {
            EXPECT_EQ(TextOf(screen->smallTokenCopsBonusText), "+2");
        }
        EXPECT_TRUE(Shown(screen->quitButton)) << "the rest of the sequence runs the same way";
    }
}

TEST_F(EOGScreenTest, ACountUpAcrossALeagueBoundaryRaisesTheLeagueAndRestartsTheFill) {
    // Leagues begin above 10, 30 and 60 trophies: 25 is three quarters through league 0.
    Game::EndOfGameInfo& r = Game::UserData::EOGinfo;
    r.previousTrophies = 25;
    r.previousLeague = 0;
    r.trophyGains = 10;
    EnterGameOver(GAMESTATES_INFO::VICTORY);
    EXPECT_EQ(Bar(), "1 25/30 " + std::to_string(0.12f + 0.75f * 0.88f));
    std::vector<std::string> bars = {Bar()};
    for (int i = 0; i < 400; ++i) {
        StepBy(0.05);
        if (Bar() != bars.back()) bars.push_back(Bar());
    }
    EXPECT_EQ(TextOf(screen->trophiesText), "+10");
    // The league rises once, on the count that fills league 0, and the fill starts again.
    std::vector<std::string> leagues;
    for (const std::string& bar : bars)
        if (leagues.empty() || leagues.back() != bar.substr(0, 1)) leagues.push_back(bar.substr(0, 1));
    EXPECT_EQ(leagues, (std::vector<std::string>{"1", "2"}));
    const auto raised = std::find_if(bars.begin(), bars.end(), [](const std::string& bar) { return bar[0] == '2'; });
    ASSERT_NE(raised, bars.end());
    EXPECT_EQ(*raised, "2 30/60 " + std::to_string(0.12f));
    EXPECT_EQ(*(raised - 1), "1 29/30 " + std::to_string(0.12f + 0.95f * 0.88f));
    EXPECT_EQ(bars.back(), "2 35/60 " + std::to_string(0.12f + (5.0f / 30) * 0.88f));
}

TEST_F(EOGScreenTest, NoCountUpForALossOrNoGain) {
    for (const int gain : {0, -7}) {
        Game::EndOfGameInfo& r = Game::UserData::EOGinfo;
        r.previousTrophies = 25;
        r.previousLeague = 0;
        r.trophyGains = gain;
        EnterGameOver(GAMESTATES_INFO::DIED);
        const std::string before = Bar();
        RunSequence();
        EXPECT_EQ(Bar(), before) << gain;
        EXPECT_EQ(Bar(), "1 25/30 " + std::to_string(0.12f + 0.75f * 0.88f));
        EXPECT_EQ(TextOf(screen->trophiesText), std::to_string(gain)) << "a loss shows its minus sign, no plus";
    }
}

// Clicks the button before its pop-in (nothing) and after the whole sequence: answers the
// infos of END_OF_GAME the click led to. One click per test: the end of the game unloads the
// level afterwards.
std::vector<std::string> ClickAfterTheSequence(const Engine::Handle<Engine::GameObject>& button,
                                               const std::function<void()>& runSequence) {
    std::vector<std::string> infos;
    auto watch = GameManager::onGameStateChanged().Add([&](GAMESTATES state, GAMESTATES_INFO info) {
        if (state == GAMESTATES::END_OF_GAME) infos.push_back(Game::ToString(info));
    });
    EXPECT_EQ(Engine::UI::PointerEvents::Click(button.Get(), {}), 0) << "not yet shown";
    runSequence();
    EXPECT_EQ(Engine::UI::PointerEvents::Click(button.Get(), {}), 1);
    GameManager::onGameStateChanged().Remove(watch);
    return infos;
}

TEST_F(EOGScreenTest, PlayAgainReachesRestartOnceItHasPoppedIn) {
    EnterGameOver(GAMESTATES_INFO::DIED);
    EXPECT_EQ(ClickAfterTheSequence(screen->playAgainButton, [this] { RunSequence(); }),
              std::vector<std::string>{"RESTART_GAME"});
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::END_OF_GAME);
}

TEST_F(EOGScreenTest, QuitReachesHomeOnceItHasPoppedIn) {
    EnterGameOver(GAMESTATES_INFO::VICTORY);
    EXPECT_EQ(ClickAfterTheSequence(screen->quitButton, [this] { RunSequence(); }),
              std::vector<std::string>{"NONE"});
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::END_OF_GAME);
}

}  // namespace
