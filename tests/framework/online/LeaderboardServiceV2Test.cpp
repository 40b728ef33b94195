// The second leaderboard client and the patch service against the stand-in backend's second
// leaderboards and patch table, logged in as "p1".

#include "framework/online/LeaderboardServiceV2.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/PatchService.h"
#include "platform/backend/LeaderboardV2Routes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using nlohmann::json;
using Entries = LeaderboardServiceV2::Entries;

class LeaderboardServiceV2Test : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddLeaderboardV2Routes(backend);
        boards = online->AddComponent<LeaderboardServiceV2>();
        core->Login("p1", "token1");
        for (const auto& [id, score, country] : std::vector<std::tuple<std::string, int, std::string>>{
                 {"a", 30, "fr"}, {"b", 10, "de"}, {"c", 20, "fr"}, {"d", 40, "de"}})
            Backend::SetLeaderboardV2Score(backend.store(), "clans", id, score, country);
    }
    // Runs the call with a result that counts its finishes; {code, finishes}.
    template <class T, class Start>
    std::pair<std::int64_t, int> Finishes(const Start& start, OperationResult<T>& result) {
        int finished = 0;
        result.Callback = [&](OperationResult<T>&) { ++finished; };
        Run(start(&result));
        result.Callback = nullptr;
        return {result.Code, finished};
    }
    static std::vector<std::string> Texts(const std::optional<Entries>& entries) {
        std::vector<std::string> texts;
        for (const LeaderboardEntityObject& e : entries.value_or(Entries{}))
            texts.push_back(e.EntityId + " " + std::to_string(e.Score) + " #" + std::to_string(e.Rank));
        return texts;
    }
    // Kept lines under the category that end with the message.
    int Logged(const std::string& category, const std::string& message) const {
        int n = 0;
        for (const std::string& line : logger->Messages())
            n += line.find("[" + category + "]") != std::string::npos && line.ends_with(message) ? 1 : 0;
        return n;
    }
    // Console warnings of exactly the text (the console reaches the test's logger).
    int Warnings(const std::string& text) const {
        int n = 0;
        for (const auto& entry : logger->entries)
            n += entry.level == Framework::LogSeverity::Warning && entry.message == text ? 1 : 0;
        return n;
    }

    LeaderboardServiceV2* boards = nullptr;
};

TEST_F(LeaderboardServiceV2Test, EachGuardWarnsWithItsMessageAndFinishesAGivenResultWithoutSending) {
    GetRanksByScoresQuery noScores{"clans", std::vector<std::int64_t>{}, std::nullopt};
    GetRanksByScoresQuery nilScores{"clans", std::nullopt, std::nullopt};
    GetRanksByIdsQuery noIds{"clans", std::vector<std::string>{}, std::nullopt};
    struct Case {
        std::string operation;
        // Runs the call with a result (or with none); its code and finishes.
        std::function<std::pair<std::int64_t, int>(bool withResult)> run;
    };
    const auto call = [&]<class T>(bool with, std::function<Engine::Routine(OperationResult<T>*)> start) {
        OperationResult<T> result;
        if (with) return Finishes<T>(start, result);
        Run(start(nullptr));
        return std::pair<std::int64_t, int>{0, 0};
    };
    const Case cases[] = {
        {"IncrementScore", [&](bool w) { return call.operator()<DummyObject>(w, [&](auto* r) { return boards->IncrementScore(std::nullopt, r); }); }},
        {"IncrementScore", [&](bool w) { return call.operator()<DummyObject>(w, [&](auto* r) { return boards->IncrementScore(IncrementScoreQuery{"", "a", 1, std::nullopt, std::nullopt}, r); }); }},
        {"RegisterScore", [&](bool w) { return call.operator()<DummyObject>(w, [&](auto* r) { return boards->RegisterScore(RegisterScoreQuery{}, r); }); }},
        {"GetRanksRange", [&](bool w) { return call.operator()<Entries>(w, [&](auto* r) { return boards->GetRanksRange(LeaderboardRangeQuery{}, r); }); }},
        {"GetRanksByScores", [&](bool w) { return call.operator()<GetRanksByScoresAnswer>(w, [&](auto* r) { return boards->GetRanksByScores(noScores, r); }); }},
        {"GetRanksByScores", [&](bool w) { return call.operator()<GetRanksByScoresAnswer>(w, [&](auto* r) { return boards->GetRanksByScores(nilScores, r); }); }},
        {"GetRanksByIds", [&](bool w) { return call.operator()<Entries>(w, [&](auto* r) { return boards->GetRanksByIds(noIds, r); }); }},
        {"GetLeaderboardCount", [&](bool w) { return call.operator()<LeaderboardCountAnswer>(w, [&](auto* r) { return boards->GetLeaderboardCount("", "fr", r); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const std::string warning = "Bad request data in query " + c.operation;
        const int before = Warnings(warning);
        EXPECT_EQ(c.run(true), (std::pair<std::int64_t, int>{0, 1}));
        c.run(false);
        EXPECT_EQ(Warnings(warning), before + 2);
    }
    Frames(3);
    EXPECT_EQ(core->RequestsCount, 0);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(LeaderboardServiceV2Test, RangesAndCountsFollowTheCountryScopeAndAnAbsentCountryGoesOutAsNil) {
    struct Case {
        std::optional<std::string> country;
        std::vector<std::string> range;
        std::int32_t count;
    };
    const Case cases[] = {
        {std::nullopt, {"d 40 #1", "a 30 #2", "c 20 #3", "b 10 #4"}, 4},
        {"fr", {"a 30 #1", "c 20 #2"}, 2},
        {"it", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country.value_or("none"));
        const json country = c.country ? json(*c.country) : json(nullptr);
        LeaderboardRangeQuery query;
        query.LeaderboardName = "clans";
        query.Country = c.country;
        OperationResult<Entries> range;
        EXPECT_EQ(Finishes<Entries>([&](auto* r) { return boards->GetRanksRange(query, r); }, range),
                  (std::pair<std::int64_t, int>{200, 1}));
        EXPECT_EQ(backend.Requests().back().path, "/api/leaderboardv2/getrange");
        EXPECT_EQ(LastMessagePackBody(), (json{{"ldb_name", "clans"}, {"ref_score", nullptr}, {"count", 50}, {"offset", 0},
                                               {"ascending", false}, {"country", country}}));
        EXPECT_EQ(Texts(range.Data), c.range);
        OperationResult<LeaderboardCountAnswer> count;
        EXPECT_EQ(Finishes<LeaderboardCountAnswer>([&](auto* r) { return boards->GetLeaderboardCount("clans", c.country, r); }, count),
                  (std::pair<std::int64_t, int>{200, 1}));
        EXPECT_EQ(backend.Requests().back().path, "/api/leaderboardv2/getcount");
        EXPECT_EQ(LastMessagePackBody(), (json{{"ldb_name", "clans"}, {"country", country}}));
        ASSERT_TRUE(count.HasData());
        EXPECT_EQ(count.Data->count, c.count);
    }
    // A page below a reference score, worst first.
    LeaderboardRangeQuery below;
    below.LeaderboardName = "clans";
    below.ReferenceScore = 30;
    below.Ascending = true;
    below.Count = 2;
    OperationResult<Entries> page;
    Finishes<Entries>([&](auto* r) { return boards->GetRanksRange(below, r); }, page);
    EXPECT_EQ(Texts(page.Data), (std::vector<std::string>{"b 10 #4", "c 20 #3"}));
    EXPECT_EQ(Logged("GetRanksRange", "Success Request"), 4);
}

TEST_F(LeaderboardServiceV2Test, ScoresAddUpAndRanksAreReadByScoreAndById) {
    OperationResult<DummyObject> written;
    EXPECT_EQ(Finishes<DummyObject>([&](auto* r) { return boards->IncrementScore(IncrementScoreQuery{"clans", "b", 25, "tag", "de"}, r); }, written),
              (std::pair<std::int64_t, int>{200, 1}));
    EXPECT_EQ(LastMessagePackBody(), (json{{"ldb_name", "clans"}, {"id", "b"}, {"increment_value", 25}, {"meta", "tag"},
                                           {"target_Country", "de"}}));
    EXPECT_FALSE(written.HasData());
    RegisterScoreQuery registered{"clans", "e", 5, std::nullopt, "club7", "it", "fr"};
    EXPECT_EQ(Finishes<DummyObject>([&](auto* r) { return boards->RegisterScore(registered, r); }, written),
              (std::pair<std::int64_t, int>{200, 1}));
    EXPECT_EQ(LastMessagePackBody(), (json{{"ldb_name", "clans"}, {"id", "e"}, {"score", 5}, {"meta", nullptr},
                                           {"clan_id", "club7"}, {"country", "it"}, {"clan_country", "fr"}}));
    EXPECT_EQ(Logged("NewLeaderboardService", "IncrementScore success"), 1);
    EXPECT_EQ(Logged("NewLeaderboardService", "RegisterScore success"), 1);

    OperationResult<Entries> byIds;
    Finishes<Entries>([&](auto* r) { return boards->GetRanksByIds(GetRanksByIdsQuery{"clans", std::vector<std::string>{"e", "b", "zz"}, std::nullopt}, r); }, byIds);
    EXPECT_EQ(Texts(byIds.Data), (std::vector<std::string>{"e 5 #5", "b 35 #2"}));
    ASSERT_EQ(byIds.Data->size(), 2u);
    EXPECT_EQ((*byIds.Data)[1].Metadata, (std::vector<std::uint8_t>{'t', 'a', 'g'}));

    OperationResult<GetRanksByScoresAnswer> byScores;
    Finishes<GetRanksByScoresAnswer>([&](auto* r) { return boards->GetRanksByScores(GetRanksByScoresQuery{"clans", std::vector<std::int64_t>{40, 35, 12}, std::nullopt}, r); }, byScores);
    EXPECT_EQ(LastMessagePackBody(), (json{{"ldb_name", "clans"}, {"scores", {40, 35, 12}}, {"country", nullptr}}));
    ASSERT_TRUE(byScores.HasData());
    struct Case {
        std::int64_t score, rank;
    };
    for (const Case& c : {Case{40, 1}, Case{35, 2}, Case{12, -1}, Case{30, -1}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(byScores.Data->GetRankOfScore(c.score), c.rank);
    }
    EXPECT_EQ(GetRanksByScoresAnswer{}.GetRankOfScore(40), -1);
}

TEST_F(LeaderboardServiceV2Test, AFailedOrUndecodableAnswerFinishesWithoutDataAndAFailureIsLoggedAsAnError) {
    backend.Script("POST", "/api/leaderboardv2/getranksbyids", {{500, "down"}, {200, "\xc1"}});
    const GetRanksByIdsQuery query{"clans", std::vector<std::string>{"a"}, std::nullopt};
    for (const std::int64_t code : {500, 200}) {
        SCOPED_TRACE(code);
        OperationResult<Entries> result;
        EXPECT_EQ(Finishes<Entries>([&](auto* r) { return boards->GetRanksByIds(query, r); }, result),
                  (std::pair<std::int64_t, int>{code, 1}));
        EXPECT_FALSE(result.HasData());
    }
    EXPECT_EQ(Logged("NewLeaderboardService", "GetRanksByIds failed with code : 500"), 1);
}

TEST_F(LeaderboardServiceV2Test, APatchIsAskedOneFrameAfterItsStart) {
    PatchService* patcher = online->AddComponent<PatchService>();
    Backend::SetPatch(backend.store(), "1.4.2", "patch-7");
    struct Case {
        std::string version;
        std::string patch;
    };
    for (const Case& c : {Case{"1.4.2", "patch-7"}, Case{"0.9", ""}}) {
        SCOPED_TRACE(c.version);
        const std::int64_t sent = core->RequestsCount;
        OperationResult<PatchServiceAnswer> result;
        int finished = 0;
        result.Callback = [&](auto&) { ++finished; };
        patcher->GetPatch(&result, c.version);
        EXPECT_EQ(core->RequestsCount, sent);
        Frame();
        EXPECT_EQ(core->RequestsCount, sent + 1);
        RunFramesWhile([&] { return finished == 0; });
        EXPECT_EQ(backend.Requests().back().path, "/api/patcher/client");
        EXPECT_EQ(LastMessagePackBody(), (json{{"version", c.version}}));
        EXPECT_EQ(result.Code, 200);
        EXPECT_EQ(finished, 1);
        ASSERT_TRUE(result.HasData());
        EXPECT_EQ(result.Data->Patch, c.patch);
    }
}

}  // namespace
