// Trophies and the trophy road: leagues, progress and gains over thresholds and curves of the
// tests' own, the editor tools, the default data, and the claims kept with the profile.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/common/ClientData.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/TrophyRoadData.h"
#include "platform/engine/Resources.h"
#include "tests/game/progression/ProfileFixture.h"

namespace {

using Engine::AnimationCurve;
using Engine::MinMaxCurve;
using Game::TrophiesData;
using Game::TrophyRoadData;

class TrophiesTest : public ProgressionTests::ProfileTest {
protected:
    // A trophies asset of the test's own, not a resource.
    static TrophiesData* Make(std::vector<std::int32_t> thresholds, MinMaxCurve gains = MinMaxCurve()) {
        auto* data = Engine::AssetObject::Create<TrophiesData>();
        data->trophiesByLeagues = std::move(thresholds);
        data->trophiesCurve = std::move(gains);
        return data;
    }
    // Counts what has been logged so far, so a test compares it with an earlier count to see what
    // one call added.
    int EmptyTableErrors() const { return logger->Count("trophiesByLeagues is empty"); }
};

TEST_F(TrophiesTest, LeaguesThresholdsAndProgressOverAThresholdTable) {
    const TrophiesData& data = *Make({0, 100, 250});
    const struct {
        std::int32_t trophies;
        std::int32_t league;
    } leagues[] = {{-5, 0}, {0, 0}, {100, 0}, {101, 1}, {250, 1}, {251, 2}, {9999, 2}};
    // A threshold must be exceeded to enter its league: 100 trophies are still league 0, and 101
    // are league 1. Below the first threshold the league stays 0, and past the last one it stays
    // at the last index, 2.
    for (const auto& c : leagues) EXPECT_EQ(data.GetLeagueFromTrophies(c.trophies), c.league) << c.trophies;

    const struct {
        std::int32_t league;
        std::int32_t threshold;
    } thresholds[] = {{0, 0}, {1, 100}, {2, 250}, {7, 250}, {-1, 0}};
    // A league outside the table is clamped to its ends: league 7 reads the last threshold, 250,
    // and league -1 reads the first, 0.
    for (const auto& c : thresholds) EXPECT_EQ(data.GetMinTrophiesFromLeague(c.league), c.threshold) << c.league;

    const struct {
        std::int32_t trophies;
        std::int32_t league;
        float progress;
    } progress[] = {
        {50, 0, 0.5f}, {100, 0, 1}, {175, 1, 0.5f}, {90, 1, 0}, {400, 1, 1}, {300, 2, 0}, {5000, 2, 0}, {250, 2, 0},
    };
    // Progress is the share of the way from the league's threshold to the next: 175 in league 1 is
    // (175 - 100) / (250 - 100) = 0.5. It is held between 0 and 1, so 90 gives 0 and 400 gives 1.
    // The last league has no next threshold, and its progress is 0 for any of the trophies tried.
    for (const auto& c : progress)
        EXPECT_FLOAT_EQ(data.CalculateSpecificLeagueCompletion(c.trophies, c.league), c.progress)
            << c.trophies << " in league " << c.league;
    // Clamping a league that is out of range is normal use and must not be reported as an empty
    // table.
    EXPECT_EQ(EmptyTableErrors(), 0);
}

TEST_F(TrophiesTest, GainsOverCurvesOfEachMode) {
    // A key is a time, a value and two slopes. With both slopes equal to the slope of the line
    // between the keys, the curve is that straight line, and the expected gains can be worked out
    // by hand.
    const AnimationCurve byRank({{1, 1, 1, 1}, {16, 16, 1, 1}});       // the rank
    const AnimationCurve lower({{1, 10, -1, -1}, {16, -5, -1, -1}});   // 11 - rank
    const AnimationCurve upper({{1, 5, -1.6f, -1.6f}, {16, -19, -1.6f, -1.6f}});  // 6.6 - 1.6 rank
    // The league blends the two bounds by (league - 1) / 13, held between 0 and 1, and the result
    // is rounded up. League 8 between -10 and 20 gives -10 + 30 * 7 / 13 = 6.15, so 7. League 7 at
    // rank 2 goes from 9 towards 3.4 by 6/13, which is 6.42, so 7 again. Rounding up shrinks a
    // loss: -17.4 becomes -17.
    const struct {
        const char* what;
        MinMaxCurve curve;
        std::int32_t league;
        std::int32_t rank;
        std::int32_t gain;
    } cases[] = {
        {"a constant, rounded up", MinMaxCurve(7.2f), 3, 9, 8},
        {"two constants, league 1 is the lower one", MinMaxCurve(-10, 20), 1, 1, -10},
        {"two constants, league 0 clamps to the lower one", MinMaxCurve(-10, 20), 0, 1, -10},
        {"two constants, league 14 is the upper one", MinMaxCurve(-10, 20), 14, 1, 20},
        {"two constants, league 8 blends 7/13 of the way", MinMaxCurve(-10, 20), 8, 1, 7},
        {"a curve times its multiplier", MinMaxCurve(2.5f, byRank), 0, 5, 13},
        {"a curve, rank 20 is read as rank 16", MinMaxCurve(2.5f, byRank), 0, 20, 40},
        {"two curves, league 1 reads the lower bound", MinMaxCurve(1, lower, upper), 1, 4, 7},
        {"two curves, league 20 reads the upper bound", MinMaxCurve(1, lower, upper), 20, 4, 1},
        {"two curves, a loss rounds up towards zero", MinMaxCurve(1, lower, upper), 14, 15, -17},
        {"two curves, league 7 blends 6/13 of the way", MinMaxCurve(1, lower, upper), 7, 2, 7},
    };
    // The league is passed in and not derived from trophies, so a table with a single threshold is
    // enough here.
    for (const auto& c : cases) EXPECT_EQ(Make({0}, c.curve)->CalculateTrophyGains(c.league, c.rank), c.gain) << c.what;
}

TEST_F(TrophiesTest, AnEmptyThresholdTableGivesLeagueZeroThresholdZeroAndProgressZeroWithOneErrorEach) {
    const TrophiesData& data = *Make({});
    // The running count goes up by one before each comparison, so every call has to log exactly
    // one error: neither none nor a second one from a nested lookup.
    int errors = EmptyTableErrors();
    EXPECT_EQ(data.GetLeagueFromTrophies(500), 0);
    EXPECT_EQ(EmptyTableErrors(), ++errors);
    EXPECT_EQ(data.GetMinTrophiesFromLeague(3), 0);
    EXPECT_EQ(EmptyTableErrors(), ++errors);
    EXPECT_EQ(data.CalculateSpecificLeagueCompletion(500, 0), 0);
    EXPECT_EQ(EmptyTableErrors(), ++errors);
}

TEST_F(TrophiesTest, TheTrophiesToolMakesTheThresholdsFromTheLeagueCurve) {
    TrophiesData& data = *Make({1, 2, 3});
    data.leagueCurve = AnimationCurve({{0, 0, 99.9f, 99.9f}, {4.5f, 449.55f, 99.9f, 99.9f}});  // 99.9 t
    data.testAglo = false;
    data.OnValidate();
    // The table still holds the values it was made with, although the curve would give others.
    EXPECT_EQ(data.trophiesByLeagues, (std::vector<std::int32_t>{1, 2, 3}));  // switch off: nothing
    data.testAglo = true;
    data.OnValidate();
    // The curve is read at the whole times 1 to 4, as its last key lies at 4.5, and the values are
    // cut down to integers: 99.9 gives 99 and 399.6 gives 399. Time 0 adds no threshold.
    EXPECT_EQ(data.trophiesByLeagues, (std::vector<std::int32_t>{99, 199, 299, 399}));
    data.leagueCurve = AnimationCurve();
    // A curve without keys has no time to read, so the tool leaves an empty table and does not
    // keep the four earlier thresholds.
    data.TestAlgo();
    EXPECT_TRUE(data.trophiesByLeagues.empty());
}

TEST_F(TrophiesTest, TheRoadToolNumbersTheSectionsAndMakesTheirTrophiesTheThresholds) {
    // The road tool writes its thresholds into this shared instance and not into the road, so the
    // instance has to exist before the tool runs.
    ASSERT_NE(TrophiesData::Instance(), nullptr);
    auto* road = Engine::AssetObject::Create<TrophyRoadData>();
    for (std::int32_t trophies : {5, 50, 500}) {
        Game::SectionsData section;
        // All three sections start with the same wrong number, so both a tool that did nothing and
        // one that ran can be told from the result.
        section.idSection = 7;
        section.valueUnlocked = trophies;
        road->sectionsDatas.push_back(section);
    }
    road->OnValidate();
    EXPECT_EQ(road->sectionsDatas[2].idSection, 7);  // switch off: nothing
    road->fillSectionID = true;
    road->OnValidate();
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(road->sectionsDatas[static_cast<std::size_t>(i)].idSection, i);
    EXPECT_EQ(TrophiesData::Instance()->trophiesByLeagues, (std::vector<std::int32_t>{5, 50, 500}));
    // The new thresholds are in use at once: 51 is above 50 and not above 500, which is league 1.
    EXPECT_EQ(TrophiesData::Instance()->GetLeagueFromTrophies(51), 1);
}

TEST_F(TrophiesTest, TheDefaultDataReadAndAgree) {
    const TrophiesData* trophies = TrophiesData::Instance();
    const TrophyRoadData* road = TrophyRoadData::Instance();
    ASSERT_NE(trophies, nullptr);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(trophies->trophiesCurve.mode, Engine::ParticleSystemCurveMode::TwoCurves);
    // Fifteen sections make the leagues 0 to 14. The threshold table must have the same length,
    // since the loop below reads both with one index.
    ASSERT_EQ(road->sectionsDatas.size(), 15u);
    ASSERT_EQ(trophies->trophiesByLeagues.size(), road->sectionsDatas.size());
    int characters = 0;
    for (std::size_t i = 0; i < road->sectionsDatas.size(); ++i) {
        const Game::SectionsData& s = road->sectionsDatas[i];
        EXPECT_EQ(s.idSection, static_cast<std::int32_t>(i));
        // The trophies that unlock a section are also its league's threshold. The two data files
        // repeat these numbers, so a change in one has to be made in the other.
        EXPECT_EQ(trophies->trophiesByLeagues[i], s.valueUnlocked);
        if (s.rewardType == Game::RewardType::CHARACTER) {
            ++characters;
            // A character reward has to name its character, so an absent key would leave nothing
            // to hand out.
            EXPECT_TRUE(s.rewardKey.has_value());
        }
    }
    EXPECT_EQ(characters, 4);
    // A first match in the lowest league wins trophies; a last place high up loses some.
    EXPECT_GT(trophies->CalculateTrophyGains(0, 1), 0);
    EXPECT_LT(trophies->CalculateTrophyGains(14, 16), 0);
}

TEST_F(TrophiesTest, AFileWithAnUnknownNameIsLoggedAndItsResourceStaysAbsent) {
    const struct {
        const char* path;
        const char* text;
        const char* logged;
    } cases[] = {
        {"TrophyRoadData", R"({"$class": "TrophyRoadData", "sectionsDatas": [{"rewardType": "PONY"}]})",
         "field 'sectionsDatas[0].rewardType': unknown reward type 'PONY'"},
        {"TrophiesData", R"({"$class": "TrophiesData", "trophiesCurve": {"mode": "Wavy"}})",
         "field 'trophiesCurve.mode': unknown mode 'Wavy'"},
        {"TrophiesData", R"({"$class": "TrophiesData", "leagueCurve": [{"time": 1, "slope": 2}]})",
         "field 'leagueCurve[0].slope': unknown field"},
    };
    for (const auto& c : cases) {
        // An empty entry replaces whatever the path held before. Otherwise the load at the end of
        // the loop could find earlier, valid data and hide what the bad text did.
        Engine::Resources::Register(c.path, nullptr);
        const int before = logger->Count(c.logged);
        EXPECT_FALSE(Game::ClientData::RegisterText(c.text, c.path, std::string(c.path) + ".json")) << c.text;
        EXPECT_EQ(logger->Count(c.logged), before + 1) << c.text;
        // A text that fails leaves nothing behind, not even an object with the fields that were
        // read before the error.
        EXPECT_EQ(Engine::Resources::Load(c.path, Engine::ObjectKind::Object), nullptr);
    }
}

TEST_F(TrophiesTest, AClaimIsReadBackAfterASaveAndALoad) {
    const TrophyRoadData* road = TrophyRoadData::Instance();
    ASSERT_NE(road, nullptr);
    // The road data can be read without a profile. Asking about a claim then answers false, and
    // making one changes nothing but the log.
    EXPECT_FALSE(road->CheckIfRewardIsUnlocked(3));  // no profile yet
    road->UnlockReward(3);                            // dropped, logged
    EXPECT_EQ(logger->Count("UnlockReward: no profile"), 1);

    ASSERT_NE(Start(), nullptr);
    // The claim attempted before the start was not kept for later, so it does not appear in the
    // new profile.
    EXPECT_FALSE(road->CheckIfRewardIsUnlocked(3));
    road->UnlockReward(3);
    EXPECT_TRUE(road->CheckIfRewardIsUnlocked(3));
    EXPECT_FALSE(road->CheckIfRewardIsUnlocked(4));
    Quit();

    ASSERT_NE(Start(), nullptr);
    // The same road object is asked after the second start, and its answer now comes from the
    // claim that went through the save.
    EXPECT_TRUE(road->CheckIfRewardIsUnlocked(3));
    EXPECT_FALSE(road->CheckIfRewardIsUnlocked(4));
}

}  // namespace
