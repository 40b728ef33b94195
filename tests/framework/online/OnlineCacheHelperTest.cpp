// The cached online queries against the stand-in backend (profiles in its file storage,
// clubs, both leaderboards), on the fixture's manual clock, logged in as "p1" unless a test
// says otherwise.

#include "framework/online/OnlineCacheHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/SystemCore.h"
#include "framework/online/BlobStorage.h"
#include "framework/online/CloudFunctionService.h"
#include "framework/online/GroupService.h"
#include "framework/online/LeaderboardService.h"
#include "framework/online/LeaderboardServiceV2.h"
#include "framework/online/ProfileService.h"
#include "platform/backend/GroupRoutes.h"
#include "platform/backend/LeaderboardRoutes.h"
#include "platform/backend/LeaderboardV2Routes.h"
#include "platform/backend/ProfileRoutes.h"
#include "platform/backend/StorageRoutes.h"
#include "platform/base/WebTransfers.h"
#include "platform/engine/Runtime.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;
using Framework::Json;
using nlohmann::json;
using Cache = OnlineCacheHelper;

// The profile record the tests read players into.
struct PlayerCard {
    std::string name;
    int level = 0;
};

// The name is required, since at() throws when the key is missing, while level falls back to 0. So
// {"name":"Bob"} reads as level 0, and {"level":2} fails to read, which the test of unreadable
// profiles relies on.
void from_json(const Json& j, PlayerCard& card) {
    card.name = j.at("name").get<std::string>();
    card.level = j.value("level", 0);
}

using Cards = std::vector<std::shared_ptr<PlayerCard>>;

// A file storage whose batch answers leave the blobs that came empty without content, as a
// storage may give a profile that has none.
class ContentlessBlobStorage : public BlobStorage {
public:
    // Lets the real storage fill the result first, then turns present-but-empty content into
    // absent content. Blobs with bytes in them pass through unchanged.
    Engine::Routine GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) override {
        Engine::Routine batch = BlobStorage::GetBatch(std::move(names), result);
        co_await std::move(batch);
        // Data can be absent after a failed request or an answer that did not decode, so it is
        // checked before the loop.
        if (result->Data)
            for (Blob& blob : *result->Data)
                if (blob.Content && blob.Content->empty()) blob.Content.reset();
    }
};

class OnlineCacheHelperTest : public OnlineTests::StandInServiceTest {
protected:
    void AddFirstRoutes() override { Backend::AddLeaderboardRoutes(backend); }
    void SetUp() override {
        StandInServiceTest::SetUp();
        // The caches live as long as the process: each test starts far past every entry
        // that an earlier test of the same run could have left.
        static double start = 0;
        // The static survives from one test to the next and grows by a million seconds each time,
        // far more than the longest lifetime tested here, 600 s. An entry put by the first test
        // near 1,000,000 s is long expired when the second starts near 2,000,000 s.
        start += 1e6;
        clock->Advance(start);
        Backend::AddStorageRoutes(backend);
        Backend::AddProfileRoutes(backend);
        Backend::AddGroupRoutes(backend);
        Backend::AddLeaderboardV2Routes(backend);
        online->AddComponent<CloudFunctionService>();
        online->AddComponent<ContentlessBlobStorage>();
        online->AddComponent<ProfileService>();
        online->AddComponent<GroupService>();
        online->AddComponent<LeaderboardService>();
        online->AddComponent<LeaderboardServiceV2>();
        Framework::SystemCore::Updater = Engine::Handle<Framework::SystemUpdaterComponent>(updater);
        // The login comes before any test body because several of the cache routines wait for it;
        // without it Run would use up its frames and fail.
        core->Login("p1", "token1");

        Backend::SetProfile(backend.store(), "a", R"({"name":"Ann","level":3})");
        Backend::SetProfile(backend.store(), "b", R"({"name":"Bob"})");
        Backend::SetProfile(backend.store(), "c", R"({"name":"Cid","level":9})");
        Backend::SetGroup(backend.store(), "c1", "Azerty", {"p1"});
        Backend::SetGroup(backend.store(), "c2", "Bastion", {"p2", "p3"});
        // The scores 30, 20 and 0 give a, b and c the ranks 1, 2 and 3. The club boards hold ten
        // times as much (300, 200, 0), so a result shows which board it came from. The first API's
        // club board ends in "Clan", the second's in "_clan".
        for (const auto& [id, score] : std::vector<std::pair<std::string, int>>{{"a", 30}, {"b", 20}, {"c", 0}}) {
            Backend::SetLeaderboardScore(backend.store(), "weekly", id, score);
            Backend::SetLeaderboardScore(backend.store(), "weeklyClan", id, score * 10);
            Backend::SetLeaderboardV2Score(backend.store(), "season", id, score, "fr");
            Backend::SetLeaderboardV2Score(backend.store(), "season_clan", id, score * 10);
        }
    }
    // The updater handle is static and points at the fixture's own updater, so it is cleared
    // before the base class takes the fixture down.
    void TearDown() override {
        Framework::SystemCore::Updater = {};
        StandInServiceTest::TearDown();
    }

    // Runs the routine to its end. A frame in which a transfer is under way takes no time on
    // the clock: the tests measure the caches' lifetimes, and a slow handshake on a loaded
    // machine must not age what is cached.
    void Run(Engine::Routine routine) {
        // The loop is bounded at 5000 frames, so a routine that never ends makes the test fail
        // after some seconds instead of hanging it. With no transfer under way a frame is worth
        // 0.25 s, so timed waits inside a routine still pass.
        const Engine::RoutineHandle handle = probe->StartCoroutine(std::move(routine));
        for (int i = 0; i < 5000 && handle.IsRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            clock->Advance(Base::WebTransfers::ActiveCount() > 0 ? 0.0 : 0.25);
            Engine::Runtime::RunFrame();
        }
        EXPECT_FALSE(handle.IsRunning());
    }
    double Now() const { return Engine::Time::realtimeSinceStartupAsDouble(); }
    // The requests of the path so far.
    int Sent(const std::string& path) const {
        // Counts since the backend began recording and includes requests answered by a script.
        // Tests that share a path between cases therefore compare against a count taken
        // beforehand.
        int n = 0;
        for (const Backend::RecordedRequest& request : backend.Requests()) n += request.path == path ? 1 : 0;
        return n;
    }
    // Searches from the newest request back and gives null when the path was not requested. Bodies
    // come in two formats: one starting with '{' is read as JSON text, anything else as
    // MessagePack, whose maps never start with that byte.
    json LastBody(const std::string& path) const {
        const std::vector<Backend::RecordedRequest> requests = backend.Requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->path == path) return it->body.empty() || it->body[0] == '{' ? json::parse(it->body) : json::from_msgpack(it->body);
        return nullptr;
    }
    // Dereferences every entry, so it also relies on the cache routines putting no null card into
    // the list, even for empty or unreadable profiles.
    static std::vector<std::string> Names(const Cards& cards) {
        std::vector<std::string> names;
        for (const auto& card : cards) names.push_back(card->name);
        return names;
    }
    // A club without an id shows up as "?" in the comparison rather than being dropped, so the
    // count and order stay visible.
    static std::vector<std::string> Ids(const Cache::Clubs& clubs) {
        std::vector<std::string> ids;
        for (const auto& club : clubs) ids.push_back(club->GroupId.value_or("?"));
        return ids;
    }
    // Builds a query with a single LIKE filter on the name. "%a%" finds both Azerty and Bastion,
    // "b%" finds Bastion alone, and "z%" finds neither.
    static GroupQuery Search(std::string pattern, std::optional<std::string> board = std::nullopt, bool v2 = false) {
        GroupQuery query;
        query.Filters.push_back({"name", "LIKE", std::move(pattern)});
        query.MainLdbRef = std::move(board);
        query.IsV2 = v2;
        return query;
    }
};

// What one call of a routine gave: the identities of the objects handed out (or the values,
// for ranks and counts), in order.
struct Delivery {
    // For ranks and counts the list of objects stays empty, so comparing it between two calls
    // holds trivially and the items carry the check.
    std::vector<std::string> items;
    std::vector<const void*> objects;
};

// The addresses are kept for comparison and are not dereferenced later, as the list of cards may
// be gone by then.
Delivery Delivered(const Cards& cards) {
    Delivery d;
    for (const auto& card : cards) {
        d.items.push_back(card->name);
        d.objects.push_back(card.get());
    }
    return d;
}

Delivery Delivered(const OnlineCacheHelper::Clubs& clubs) {
    Delivery d;
    for (const auto& club : clubs) {
        d.items.push_back(club->GroupId.value_or("?"));
        d.objects.push_back(club.get());
    }
    return d;
}

// The scores are keyed by player id, so they come out in id order and not in the order asked: a
// request for b then a yields "a 30 #1" before "b 20 #2".
Delivery Delivered(const OnlineCacheHelper::Scores& scores) {
    Delivery d;
    for (const auto& [id, score] : scores) {
        d.items.push_back(id + " " + std::to_string(score->Score) + " #" + std::to_string(score->Rank));
        d.objects.push_back(score.get());
    }
    return d;
}

Delivery Delivered(const OnlineCacheHelper::ClubRanks& ranks) {
    Delivery d;
    for (const auto& [score, rank] : ranks) d.items.push_back(std::to_string(score) + " #" + std::to_string(rank));
    return d;
}

// Each row makes the same call twice, 5 s apart. The first must send one request and the second
// none, with equal items and the same object addresses.
TEST_F(OnlineCacheHelperTest, ASecondCallWithinTheLifetimeSendsNothingAndGivesTheSameObjects) {
    struct Case {
        std::string what;
        std::string path;
        std::function<Delivery()> call;
        std::vector<std::string> items;
    };
    // The order of the rows matters: the club ranks of the first API must come before those of the
    // second, which expects to find the rank for 300 already cached.
    const Case cases[] = {
        {"players", "/api/file-storage/batch",
         [this] {
             // The list is new for each call because GetPlayers appends to what it is given; a
             // shared one would hold the first call's cards as well.
             Cards cards;
             Run(Cache::GetPlayers<PlayerCard>({"b", "a"}, &cards));
             return Delivered(cards);
         },
         {"Bob", "Ann"}},
        {"clubs", "/api/group/batch",
         [this] {
             // Clubs are delivered in the order asked, c2 before c1, both when fetched and when
             // read from the cache.
             Cache::Clubs clubs;
             Run(Cache::GetClubs({"c2", "c1"}, &clubs));
             return Delivered(clubs);
         },
         {"c2", "c1"}},
        {"scores", "/api/leaderboard/players",
         [this] {
             Cache::Scores scores;
             Run(Cache::GetScores("weekly", {"b", "a"}, &scores));
             return Delivered(scores);
         },
         {"a 30 #1", "b 20 #2"}},
        {"scores of the second leaderboard in a country", "/api/leaderboardv2/getranksbyids",
         [this] {
             // The scores for "season" were stored under the country "fr", and c with 0 points
             // still has a rank there, the third.
             Cache::Scores scores;
             Run(Cache::GetScoresV2("season", {"c", "a"}, &scores, "fr"));
             return Delivered(scores);
         },
         {"a 30 #1", "c 0 #3"}},
        {"club scores", "/api/leaderboard/players",
         [this] {
             // The caller names the plain board and the helper asks for its club board, hence 200
             // points for b and not 20.
             Cache::Scores scores;
             Run(Cache::GetClubScores("weekly", {"b"}, &scores));
             return Delivered(scores);
         },
         {"b 200 #2"}},
        {"a club search", "/api/group/query",
         [this] {
             Cache::Clubs clubs;
             Run(Cache::GetJoinableClubs(Search("%a%"), &clubs));
             return Delivered(clubs);
         },
         {"c1", "c2"}},
        {"club ranks", "/api/leaderboard/ranks",
         [this] {
             // Here the input is scores and the answer is their ranks: on the club board 200 is
             // second and 300 is first.
             Cache::ClubRanks ranks;
             Run(Cache::GetClubRank("weekly", {200, 300}, &ranks));
             return Delivered(ranks);
         },
         {"200 #2", "300 #1"}},
        {"club ranks of the second leaderboard", "/api/leaderboardv2/getranksbyscore",
         [this] {
             Cache::ClubRanks ranks;
             Run(Cache::GetClubRankV2("season", {0, 300}, &ranks));
             return Delivered(ranks);
         },
         {"0 #3", "300 #1"}},
        {"the active count", "/api/leaderboard/query",
         [this] {
             // The count is read from a rank: the query asks for one row at score 0, and c, who
             // has 0 points, is third on the board, so the answer is 3.
             std::vector<std::int32_t> counts;
             Run(Cache::GetActiveCountInLeaderboard("weekly", &counts));
             Delivery d;
             for (const std::int32_t count : counts) d.items.push_back(std::to_string(count));
             return d;
         },
         {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two rows, the scores and the club scores, use the same path, so the requests are counted
        // from here and not from zero.
        const int before = Sent(c.path);
        const Delivery first = c.call();
        EXPECT_EQ(first.items, c.items);
        EXPECT_EQ(Sent(c.path), before + 1);
        // Five seconds is within the shortest lifetime tested, the 10 s of the scores.
        clock->Advance(5);
        const Delivery second = c.call();
        EXPECT_EQ(second.items, c.items);
        EXPECT_EQ(second.objects, first.objects);
        EXPECT_EQ(Sent(c.path), before + 1);
    }
    // The helper adds the "/profile" ending to each id and keeps the order in which the ids were
    // asked.
    EXPECT_EQ(LastBody("/api/file-storage/batch"), (json{{"names", {"b/profile", "a/profile"}}}));
    EXPECT_EQ(LastBody("/api/leaderboardv2/getranksbyids"), (json{{"ldb_name", "season"}, {"ids", {"c", "a"}}, {"country", "fr"}}));
    // 300 was answered by the ranks the first API cached for another board: the rank cache
    // serves every board and both APIs.
    EXPECT_EQ(LastBody("/api/leaderboardv2/getranksbyscore"),
              (json{{"ldb_name", "season_clan"}, {"scores", {0}}, {"country", nullptr}}));
    EXPECT_EQ(LastBody("/api/leaderboard/ranks")["name"], "weeklyClan");
    EXPECT_EQ(LastBody("/api/leaderboard/query"),
              (json{{"name", "weekly"}, {"count", 1}, {"offset", 0}, {"score", 0}, {"ascending", false}}));
}

TEST_F(OnlineCacheHelperTest, AfterTheLifetimeTheMissingEntriesAreFetchedAgain) {
    // Scores live 10 s from their own put; a hit does not renew them.
    Cache::Scores scores;
    Run(Cache::GetScores("weekly", {"a"}, &scores));
    // The test counts the lifetime from the whole second of the put, and half-second margins keep
    // the checks clear of the limit. A put at 100.25 s counts from 100: at 109.5 it must still be
    // cached, at 110.5 it must be gone.
    const double firstPut = std::trunc(Now());
    clock->Advance(firstPut + 9.5 - Now());
    // At 9.5 s a is still a hit, so b alone is requested. This hit is also what would keep a alive
    // below if reading renewed an entry.
    Run(Cache::GetScores("weekly", {"a", "b"}, &scores));
    EXPECT_EQ(LastBody("/api/leaderboard/players")["Names"], (json{"b"}));
    clock->Advance(firstPut + 10.5 - Now());
    // One second later a has passed its 10 s while b is one second old, so this time a alone is
    // requested.
    Run(Cache::GetScores("weekly", {"a", "b"}, &scores));
    EXPECT_EQ(LastBody("/api/leaderboard/players")["Names"], (json{"a"}));
    EXPECT_EQ(Sent("/api/leaderboard/players"), 3);
    // The other board of the same name's club board has a cache of its own; a put renews.
    Cache::UpdateCacheForScore("weekly", "z", std::make_shared<LeaderboardScore>(LeaderboardScore{"z", 5, 9, false, std::nullopt}));
    Cache::Scores kept;
    Run(Cache::GetScores("weekly", {"z"}, &kept));
    EXPECT_EQ(Sent("/api/leaderboard/players"), 3);
    EXPECT_EQ(kept.at("z")->Rank, 9);

    // Every call of GetPlayers renews all the profiles it gives: a profile asked for at least
    // every 300 s never expires.
    Cards cards;
    Run(Cache::GetPlayers<PlayerCard>({"a"}, &cards));
    const double playersPut = std::trunc(Now());
    // At 299.5 s a is still cached and b is fetched. The call hands out both, which restarts the
    // 300 s of a as well.
    clock->Advance(playersPut + 299.5 - Now());
    Run(Cache::GetPlayers<PlayerCard>({"a", "b"}, &cards));
    EXPECT_EQ(LastBody("/api/file-storage/batch"), (json{{"names", {"b/profile"}}}));
    // This is past 300 s from the first put of a. No request goes out because the previous call,
    // one second ago, renewed it.
    clock->Advance(playersPut + 300.5 - Now());
    Run(Cache::GetPlayers<PlayerCard>({"b", "a"}, &cards));
    EXPECT_EQ(Sent("/api/file-storage/batch"), 2);
    // 400 s without a call exceeds the lifetime even of a renewed profile, so a is fetched again
    // along with c, which was not asked for before.
    clock->Advance(400);
    Run(Cache::GetPlayers<PlayerCard>({"a", "c"}, &cards));
    EXPECT_EQ(LastBody("/api/file-storage/batch"), (json{{"names", {"a/profile", "c/profile"}}}));
    // The four calls appended to one list: Ann; then Ann and Bob; then Bob and Ann, in the order
    // asked; then Ann and Cid.
    EXPECT_EQ(Names(cards), (std::vector<std::string>{"Ann", "Ann", "Bob", "Bob", "Ann", "Ann", "Cid"}));

    // Ranks and counts live 15 s, clubs 600 s.
    struct Case {
        std::string what;
        std::string path;
        double lifetime;
        std::function<void()> call;
    };
    Cache::ClubRanks ranks;
    std::vector<std::int32_t> counts;
    Cache::Clubs clubs;
    const Case cases[] = {
        {"club ranks", "/api/leaderboard/ranks", 15, [&] { Run(Cache::GetClubRank("weekly", {200}, &ranks)); }},
        {"the active count", "/api/leaderboard/query", 15, [&] { Run(Cache::GetActiveCountInLeaderboard("weekly", &counts)); }},
        {"clubs", "/api/group/batch", 600, [&] { Run(Cache::GetClubs({"c1"}, &clubs)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Sent(c.path);
        c.call();
        const double put = std::trunc(Now());
        // Half a second before the limit the call must be a hit, and half a second after it a
        // miss: 14.5 s and 15.5 s for ranks, 599.5 s and 600.5 s for clubs. If the hit renewed the
        // entry, the third call would send nothing and the count would stay at one.
        clock->Advance(put + c.lifetime - 0.5 - Now());
        c.call();
        EXPECT_EQ(Sent(c.path), before + 1);
        clock->Advance(put + c.lifetime + 0.5 - Now());
        c.call();
        EXPECT_EQ(Sent(c.path), before + 2);
    }
    // Ranks are a map, so three calls for one score leave one entry, while counts and clubs are
    // lists that gain one element per call.
    EXPECT_EQ(ranks, (Cache::ClubRanks{{200, 2}}));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{3, 3, 3}));
    EXPECT_EQ(Ids(clubs), (std::vector<std::string>{"c1", "c1", "c1"}));
}

TEST_F(OnlineCacheHelperTest, AnEmptyProfileIsWarnedAboutAndCachedAsEmptyWhileUnreadableOnesAreAskedAgain) {
    // Three ways of having no usable profile: no content at all (the storage above drops the empty
    // string), the JSON value null, and an object that lacks the required name.
    Backend::SetProfile(backend.store(), "e", "");
    Backend::SetProfile(backend.store(), "n", "null");
    Backend::SetProfile(backend.store(), "x", R"({"level":2})");
    Cards cards;
    // The id a is given twice. The request repeats it, but the files of an answer are keyed by
    // name, so a single Ann is delivered.
    Run(Cache::GetPlayers<PlayerCard>({"a", "e", "n", "x", "a"}, &cards));
    EXPECT_EQ(LastBody("/api/file-storage/batch"),
              (json{{"names", {"a/profile", "e/profile", "n/profile", "x/profile", "a/profile"}}}));
    EXPECT_EQ(Names(cards), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(LoggedWith("GetPlayers: Retrieved 1 empty profiles.\nNullProfiles:\ne\n"), 1);
    EXPECT_EQ(LoggedWith("GetPlayers: Exception during deserialization"), 1);

    // The empty profile comes from the cache (warned about again); the null and unreadable
    // ones are asked for again.
    Run(Cache::GetPlayers<PlayerCard>({"e", "n", "x", "a"}, &cards));
    EXPECT_EQ(LastBody("/api/file-storage/batch"), (json{{"names", {"n/profile", "x/profile"}}}));
    EXPECT_EQ(Names(cards), (std::vector<std::string>{"Ann", "Ann"}));
    EXPECT_EQ(LoggedWith("GetPlayers: Retrieved 1 empty profiles."), 2);
    // With e as the sole id nothing is left to request, so the count stays at two: having no
    // profile is itself a cached answer.
    Run(Cache::GetPlayers<PlayerCard>({"e"}, &cards));
    EXPECT_EQ(Sent("/api/file-storage/batch"), 2);

    // A blob whose name is shorter than the profile ending is logged and skipped; the others
    // of the answer are read.
    backend.Script("POST", "/api/file-storage/batch",
                   {{200, R"({"context":null,"files":{"abc":"e30=","d/profile":"eyJuYW1lIjoiRGFuIn0="}})"}});
    // The scripted answer holds a file for d and one called "abc", whose three characters cannot
    // hold the eight of "/profile". The exception total of three below is one from each of the two
    // earlier requests plus this one.
    Run(Cache::GetPlayers<PlayerCard>({"d"}, &cards));
    EXPECT_EQ(LoggedWith("GetPlayers: Exception during deserialization"), 3);
    EXPECT_EQ(Names(cards), (std::vector<std::string>{"Ann", "Ann", "Dan"}));

    // A failure delivers only what the cache gave; an answer without data delivers nothing.
    backend.Script("POST", "/api/file-storage/batch", {{503}, {200, "not a pack"}});
    // Two answers are scripted and one is used per request, so the 503 must not be retried, or the
    // undecodable answer would be used up here. The card of a comes from the cache.
    Run(Cache::GetPlayers<PlayerCard>({"a", "f"}, &cards));
    EXPECT_EQ(LoggedWith("GetPlayers: Request failure code:503"), 1);
    EXPECT_EQ(Names(cards), (std::vector<std::string>{"Ann", "Ann", "Dan", "Ann"}));
    // The status is 200 but the body cannot be decoded. Unlike after the 503, even the cached card
    // of a is held back, so the list stays at four.
    Run(Cache::GetPlayers<PlayerCard>({"a", "f"}, &cards));
    EXPECT_EQ(LoggedWith("GetPlayers: failure. results.Data is null."), 1);
    EXPECT_EQ(cards.size(), 4u);
}

TEST_F(OnlineCacheHelperTest, TheActiveCountFromTheCacheAppendsExactlyOneNumber) {
    // Packs the data into the MessagePack envelope of status and data that the leaderboard query
    // answers with, so that scripted answers take the normal decoding path.
    const auto envelope = [](const json& data) {
        const std::vector<std::uint8_t> bytes = json::to_msgpack(json{{"status", 200}, {"data", data}});
        return std::string(bytes.begin(), bytes.end());
    };
    // Both scores are 0 and the ranks are 7 and 9, so the numbers delivered can be told to be
    // ranks, and the first row from the last.
    const json rows = {{{"pid", "a"}, {"score", 0}, {"rank", 7}, {"cheater", false}, {"metadata", nullptr}},
                       {{"pid", "b"}, {"score", 0}, {"rank", 9}, {"cheater", false}, {"metadata", nullptr}}};
    backend.Script("POST", "/api/leaderboard/query", {{200, envelope({{"name", "monthly"}, {"scores", rows}}), "application/x-msgpack"}});
    std::vector<std::int32_t> counts;
    Run(Cache::GetActiveCountInLeaderboard("monthly", &counts));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{7, 9}));
    // A fetch appends the rank of every row, here 7 and 9, but the cache keeps one number, the
    // last. The hit therefore adds a single 9, giving 7, 9, 9.
    Run(Cache::GetActiveCountInLeaderboard("monthly", &counts));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{7, 9, 9}));
    EXPECT_EQ(Sent("/api/leaderboard/query"), 1);

    // Inconsistent answers are errors and cache nothing; a failure is only traced.
    struct Case {
        std::string what;
        Backend::ScriptedAnswer answer;
        std::string logged;
    };
    // The rows cover each stage at which an answer can fall short: no list, an empty list, no data
    // and no success. The byte 0xc1 is never used by MessagePack, so decoding it must fail.
    const Case cases[] = {
        {"no scores", {200, envelope({{"name", "daily"}, {"scores", nullptr}}), "application/x-msgpack"},
         "online returned inconsistent value: result.Data.Scores is null."},
        {"an empty list", {200, envelope({{"name", "daily"}, {"scores", json::array()}}), "application/x-msgpack"},
         "online returned inconsistent value: result.Data.Scores.Count == 0"},
        {"an answer that does not decode", {200, "\xc1", "application/x-msgpack"},
         "online returned inconsistent value: result.Data is null."},
        {"a failure", {500}, "GetActiveCountInLeaderboard: failure. Code:500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows ask for the same board. If one of them had cached a value, the next would send
        // no request and its script would stay unused.
        backend.Script("POST", "/api/leaderboard/query", {c.answer});
        std::vector<std::int32_t> none;
        Run(Cache::GetActiveCountInLeaderboard("daily", &none));
        EXPECT_TRUE(none.empty());
        EXPECT_EQ(LoggedWith(c.logged), 1);
    }
    // One request for "monthly" and one for each of the four rows: the failure with code 500 was
    // not tried again.
    EXPECT_EQ(Sent("/api/leaderboard/query"), 5);
}

TEST_F(OnlineCacheHelperTest, ClubsWithForceRefreshSkipTheCacheButStillFillIt) {
    Cache::Clubs first;
    Run(Cache::GetClubs({"c1"}, &first));
    // The change is made behind the cache's back, so the new name can be seen through a fresh
    // request alone.
    Backend::SetGroup(backend.store(), "c1", "Renamed", {"p1"});

    Cache::Clubs refreshed;
    BatchOperationResult<Group> results;
    int finished = 0;
    results.Callback = [&](auto&) { ++finished; };
    // With the refresh forced, c1 is requested again although it is cached. The leaderboard
    // arguments travel in the body, and the caller's own result receives the answer and fires its
    // callback.
    Run(Cache::GetClubs({"c1", "c2"}, &refreshed, true, &results, "weekly", false));
    EXPECT_EQ(LastBody("/api/group/batch"), (json{{"names", {"c1", "c2"}}, {"mainLdbRef", "weekly"}, {"v2", false}, {"ict", false}}));
    EXPECT_EQ(Ids(refreshed), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(refreshed[0]->Name, "Renamed");
    // The refresh puts a new object into the cache instead of changing the old one, so whoever
    // holds the earlier club keeps it as it was.
    EXPECT_NE(refreshed[0].get(), first[0].get());
    EXPECT_EQ(finished, 1);

    // Now every id is cached: nothing is sent and the given result is left alone.
    Cache::Clubs cached;
    BatchOperationResult<Group> untouched;
    untouched.Callback = [&](auto&) { ++finished; };
    // A caller must not wait for the callback of its result: when the cache answers everything,
    // the callback does not run and the code stays 0. The clubs are the very objects of the forced
    // refresh, in the new order.
    Run(Cache::GetClubs({"c2", "c1"}, &cached, false, &untouched));
    EXPECT_EQ(Sent("/api/group/batch"), 2);
    EXPECT_EQ(cached, (Cache::Clubs{refreshed[1], refreshed[0]}));
    EXPECT_EQ(untouched.Code, 0);
    EXPECT_EQ(finished, 1);

    // A failure leaves its code in the result and the clubs the cache gave.
    backend.Script("POST", "/api/group/batch", {{503}});
    Cache::Clubs partial;
    // c1 is served from the cache and c9 needs the request that fails, so the caller gets a
    // partial list and has to look at the code to notice.
    Run(Cache::GetClubs({"c1", "c9"}, &partial, false, &results));
    EXPECT_EQ(results.Code, 503);
    EXPECT_EQ(Ids(partial), (std::vector<std::string>{"c1"}));
    EXPECT_EQ(LoggedWith("GetClubs: Request failure code:503"), 1);
}

TEST_F(OnlineCacheHelperTest, TheClubSearchKeyIgnoresTheLeaderboardFields) {
    struct Case {
        std::vector<GroupQueryFilter> filters;
        std::string key;
    };
    // The key joins field, operator and value without separators and puts "&&" between filters, so
    // name LIKE %a% with membersCount < 5 becomes "nameLIKE%a%&&membersCount<5". No filters give
    // an empty key.
    const Case cases[] = {
        {{}, ""},
        {{{"name", "LIKE", "aze%"}}, "nameLIKEaze%"},
        {{{"name", "LIKE", "%a%"}, {"membersCount", "<", "5"}}, "nameLIKE%a%&&membersCount<5"},
    };
    for (const Case& c : cases) {
        GroupQuery query;
        query.Filters = c.filters;
        EXPECT_EQ(Cache::GetGroupQueryId(query), c.key);
        query.MainLdbRef = "weekly";
        query.IsV2 = true;
        EXPECT_EQ(Cache::GetGroupQueryId(query), c.key);
    }

    Cache::Clubs found;
    Run(Cache::GetJoinableClubs(Search("b%", "weekly", false), &found));
    // The same filter gives the same key, so this search for another board and the other API is
    // answered with the club cached by the first, and one request serves both.
    Run(Cache::GetJoinableClubs(Search("b%", "season", true), &found));
    EXPECT_EQ(Sent("/api/group/query"), 1);
    EXPECT_EQ(Ids(found), (std::vector<std::string>{"c2", "c2"}));
    EXPECT_EQ(found[0], found[1]);

    // A failed search caches nothing; it was tried by the search's own policy (three attempts).
    backend.Script("POST", "/api/group/query", {{503}, {503}, {503}});
    Cache::Clubs none;
    // The three attempts use up the three scripted failures, which brings the count from 1 to 4,
    // yet the failure is logged once.
    Run(Cache::GetJoinableClubs(Search("z%"), &none));
    EXPECT_EQ(Sent("/api/group/query"), 4);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(LoggedWith("GetJoinableClubs: failure. Code:503"), 1);
    // A fifth request shows that the failure left no entry behind; this one reaches the normal
    // route.
    Run(Cache::GetJoinableClubs(Search("z%"), &none));
    EXPECT_EQ(Sent("/api/group/query"), 5);
}

// Starts each routine with the token cleared. Those that wait must stay idle until the login; the
// ranks and the active count are expected to go ahead without one.
TEST_F(OnlineCacheHelperTest, RoutinesThatWaitForTheLoginSendNothingUntilTheConnectionIsLoggedIn) {
    Cards cards;
    Cache::Clubs clubs;
    Cache::Clubs search;
    Cache::Scores scores;
    Cache::Scores scoresV2;
    Cache::ClubRanks ranks;
    std::vector<std::int32_t> counts;
    struct Case {
        std::string what;
        std::string path;
        std::function<Engine::Routine()> start;
        bool waits;
    };
    const Case cases[] = {
        {"players", "/api/file-storage/batch", [&] { return Cache::GetPlayers<PlayerCard>({"a"}, &cards); }, true},
        {"clubs", "/api/group/batch", [&] { return Cache::GetClubs({"c1"}, &clubs); }, true},
        {"a club search", "/api/group/query", [&] { return Cache::GetJoinableClubs(Search("%"), &search); }, true},
        {"scores", "/api/leaderboard/players", [&] { return Cache::GetScores("weekly", {"a"}, &scores); }, true},
        {"scores of the second leaderboard", "/api/leaderboardv2/getranksbyids",
         [&] { return Cache::GetScoresV2("season", {"a"}, &scoresV2); }, true},
        {"club ranks", "/api/leaderboard/ranks", [&] { return Cache::GetClubRank("weekly", {200}, &ranks); }, false},
        {"the active count", "/api/leaderboard/query", [&] { return Cache::GetActiveCountInLeaderboard("weekly", &counts); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty token is enough to count as logged out, whatever profile id is set.
        core->AuthToken.clear();
        const Engine::RoutineHandle running = probe->StartCoroutine(c.start());
        if (c.waits) {
            // Forty frames give a routine that ignores the missing login ample time to send its
            // request and be caught.
            Frames(40);
            EXPECT_TRUE(running.IsRunning());
            EXPECT_EQ(Sent(c.path), 0);
            core->Login("p1", "token1");
        }
        RunUntil([&] { return !running.IsRunning(); });
        EXPECT_EQ(Sent(c.path), 1);
        // The rows that do not wait have run without a token until here, so the login is restored
        // before the next row or the final checks.
        core->Login("p1", "token1");
    }
    EXPECT_EQ(Names(cards), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(Ids(clubs), (std::vector<std::string>{"c1"}));
    EXPECT_EQ(search.size(), 2u);
    EXPECT_EQ(scores.at("a")->Score, 30);
    EXPECT_EQ(scoresV2.at("a")->Rank, 1);
    EXPECT_EQ(ranks, (Cache::ClubRanks{{200, 2}}));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{3}));
}

TEST_F(OnlineCacheHelperTest, AMissingCollectionOrBoardIsAProgrammingErrorRaisedBeforeAnythingIsSent) {
    Cache::Scores scores;
    // The routines returned here are dropped without being started, so the argument checks must
    // run in the call itself and not in the body of the coroutine. An empty board name counts as
    // missing, just like a null collection.
    const std::function<void()> calls[] = {
        [] { (void)Cache::GetPlayers<PlayerCard>({"a"}, nullptr); },
        [] { (void)Cache::GetClubs({"c1"}, nullptr); },
        [&] { (void)Cache::GetScores("", {"a"}, &scores); },
        [] { (void)Cache::GetScoresV2("season", {"a"}, nullptr); },
        [] { (void)Cache::GetJoinableClubs(std::nullopt, nullptr); },
        [] { (void)Cache::GetClubRank("weekly", {1}, nullptr); },
        [] { (void)Cache::GetActiveCountInLeaderboard("weekly", nullptr); },
    };
    for (const auto& call : calls) EXPECT_THROW(call(), Base::ArgumentNullException);
    // The list covers the whole test so far, so this also relies on the setup seeding the backend
    // directly and sending no request.
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
