#pragma once
// Cached read queries for views of players, clubs and leaderboards: each routine looks in a
// named expiring cache first (CacheHelper, real time since start in whole seconds), asks its
// backend service only for what the cache lacks, in one request, merges cached and fetched
// values into the caller's collection (only appending or setting entries, never clearing)
// and caches what it fetched. Messages go to the category "Online".
//
//   std::vector<std::shared_ptr<PlayerCard>> cards;
//   co_await OnlineCacheHelper::GetPlayers<PlayerCard>({"p1", "p2"}, &cards);
//
// | Cache                         | Key                | Value                          | Lifetime |
// | "GetPlayers"                  | profile id         | profile record (null: empty)   | 300 s    |
// | "GetClubs"                    | club id            | club                           | 600 s    |
// | "GetJoinableClubs"            | GetGroupQueryId    | the successful search's answer | 300 s    |
// | "GetScores_" + board          | player or club id  | leaderboard row                | 10 s     |
// | "GetClubRank"                 | score              | rank                           | 15 s     |
// | "GetActiveCountInLeaderboard" | board              | active count                   | 15 s     |
//
// Cached values are shared, not copied: the objects handed to the caller are the ones put
// into the cache, and a later hit hands out the same objects again; callers must not change
// them. The score cache of a board serves both leaderboard generations and every country; the
// rank cache serves every board. An entry lives a fixed time after it was put and is dropped
// when a routine next asks for its cache.
//
// The player, club, score and club-search routines wait for the login (tested every 0.1 s of
// game time, without limit) before they send; the rank and count routines do not. A missing
// collection (nullptr) or board name is a programming error, raised when the routine is made.
// A failed call is logged (an error, but a trace for ranks and counts) and the collection
// keeps what the cache gave; a successful answer without data is logged as an error and ends
// the routine without writing the cache (GetPlayers then delivers nothing at all). Only the
// club search retries (3 times, 1 s apart); requests in flight are not merged. Main thread.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "framework/online/BatchOperationResult.h"
#include "framework/online/Blob.h"
#include "framework/online/GroupRecords.h"
#include "framework/online/LeaderboardRecords.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/ProfileService.h"
#include "framework/util/CacheHelper.h"
#include "framework/util/JsonUtils.h"
#include "framework/util/WaitUntil.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class OnlineCacheHelper {
public:
    static constexpr std::string_view LogId = "Online";
    static constexpr int MINUTE = 60;
    static constexpr int SECONDS = 1;

    using Clubs = std::vector<std::shared_ptr<Group>>;
    using Scores = std::map<std::string, std::shared_ptr<LeaderboardScore>>;
    using ClubRanks = std::map<std::int64_t, std::int32_t>;
    using ScoreCache = TempCache<std::string, std::shared_ptr<LeaderboardScore>>;
    // What a successful club search leaves in its cache.
    struct ClubSearchAnswer {
        std::int64_t Code = 0;
        Clubs Groups;
    };

    // Public profiles of players, read as JSON records T from their profile blobs. An empty
    // profile (a blob without content) is cached as null and named in a warning; a profile
    // whose JSON is null is neither delivered nor cached; a blob that does not read is logged
    // and skipped. Each profile comes once, cache hits first (in the order asked), then
    // fetched ones (in the answer's order); every profile delivered is cached again afresh.
    template <class T>
    static Engine::Routine GetPlayers(std::vector<std::string> entries, std::vector<std::shared_ptr<T>>* resultPlayers) {
        if (resultPlayers == nullptr) throw Base::ArgumentNullException("resultPlayers");
        return GetPlayersRoutine<T>(std::move(entries), resultPlayers);
    }
    // Clubs by id. forceRefresh skips the cache (the fetched clubs are still cached); the
    // batch runs on the update loop with `results` (made when none is given and something is
    // to be fetched; untouched when everything was cached).
    static Engine::Routine GetClubs(std::vector<std::string> entries, Clubs* resultClubs, bool forceRefresh = false,
                                    BatchOperationResult<Group>* results = nullptr,
                                    std::optional<std::string> leaderboardName = std::nullopt,
                                    bool useLeaderboardV2 = false);
    // Rows of the board by player (or club) id, from the first and the second leaderboard API.
    static Engine::Routine GetScores(std::string leaderboardName, std::vector<std::string> entries,
                                     Scores* leaderboardScores);
    static Engine::Routine GetScoresV2(std::string leaderboardName, std::vector<std::string> entries,
                                       Scores* leaderboardScores, std::optional<std::string> country = std::nullopt);
    // The same on the board's club board (the name followed by "Clan"; no country).
    static Engine::Routine GetClubScores(std::string leaderboardName, std::vector<std::string> entries,
                                         Scores* leaderboardScores);
    static Engine::Routine GetClubScoresV2(std::string leaderboardName, std::vector<std::string> entries,
                                           Scores* leaderboardScores);
    // The clubs of a search, cached whole under the search's key.
    static Engine::Routine GetJoinableClubs(std::optional<GroupQuery> groupQuery, Clubs* groupsFound);
    // The ranks of club scores on the board's club board ("Clan"; "_clan" for the second API).
    static Engine::Routine GetClubRank(std::string leaderboardName, std::vector<std::int64_t> scores,
                                       ClubRanks* clubRanks);
    static Engine::Routine GetClubRankV2(std::string leaderboardName, std::vector<std::int64_t> scores,
                                         ClubRanks* clubRanks, std::optional<std::string> clubCountry = std::nullopt);
    // Appends the number of active players of the board: one number from the cache, or the
    // rank of each row the backend gives for a one-row page at score 0.
    static Engine::Routine GetActiveCountInLeaderboard(std::string leaderboardName,
                                                       std::vector<std::int32_t>* activePlayerCount);

    // The board's score cache ("GetScores_" + the name, 10 s).
    static ScoreCache& GetScoreCache(const std::string& leaderboardName);
    // Caches the row under the id with a fresh lifetime.
    static void UpdateCacheForScore(const std::string& leaderboardName, const std::string& profileID,
                                    std::shared_ptr<LeaderboardScore> score);
    // Each filter's field, operator and value run together, the filters joined with "&&";
    // empty without filters. The board fields of the query play no part.
    static std::string GetGroupQueryId(const GroupQuery& query);

    // Ends once the connection is logged in, tested every 0.1 s of game time.
    static Engine::Routine WaitForLogin();

private:
    static Engine::Routine GetClubsRoutine(std::vector<std::string> entries, Clubs* resultClubs, bool forceRefresh,
                                           BatchOperationResult<Group>* results,
                                           std::optional<std::string> leaderboardName, bool useLeaderboardV2);
    static Engine::Routine GetJoinableClubsRoutine(GroupQuery groupQuery, Clubs* groupsFound);
    static Engine::Routine ActiveCountRoutine(std::string leaderboardName, std::vector<std::int32_t>* activePlayerCount);

    template <class T>
    static Engine::Routine GetPlayersRoutine(std::vector<std::string> entries,
                                             std::vector<std::shared_ptr<T>>* resultPlayers);
    template <class T>
    static bool ReadProfile(const Blob& blob, std::vector<std::pair<std::string, std::shared_ptr<T>>>& found);
    template <class T>
    static void SetFound(std::vector<std::pair<std::string, std::shared_ptr<T>>>& found, const std::string& id,
                         std::shared_ptr<T> value);
};

template <class T>
void OnlineCacheHelper::SetFound(std::vector<std::pair<std::string, std::shared_ptr<T>>>& found, const std::string& id,
                                 std::shared_ptr<T> value) {
    for (auto& [key, kept] : found) {
        if (key == id) {
            kept = std::move(value);
            return;
        }
    }
    found.emplace_back(id, std::move(value));
}

// Sets the blob's profile under its player id; false (logged) when the blob does not read.
template <class T>
bool OnlineCacheHelper::ReadProfile(const Blob& blob, std::vector<std::pair<std::string, std::shared_ptr<T>>>& found) {
    try {
        constexpr std::size_t suffix = ProfileService::ProfileBlobSuffix.size();
        if (blob.Name.size() < suffix)
            throw Base::ArgumentOutOfRangeException("Name", "The blob name '" + blob.Name + "' is shorter than its ending.");
        const std::string id = blob.Name.substr(0, blob.Name.size() - suffix);
        if (!blob.Content) {
            SetFound<T>(found, id, nullptr);
            return true;
        }
        const std::string_view text(reinterpret_cast<const char*>(blob.Content->data()), blob.Content->size());
        // An empty text reads as JSON null.
        const Json tree = text.find_first_not_of(" \t\r\n") == std::string_view::npos ? Json() : Json::parse(text);
        if (!tree.is_null()) SetFound<T>(found, id, std::make_shared<T>(tree.template get<T>()));
        return true;
    } catch (const std::exception& e) {
        Log::ErrorCategory(LogId, "GetPlayers: Exception during deserialization {0}:\n{1}",
                           Base::DemangledName(typeid(T)), std::string(e.what()));
        return false;
    }
}

template <class T>
Engine::Routine OnlineCacheHelper::GetPlayersRoutine(std::vector<std::string> entries,
                                                     std::vector<std::shared_ptr<T>>* resultPlayers) {
    auto& cache = CacheHelper::Get<std::string, std::shared_ptr<T>>("GetPlayers", 5 * MINUTE);
    std::vector<std::string> toFetch;
    // Insertion order: cache hits in the order asked, then fetched profiles.
    std::vector<std::pair<std::string, std::shared_ptr<T>>> found;

    Log::TraceCategory(LogId, "GetPlayers: Check cache.");
    for (const std::string& id : entries) {
        std::shared_ptr<T> value;
        if (cache.TryGet(id, value))
            SetFound<T>(found, id, std::move(value));
        else
            toFetch.push_back(id);
    }
    Log::TraceCategory(LogId, "GetPlayers: Found {0} in cache.", found.size());

    if (!toFetch.empty()) {
        Log::TraceCategory(LogId, "GetPlayers: Requesting {0} profiles online.", toFetch.size());
        BatchOperationResult<Blob> result;
        co_await WaitForLogin();
        ProfileService* profiles = ProfileService::Instance();
        if (profiles == nullptr) {
            Log::ErrorCategory(LogId, "GetPlayers: no profile service.");
            co_return;
        }
        Engine::Routine request = profiles->GetProfiles(std::move(toFetch), &result);
        co_await std::move(request);
        if (result.Successful()) {
            if (!result.Data) {
                Log::ErrorCategory(LogId, "GetPlayers: failure. results.Data is null.");
                co_return;
            }
            Log::TraceCategory(LogId, "GetPlayers: Request successful ! Retrieved {0} profiles.", result.Data->size());
            for (const Blob& blob : *result.Data) ReadProfile<T>(blob, found);
        } else {
            Log::ErrorCategory(LogId, "{0}", "GetPlayers: Request failure code:" + std::to_string(result.Code));
        }
    }

    int empty = 0;
    std::string emptyIds;
    for (auto& [id, value] : found) {
        if (value) {
            resultPlayers->push_back(value);
        } else {
            ++empty;
            emptyIds += id + "\n";
        }
        cache.Put(id, value);
    }
    if (empty >= 1)
        Log::WarningCategory(LogId, "GetPlayers: Retrieved {0} empty profiles.\nNullProfiles:\n{1}", empty, emptyIds);
}

}  // namespace Framework::Online
