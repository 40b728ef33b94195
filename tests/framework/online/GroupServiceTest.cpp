// Clubs against the stand-in backend's club routes (and its second leaderboards for the
// clubs' scores), logged in as "p1".

#include "framework/online/GroupService.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/IdentityService.h"
#include "platform/backend/GroupRoutes.h"
#include "platform/backend/LeaderboardV2Routes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using nlohmann::json;
using Bytes = std::vector<std::uint8_t>;
using Outcome = std::pair<std::int64_t, int>;  // code, finishes
using Members = std::vector<std::pair<std::string, std::int64_t>>;

// Each test starts with the same three clubs, and many expectations rest on them: "c1" has two
// members including the logged-in player, "c2" has one and "c3" has none.
class GroupServiceTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddLeaderboardV2Routes(backend);
        Backend::AddGroupRoutes(backend);
        groups = online->AddComponent<GroupService>();
        core->Login("p1", "token1");
        // "Azerty" and "azimut" differ in the case of their first letter on purpose of the search
        // test, where one pattern must find both. Changing names or member counts here shifts the
        // expected lists there.
        Backend::SetGroup(backend.store(), "c1", "Azerty", {"p1", "p2"});
        Backend::SetGroup(backend.store(), "c2", "Bastion", {"p3"});
        Backend::SetGroup(backend.store(), "c3", "azimut");
    }
    // Takes single and batch results alike: the type is deduced from the result, and the
    // callback's generic parameter fits either. It gives the code and how often the call finished,
    // so a double finish shows up as 2.
    template <class T, class Start>
    Outcome Finishes(const Start& start, T& result) {
        int finished = 0;
        result.Callback = [&](auto&) { ++finished; };
        Run(start(&result));
        // The guard test passes the same results in again and again, and the callback refers to a
        // local counter, so it must not stay behind.
        result.Callback = nullptr;
        return {result.Code, finished};
    }
    // The answer envelope around the data, as the backend writes it.
    static std::string Envelope(const json& data) {
        // Built from iterators, the string keeps the exact length, so zero bytes in the
        // MessagePack data don't cut it short.
        const Bytes bytes = json::to_msgpack(json{{"status", 200}, {"data", data}});
        return std::string(bytes.begin(), bytes.end());
    }
    // Flattens each club to id:name:score:members, such as "c1:Azerty:42:2". A missing score shows
    // as "-", and a missing member list as "nil", which keeps it apart from an empty one, shown as
    // "0". A result without data gives an empty list.
    static std::vector<std::string> Names(const BatchOperationResult<Group>& result) {
        std::vector<std::string> names;
        for (const Group& group : result.Data.value_or(std::vector<Group>{}))
            names.push_back(group.GroupId.value_or("") + ":" + group.Name.value_or("") + ":" +
                            group.ReferencedLeaderboardScore.value_or("-") + ":" +
                            (group.Members ? std::to_string(group.Members->size()) : "nil"));
        return names;
    }

    GroupService* groups = nullptr;
};

TEST_F(GroupServiceTest, ClubsAreCreatedWithTheBackendsIdOrOnlyTheGivenOne) {
    OperationResult<Group> made;
    EXPECT_EQ(Finishes([&](auto* r) { return groups->CreateGroup(r); }, made), (Outcome{200, 1}));
    EXPECT_EQ(backend.Requests().back().path, "/api/group/create");
    EXPECT_TRUE(backend.Requests().back().body.empty());
    ASSERT_TRUE(made.HasData());
    // Three clubs exist already, so the backend's next id is "g4". The logged-in player becomes
    // its one member, with rank 0.
    EXPECT_EQ(made.Data->GroupId, "g4");
    EXPECT_EQ(Backend::GroupMembers(backend.store(), "g4"), (Members{{"p1", 0}}));

    struct Case {
        std::string id;
        Outcome outcome;
        bool data;
    };
    // Both rounds send the same id, so their order matters: the first creates "c7", and the second
    // runs into it and gets 409 without data.
    for (const Case& c : {Case{"c7", {200, 1}, true}, Case{"c7", {409, 1}, false}}) {
        SCOPED_TRACE(c.outcome.first);
        OperationResult<Group> forced;
        EXPECT_EQ(Finishes([&](auto* r) { return groups->CreateGroupWithID(r, c.id); }, forced), c.outcome);
        EXPECT_EQ(LastMessagePackBody(), (json{{"gid", "c7"}, {"name", nullptr}, {"cheater", false}, {"metadata", nullptr},
                                               {"members", nullptr}, {"score", nullptr}}));
        EXPECT_EQ(forced.HasData(), c.data);
    }
}

// Unlike the counter service's guards, these set no code and never call back. Code that waits for
// the callback after such a call would wait forever, so callers have to check their arguments
// first.
TEST_F(GroupServiceTest, EachGuardSendsNothingAndLeavesItsResultUnfinished) {
    // Logging out this way is what stops the first two rows, whose arguments are fine. The rows
    // after them each lack an argument of their own.
    core->ProfileId.clear();
    struct Case {
        std::string what;
        std::function<Outcome()> run;
    };
    // The rows can share these results because a refused call leaves them untouched; a row that
    // did finish would also spoil the checks of the rows after it.
    OperationResult<DummyObject> plain;
    BatchOperationResult<Group> batch;
    const Case cases[] = {
        {"SetName without a profile id", [&] { return Finishes([&](auto* r) { return groups->SetName("c1", "New", r); }, plain); }},
        {"SetMetadata without a profile id", [&] { return Finishes([&](auto* r) { return groups->SetMetadata("c1", Bytes{1}, r); }, plain); }},
        {"SetMemberMetadata without a club", [&] { return Finishes([&](auto* r) { return groups->SetMemberMetadata("", "p1", Bytes{1}, r); }, plain); }},
        {"SetMemberMetadata without a profile", [&] { return Finishes([&](auto* r) { return groups->SetMemberMetadata("c1", "", Bytes{1}, r); }, plain); }},
        {"SetMemberRank without a club", [&] { return Finishes([&](auto* r) { return groups->SetMemberRank("", "p1", 2, r); }, plain); }},
        {"RemoveUserFromClub without a profile", [&] { return Finishes([&](auto* r) { return groups->RemoveUserFromClub("c1", "", r); }, plain); }},
        {"QueryGroups without a filter", [&] { return Finishes([&](auto* r) { return groups->QueryGroups(GroupQuery{}, r); }, batch); }},
        {"GetGroups of no ids", [&] { return Finishes([&](auto* r) { return groups->GetGroups({}, r, "clans", true); }, batch); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), (Outcome{0, 0}));
        EXPECT_FALSE(plain.HasData());
        EXPECT_FALSE(batch.HasData());
    }
    // Without a result of the caller's, too.
    Run(groups->SetName("c1", "New", nullptr));
    Run(groups->GetGroups({}, nullptr));
    Run(groups->QueryGroups(GroupQuery{}, nullptr));
    // Leaves time for a wrongly queued request to show up in the counts.
    Frames(3);
    EXPECT_EQ(core->RequestsCount, 0);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(GroupServiceTest, NamesAndMetadataGoOutAsTheirUpdatesAndNothingIsDecoded) {
    struct Case {
        std::string path;
        std::function<Engine::Routine(OperationResult<DummyObject>*)> start;
        json body;
    };
    // The name update calls the club "gid", the metadata updates call it "id". The member update's
    // body holds the club and the bytes but no profile id; the read further down finds the bytes
    // on "p1", the logged-in player.
    const Case cases[] = {
        {"/api/group/name", [&](auto* r) { return groups->SetName("c1", "Azure", r); }, {{"gid", "c1"}, {"name", "Azure"}}},
        {"/api/group/metadata", [&](auto* r) { return groups->SetMetadata("c1", Bytes{1, 2}, r); },
         {{"id", "c1"}, {"metadata", json::binary({1, 2})}}},
        {"/api/group/member/metadata", [&](auto* r) { return groups->SetMemberMetadata("c1", "p1", Bytes{9}, r); },
         {{"id", "c1"}, {"metadata", json::binary({9})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        OperationResult<DummyObject> result;
        EXPECT_EQ(Finishes(c.start, result), (Outcome{200, 1}));
        EXPECT_EQ(backend.Requests().back().path, c.path);
        EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/json");
        EXPECT_EQ(LastMessagePackBody(), c.body);
        // These calls report success through the code alone; the result stays without data even
        // after a 200.
        EXPECT_FALSE(result.HasData());
    }
    // Reading the club back shows that all three updates reached the store, not just that their
    // requests looked right.
    BatchOperationResult<Group> read;
    EXPECT_EQ(Finishes([&](auto* r) { return groups->GetGroups({"c1"}, r); }, read), (Outcome{200, 1}));
    ASSERT_EQ(read.Data->size(), 1u);
    const Group& club = read.Data->front();
    EXPECT_EQ(club.Name, "Azure");
    EXPECT_EQ(club.Metadata, (Bytes{1, 2}));
    ASSERT_TRUE(club.Members);
    ASSERT_EQ(club.Members->size(), 2u);
    EXPECT_EQ(club.Members->front().ProfileId, "p1");
    EXPECT_EQ(club.Members->front().Metadata, (Bytes{9}));
}

TEST_F(GroupServiceTest, RemovingAMemberSendsANilRankAndIsRetriedByTheDefaults) {
    // Just the first request gets the 503; the next one reaches the ordinary route. The caller
    // sees a single finish with 200 and nothing of the failure in between.
    backend.Script("POST", "/api/group/member/rank", {{503, "busy"}});
    OperationResult<DummyObject> removed;
    EXPECT_EQ(Finishes([&](auto* r) { return groups->RemoveUserFromClub("c1", "p2", r); }, removed), (Outcome{200, 1}));
    EXPECT_EQ(backend.CountOf("POST", "/api/group/member/rank"), 2u);
    EXPECT_EQ(LastMessagePackBody(), (json{{"gid", "c1"}, {"pid", "p2"}, {"rank", nullptr}, {"icc", false}}));
    // The retry options in the result count down as the call runs: two requests leave them two
    // below the preset. A result used again would start with what is left.
    EXPECT_EQ(removed.Retry.MaxRetries, RetryOptions::RetryWithDefaults().MaxRetries - 2);
    EXPECT_EQ(Backend::GroupMembers(backend.store(), "c1"), (Members{{"p1", 0}}));

    OperationResult<DummyObject> ranked;
    // "p4" was not in the club before, so setting a rank also adds the member. The trailing true
    // goes out as "icc", which is false when left out, as in the removal above.
    EXPECT_EQ(Finishes([&](auto* r) { return groups->SetMemberRank("c1", "p4", 3, r, true); }, ranked), (Outcome{200, 1}));
    EXPECT_EQ(LastMessagePackBody(), (json{{"gid", "c1"}, {"pid", "p4"}, {"rank", 3}, {"icc", true}}));
    EXPECT_EQ(Backend::GroupMembers(backend.store(), "c1"), (Members{{"p1", 0}, {"p4", 3}}));
}

// The clubs come back in the order asked for, "c2" before "c1", and the unknown id is left out
// without failing the batch.
TEST_F(GroupServiceTest, ABatchGivesTheKnownClubsInOrderWithTheirScoresOnTheReferencedBoard) {
    Backend::SetLeaderboardV2Score(backend.store(), "clans", "c1", 42);
    struct Case {
        std::optional<std::string> board;
        bool v2;
        std::vector<std::string> names;
    };
    // A score appears in the middle row alone: it takes both the board's name and the v2 flag,
    // since the 42 was stored on a second leaderboard. "c2" has no score there and keeps its "-".
    const Case cases[] = {
        {std::nullopt, false, {"c2:Bastion:-:1", "c1:Azerty:-:2"}},
        {"clans", true, {"c2:Bastion:-:1", "c1:Azerty:42:2"}},
        {"clans", false, {"c2:Bastion:-:1", "c1:Azerty:-:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board.value_or("none") + (c.v2 ? " v2" : ""));
        BatchOperationResult<Group> result;
        result.ApplyRetryOptions(RetryOptions::RetryWithDefaults());
        EXPECT_EQ(Finishes([&](auto* r) { return groups->GetGroups({"c2", "nope", "c1"}, r, c.board, c.v2, true); }, result),
                  (Outcome{200, 1}));
        EXPECT_EQ(backend.Requests().back().path, "/api/group/batch");
        EXPECT_EQ(LastMessagePackBody(), (json{{"names", {"c2", "nope", "c1"}},
                                               {"mainLdbRef", c.board ? json(*c.board) : json(nullptr)},
                                               {"v2", c.v2},
                                               {"ict", true}}));
        EXPECT_EQ(Names(result), c.names);
    }
    // The batch runs without retries whatever the caller's preset.
    backend.Script("POST", "/api/group/batch", {{503, "busy"}});
    BatchOperationResult<Group> failed;
    failed.ApplyRetryOptions(RetryOptions::RetryWithDefaults());
    // A retry would have got past the single scripted 503 and ended with 200, so this outcome
    // shows that the preset was not used.
    EXPECT_EQ(Finishes([&](auto* r) { return groups->GetGroups({"c1"}, r); }, failed), (Outcome{503, 1}));
    EXPECT_FALSE(failed.HasData());
}

TEST_F(GroupServiceTest, AnswersWithoutGroupsOrMembersReadAsEmptyListsWhereTheRulesSay) {
    const json clubWithoutMembers = {{"gid", "x1"}, {"name", "X"}};
    struct Case {
        std::string what;
        std::string answer;
        bool itemCallback;
        std::optional<std::vector<std::string>> names;
        std::vector<std::string> items;
    };
    // In the names column an empty list means that data is there but holds no clubs, while nullopt
    // means no data at all. A nil pack still counts as data; only the undecodable answer leaves
    // the result without.
    const Case cases[] = {
        {"no groups", Envelope({{"context", "ctx"}}), false, std::vector<std::string>{}, {}},
        {"nil pack", Envelope(nullptr), false, std::vector<std::string>{}, {}},
        {"a club without members, no item callback", Envelope({{"groups", {clubWithoutMembers}}}), false,
         std::vector<std::string>{"x1:X:-:nil"}, {}},
        {"a club without members, with an item callback", Envelope({{"groups", {clubWithoutMembers}}}), true,
         std::vector<std::string>{"x1:X:-:0"}, {"x1 0"}},
        {"not decodable", "\xc1", true, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.Script("POST", "/api/group/batch", {{200, c.answer, "application/x-msgpack"}});
        BatchOperationResult<Group> result;
        std::vector<std::string> items;
        // Setting this callback changes the result as well: the missing member list is filled in
        // as an empty one, so the same answer reads "0" with the callback and "nil" without.
        if (c.itemCallback)
            result.ItemCallback = [&](const Group& g) {
                items.push_back(g.GroupId.value_or("") + " " + (g.Members ? std::to_string(g.Members->size()) : "nil"));
            };
        EXPECT_EQ(Finishes([&](auto* r) { return groups->GetGroups({"x1"}, r); }, result), (Outcome{200, 1}));
        EXPECT_EQ(result.HasData(), c.names.has_value());
        if (c.names) {
            EXPECT_EQ(Names(result), *c.names);
        }
        // The undecodable row has a callback too and must not have called it, though the operation
        // itself finishes with 200.
        EXPECT_EQ(items, c.items);
    }
}

TEST_F(GroupServiceTest, SearchesKeepTheClubsForWhichEveryFilterHolds) {
    using F = GroupServerFields;
    using O = GroupQueryOperators;
    struct Case {
        std::vector<GroupQueryFilter> filters;
        std::vector<std::string> names;
    };
    // Patterns ignore case, so "az%" finds both "Azerty" and "azimut". Numbers are passed as text.
    // In the row with two filters, fewer than 2 members keeps "c2" and "c3", and the name filter
    // then drops "c3".
    const Case cases[] = {
        {{{std::string(F::Name), std::string(O::Like), "aze%"}}, {"c1:Azerty:-:2"}},
        {{{std::string(F::Name), std::string(O::Like), "az%"}}, {"c1:Azerty:-:2", "c3:azimut:-:0"}},
        {{{std::string(F::MembersCount), std::string(O::GreaterOrEqual), "1"}}, {"c1:Azerty:-:2", "c2:Bastion:-:1"}},
        {{{std::string(F::MembersCount), std::string(O::Lower), "2"}, {std::string(F::Name), std::string(O::NotEqual), "azimut"}},
         {"c2:Bastion:-:1"}},
        {{{std::string(F::Name), std::string(O::Equal), "Nobody"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filters.front().Field + c.filters.front().Operator + c.filters.front().Value);
        GroupQuery query;
        query.Filters = c.filters;
        BatchOperationResult<Group> result;
        EXPECT_EQ(Finishes([&](auto* r) { return groups->QueryGroups(query, r); }, result), (Outcome{200, 1}));
        EXPECT_EQ(backend.Requests().back().path, "/api/group/query");
        // Checks that each filter was sent, so a match can't come from a filter lost on the way.
        EXPECT_EQ(LastMessagePackBody()["filters"].size(), c.filters.size());
        EXPECT_EQ(Names(result), c.names);
    }
    // Given options apply to the search's own result.
    backend.Script("POST", "/api/group/query", {{503, "busy"}});
    GroupQuery query;
    query.Filters = cases[0].filters;
    BatchOperationResult<Group> retried;
    EXPECT_EQ(Finishes([&](auto* r) { return groups->QueryGroups(query, r, RetryOptions{2, 1.0f, RetryOptions::NoopIncrementer}); }, retried),
              (Outcome{200, 1}));
    // Each row above sent one request; the last search adds two, the 503 and its retry, which
    // makes 5 + 2 = 7.
    EXPECT_EQ(backend.CountOf("POST", "/api/group/query"), std::size(cases) + 2);
}

// The two launches come before any login event and must leave one pending search between them. A
// later login searches again, so the limit is per login and not per session.
TEST_F(GroupServiceTest, TheSearchTestRunsOncePerLoginHoweverOftenItIsLaunched) {
    IdentityService* identity = online->AddComponent<IdentityService>();
    groups->LaunchSearchTest(false);
    groups->LaunchSearchTest(true);
    identity->OnLogin().Raise(AuthInfo{"p1", "token1", std::nullopt});
    // The launched search hands back neither a result nor a handle, so its log line is what tells
    // that it is done.
    RunFramesWhile([&] { return logger->Count("Found 1 groups") == 0; });
    // A second search from the other launch would show up in these extra frames, before the
    // requests are counted.
    Frames(3);
    EXPECT_EQ(backend.CountOf("POST", "/api/group/query"), 1u);
    EXPECT_EQ(LastMessagePackBody(), (json{{"filters", {{{"field", "name"}, {"operator", "LIKE"}, {"value", "aze%"}}}},
                                           {"mainLdbRef", nullptr},
                                           {"v2", true}}));
    EXPECT_EQ(logger->Count("Found group: {\"gid\":\"c1\""), 1);
    EXPECT_EQ(logger->Count("Found 1 groups"), 1);

    backend.Script("POST", "/api/group/query", {{500, "down"}});
    identity->OnLogin().Raise(AuthInfo{"p1", "token1", std::nullopt});
    // The failed search logs its own message and is not tried again: the total of 2 is one request
    // for each login.
    RunFramesWhile([&] { return logger->Count("Group Search failed") == 0; });
    EXPECT_EQ(logger->Count("Group Search failed"), 1);
    EXPECT_EQ(backend.CountOf("POST", "/api/group/query"), 2u);
}

}  // namespace
