// The end-of-game screen's parts: the count-up's rounding (a half to the even integer) and
// its league rise, the cop bonus, the league bar's fill, and the unlock pop-up.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/flow/hud/CopBonus.h"
#include "game/flow/hud/PopupUnlockReward.h"
#include "game/flow/hud/RankBar.h"
#include "game/flow/hud/TrophyCountUp.h"
#include "game/progression/CharacterData.h"
#include "game/progression/TrophiesData.h"
#include "platform/engine/GameObject.h"
#include "tests/game/progression/ProfileFixture.h"

namespace {

using Game::GAMESTATES_INFO;
using Game::TrophyCountUp;

TEST(TrophyCountUpRounding, AHalfGoesToTheEvenInteger) {
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {2.49f, 2},
                                           {2.51f, 3}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {7, 7}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(TrophyCountUp::RoundHalfToEven(value), rounded) << value;
}

// The bonus equals the number of cop kills whether the match was won or lost. A negative count
// gives 0, and a disconnection gives 0 even with 2 kills recorded.
TEST(CopBonusRule, OneTokenPerCopKillButNoneForADisconnection) {
    struct Case {
        int copKills;
        GAMESTATES_INFO info;
        int bonus;
    };
    const Case cases[] = {
        {2, GAMESTATES_INFO::DIED, 2},         {3, GAMESTATES_INFO::COP_VICTORY, 3}, {1, GAMESTATES_INFO::VICTORY, 1},
        {0, GAMESTATES_INFO::DIED, 0},         {-1, GAMESTATES_INFO::DIED, 0},       {2, GAMESTATES_INFO::DISCONNECTED, 0},
    };
    for (const Case& c : cases) {
        Game::EndOfGameInfo record;
        record.copKills = c.copKills;
        EXPECT_EQ(Game::CopBonus(record, c.info), c.bonus) << c.copKills << " " << Game::ToString(c.info);
    }
}

class EOGPartsTest : public ProgressionTests::ProfileTest {
protected:
    // The base set-up and Start come before the trophies data is fetched. The assertion stops a
    // test from handing a null pointer to the counters.
    void SetUp() override {
        ProfileTest::SetUp();
        Start();
        trophies = Game::TrophiesData::Instance();
        ASSERT_NE(trophies, nullptr);
    }
    const Game::TrophiesData* trophies = nullptr;
};

TEST_F(EOGPartsTest, TheCountRisesOneLeagueAFrameAtMostAndNeverInTheLastLeague) {
    // Thresholds 10, 30, 60, ...: a gain of 45 in one frame from 25 passes two boundaries.
    TrophyCountUp jump(trophies, 25, 0, 45, 1);
    // One step as long as the whole count adds the full gain, 25 + 45 = 70. That is past both 30
    // and 60, yet the league only goes from 0 to 1, and the count is over all the same.
    jump.Step(1);
    EXPECT_EQ(jump.trophies(), 70);
    EXPECT_EQ(jump.league(), 1) << "one league per frame";
    EXPECT_FALSE(jump.Running());

    // Leagues are counted from 0, so the last one is the size less one.
    const int last = static_cast<int>(trophies->trophiesByLeagues.size()) - 1;
    TrophyCountUp top(trophies, 1200, last, 100, 2);
    while (top.Running()) top.Step(0.25f);
    EXPECT_EQ(top.trophies(), 1300);
    EXPECT_EQ(top.league(), last);
    // In the last league the trophies still grow, but there is no next threshold to measure
    // against, so the completion stays at 0.
    EXPECT_EQ(top.Completion(), 0);

    // A loss is not counted down: the counter never runs and keeps showing the starting 25. In
    // league 0 the bar spans 10 to 30, so the completion is (25 - 10) / (30 - 10) = 0.75.
    TrophyCountUp none(trophies, 25, 0, -3, 2);
    EXPECT_FALSE(none.Running());
    EXPECT_EQ(none.CounterText(), "25/30");
    EXPECT_FLOAT_EQ(none.Completion(), 0.75f);
}

TEST_F(EOGPartsTest, TheBarMapsTheCompletionOntoItsRangeAndShowsTheLeagueNumber) {
    Engine::GameObject* object = Engine::GameObject::Create("RankBar");
    auto* bar = object->AddComponent<Game::RankBar>();
    bar->leagueRank = Engine::MakeHandle(Engine::GameObject::Create("League")->AddComponent<Engine::UI::Text>());
    bar->trophiesCounter = Engine::MakeHandle(Engine::GameObject::Create("Counter")->AddComponent<Engine::UI::Text>());
    bar->trophiesFill = Engine::MakeHandle(Engine::GameObject::Create("Fill")->AddComponent<Engine::UI::Image>());
    // The fill starts at 0.12 rather than 0, and the completion is spread over the remaining 0.88:
    // a half gives 0.12 + 0.44 = 0.56, and a full league gives 1.
    const std::pair<float, float> cases[] = {{0, 0.12f}, {0.5f, 0.56f}, {1, 1}};
    for (const auto& [completion, fill] : cases) {
        bar->FillTrophies("12/30", completion);
        EXPECT_FLOAT_EQ(bar->trophiesFill.Get()->fillAmount(), fill) << completion;
    }
    EXPECT_EQ(bar->trophiesCounter.Get()->text(), "12/30");
    // The league index starts at 0 while the text starts at 1.
    bar->SetLeague(0);
    EXPECT_EQ(bar->leagueRank.Get()->text(), "1");
}

TEST_F(EOGPartsTest, TheUnlockPopUpNamesACharacterRewardAndIgnoresOthers) {
    Engine::GameObject* object = Engine::GameObject::Create("Popup");
    auto* popUp = object->AddComponent<Game::PopupUnlockReward>();
    popUp->title = Engine::MakeHandle(Engine::GameObject::Create("Title")->AddComponent<Engine::UI::Text>());
    popUp->description = Engine::MakeHandle(Engine::GameObject::Create("Description")->AddComponent<Engine::UI::Text>());
    popUp->rewardIcon = Engine::MakeHandle(Engine::GameObject::Create("Icon")->AddComponent<Engine::UI::RawImage>());

    // The chest carries the same key as the character below, so the reward type alone must make
    // the pop-up ignore it. It has to go first, while the title is still blank; after the
    // character reward an ignored call would leave that text in place.
    Game::SectionsData chest;
    chest.rewardType = Game::RewardType::REGULAR_CHEST;
    chest.rewardKey = "Yakuza";
    popUp->SetRewardPopup(chest);
    EXPECT_EQ(popUp->title.Get()->text(), "");

    Game::SectionsData character;
    character.rewardType = Game::RewardType::CHARACTER;
    character.rewardKey = "Yakuza";
    popUp->SetRewardPopup(character);
    // The expected picture is read from the character data by the reward key, so the test holds
    // whichever texture the character has.
    const Game::CharacterStruct yakuza = Game::CharacterData::Instance()->GetCharacterStruct("Yakuza");
    EXPECT_EQ(popUp->title.Get()->text(), "<color=orange>Yakuza</color> unlocked");
    EXPECT_EQ(popUp->description.Get()->text(), "You can now choose to play with <color=orange>Yakuza</color>");
    EXPECT_EQ(popUp->rewardIcon.Get()->texture(), yakuza.renderTexture.Get());
}

}  // namespace
