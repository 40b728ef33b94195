// The first leaderboard client against the stand-in backend's leaderboards and its
// "leaderboard-write" function, logged in as "p1".

#include "framework/online/LeaderboardService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/online/CloudFunctionService.h"
#include "framework/online/OnlineSettings.h"
#include "framework/online/TrackingService.h"
#include "platform/backend/LeaderboardRoutes.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;
using nlohmann::json;

class LeaderboardServiceTest : public OnlineTests::StandInServiceTest {
protected:
    void AddFirstRoutes() override { Backend::AddLeaderboardRoutes(backend); }
    void SetUp() override {
        StandInServiceTest::SetUp();
        Framework::Log::SetDebugLogEnabled(true);
        OnlineSettings::ApplicationId = "cellblock-android";
        tracking = online->AddComponent<TrackingService>();
        functions = online->AddComponent<CloudFunctionService>();
        leaderboards = online->AddComponent<LeaderboardService>();
        core->Login("p1", "token1");
    }
    void TearDown() override {
        Framework::Log::SetDebugLogEnabled(false);
        OnlineSettings::ApplicationId = savedApplicationId;
        StandInServiceTest::TearDown();
    }
    json LastBody() const { return json::from_msgpack(backend.Requests().back().body); }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const Event& event : tracking->Events()) events.push_back(event.Kind + " " + event.Properties);
        return events;
    }
    // Kept lines under the category that end with the message.
    int Logged(const std::string& category, const std::string& message) const {
        int n = 0;
        for (const std::string& line : logger->Messages())
            n += line.find("[" + category + "]") != std::string::npos && line.ends_with(message) ? 1 : 0;
        return n;
    }
    static std::vector<std::string> Rows(const OperationResult<LeaderboardScorePack>& result) {
        std::vector<std::string> rows;
        if (result.HasData())
            for (const LeaderboardScore& row : result.Data->Scores.value_or(std::vector<LeaderboardScore>{}))
                rows.push_back(row.UserId + " " + std::to_string(row.Score) + " #" + std::to_string(row.Rank));
        return rows;
    }

    std::optional<std::string> savedApplicationId = OnlineSettings::ApplicationId;
    TrackingService* tracking = nullptr;
    CloudFunctionService* functions = nullptr;
    LeaderboardService* leaderboards = nullptr;
};

TEST_F(LeaderboardServiceTest, ADefaultQueryGoesOutWithItsDefaultsAndReadsThePageByRank) {
    for (const auto& [id, score] : std::vector<std::pair<std::string, int>>{{"a", 30}, {"b", 10}, {"c", 20}})
        Backend::SetLeaderboardScore(backend.store(), "weekly", id, score);
    LeaderboardQuery query;
    query.Name = "weekly";
    OperationResult<LeaderboardScorePack> page;
    int finished = 0;
    page.Callback = [&](auto&) { ++finished; };
    Run(leaderboards->Query(query, &page));
    EXPECT_EQ(backend.Requests().back().path, "/api/leaderboard/query");
    EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/json");
    EXPECT_EQ(LastBody(), (json{{"name", "weekly"}, {"count", 50}, {"offset", 0}, {"score", 999999999}, {"ascending", false}}));
    EXPECT_EQ(page.Code, 200);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"a 30 #1", "c 20 #2", "b 10 #3"}));

    OperationResult<LeaderboardScorePack> players;
    Run(leaderboards->GetPlayers("weekly", {"b", "nobody", "a"}, &players));
    EXPECT_EQ(backend.Requests().back().path, "/api/leaderboard/players");
    EXPECT_EQ(LastBody(), (json{{"Context", "weekly"}, {"Names", {"b", "nobody", "a"}}}));
    EXPECT_EQ(Rows(players), (std::vector<std::string>{"b 10 #3", "a 30 #1"}));
}

TEST_F(LeaderboardServiceTest, RanksMapOnlyTheScoresThatHaveOneAndEachScoreOnce) {
    Backend::SetLeaderboardScore(backend.store(), "weekly", "a", 30);
    Backend::SetLeaderboardScore(backend.store(), "weekly", "b", 10);
    OperationResult<LeaderboardScoreRanks> ranks;
    Run(leaderboards->GetRanks("weekly", {10, 20, 30, 10}, &ranks));
    EXPECT_EQ(backend.Requests().back().path, "/api/leaderboard/ranks");
    EXPECT_EQ(LastBody(), (json{{"name", "weekly"}, {"scores", {10, 20, 30, 10}}, {"ranks", nullptr}}));
    ASSERT_TRUE(ranks.HasData());
    const auto mapping = LeaderboardService::MakeMapping(*ranks.Data);
    EXPECT_EQ(mapping, (std::unordered_map<std::int64_t, std::int64_t>{{10, 2}, {30, 1}}));

    LeaderboardScoreRanks unranked;
    unranked.Scores = {1, 2};
    EXPECT_TRUE(LeaderboardService::MakeMapping(unranked).empty());
    unranked.Ranks.emplace();
    (*unranked.Ranks)["2"] = 7;
    EXPECT_EQ(LeaderboardService::MakeMapping(unranked), (std::unordered_map<std::int64_t, std::int64_t>{{2, 7}}));
}

TEST_F(LeaderboardServiceTest, PostsFillTheProfileIdOnlyWhenAbsentAlwaysSetTheAppIdAndOnlyClubScoresKeepTheGroup) {
    struct Case {
        bool group;
        std::optional<std::string> userId;
        std::string path;
        json pid;
        json groupSent;
        std::string debugLine;
    };
    const Case cases[] = {
        {false, std::nullopt, "/prod-leaderboard-write", "p1", nullptr, "Uploaded score 42 on weekly as p1: 200"},
        {false, "p9", "/prod-leaderboard-write", "p9", nullptr, "Uploaded score 42 on weekly as p9: 200"},
        {true, std::nullopt, "/api/leaderboard/group", "p1", "c1", "Uploaded group score 42 on weekly as c1: 200"},
        {true, "p9", "/api/leaderboard/group", "p9", "c1", "Uploaded group score 42 on weekly as c1: 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.pid.dump());
        logger->entries.clear();
        ScoreUpdate update;
        update.LeaderboardName = "weekly";
        update.UserId = c.userId;
        update.Score = 42;
        update.Group = "c1";
        update.ApplicationId = "stale";
        OperationResult<ScoreUpdate> result;
        int finished = 0;
        result.Callback = [&](auto&) { ++finished; };
        Run(c.group ? leaderboards->PostGroupScore(update, &result) : leaderboards->PostScore(update, &result));
        EXPECT_EQ(backend.Requests().back().path, c.path);
        EXPECT_EQ(LastBody(), (json{{"mode", "LATEST"}, {"leaderboardName", "weekly"}, {"pid", c.pid}, {"score", 42},
                                    {"cheater", false}, {"metadata", nullptr}, {"group", c.groupSent},
                                    {"appId", "cellblock-android"}}));
        EXPECT_EQ(result.Code, 200);
        EXPECT_EQ(finished, 1);
        ASSERT_TRUE(result.HasData());
        EXPECT_EQ(result.Data->UserId, c.pid.get<std::string>());
        EXPECT_EQ(result.Data->Group, c.group ? std::optional<std::string>("c1") : std::nullopt);
        EXPECT_EQ(logger->Count(c.debugLine), 1);
        EXPECT_EQ(Logged("Online-LeaderboardService", c.debugLine), 1);
    }
    // The service's two functions: MessagePack POSTs on the functions host.
    const std::string host = "https://" + OnlineSettings::FunctionHostPath + "/prod-";
    EXPECT_EQ(leaderboards->WriteFunction()->Url(), host + "leaderboard-write");
    EXPECT_EQ(leaderboards->RankScoreFunction()->Url(), host + "leaderboard-rank-score");
    EXPECT_EQ(leaderboards->RankScoreFunction()->Method(), "POST");
    EXPECT_EQ(leaderboards->RankScoreFunction()->ContentType(), "application/x-msgpack");
    // Player posts only, each with its event.
    EXPECT_EQ(Events(), (std::vector<std::string>(2, R"(ScoreUpdate {"leaderboardName":"weekly","score":42})")));
    OperationResult<LeaderboardScorePack> page;
    Run(leaderboards->GetPlayers("weekly", {"p1", "p9"}, &page));
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"p1 42 #1", "p9 42 #2"}));
}

TEST_F(LeaderboardServiceTest, AFailedPlayerPostStillQueuesItsEvent) {
    backend.Script("POST", "/prod-leaderboard-write", {{503, "busy"}, {200, "\xc1"}});
    struct Case {
        std::string what;
        std::int64_t code;
        int finishes;
    };
    const Case cases[] = {{"refused", 503, 1}, {"not decoded", 200, 1}, {"no function service", 421, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.code == 421) Engine::Object::Destroy(functions);
        Frame();
        ScoreUpdate update;
        update.LeaderboardName = "weekly";
        update.Score = 5;
        OperationResult<ScoreUpdate> result;
        int finished = 0;
        result.Callback = [&](auto&) { ++finished; };
        Run(leaderboards->PostScore(update, &result));
        EXPECT_EQ(result.Code, c.code);
        EXPECT_EQ(finished, c.finishes);
        EXPECT_FALSE(result.HasData());
    }
    EXPECT_EQ(Events(), (std::vector<std::string>(3, R"(ScoreUpdate {"leaderboardName":"weekly","score":5})")));
    // Without a result of the caller's, the post makes its own.
    Run(leaderboards->PostScore(ScoreUpdate{}, nullptr));
    EXPECT_EQ(Events().size(), 4u);
}

}  // namespace
