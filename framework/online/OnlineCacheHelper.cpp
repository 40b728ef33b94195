/*
 * Answers club, score, rank and active-count queries from named, time-limited caches and asks the
 * online services only for what those lack. The query entry points check their arguments and
 * return a coroutine, which writes into containers owned by the caller; these must live until the
 * coroutine ends. Score, rank and club lookups hand over cached hits before sending a request, so
 * a failed request can leave a partly filled output. Fetched values go to both the caller and the
 * cache, while failures are logged and not cached.
 */
#include "framework/online/OnlineCacheHelper.h"

#include "core/SystemUpdaterComponent.h"
#include "core/util/ExtensionsLinq.h"
#include "framework/app/SystemCore.h"
#include "framework/online/GroupService.h"
#include "framework/online/LeaderboardService.h"
#include "framework/online/LeaderboardServiceV2.h"
#include "framework/online/RetryOptions.h"
#include "platform/engine/Waits.h"

namespace Framework::Online {

namespace {

constexpr std::string_view LogId = OnlineCacheHelper::LogId;

// Joins the text and the code, so "GetScores: failure. Code:" with 500 logs "GetScores: failure.
// Code:500". The message is passed as an argument of "{0}" and not as the pattern itself.
void Failure(std::string_view text, std::int64_t code, bool asError) {
    const std::string message = std::string(text) + std::to_string(code);
    if (asError)
        Log::ErrorCategory(LogId, "{0}", message);
    else
        Log::TraceCategory(LogId, "{0}", message);
}

// Whether the answer may be used: a failure (logged as an error or a trace) and a success
// without data (an error) may not.
template <class R>
bool Usable(const R& result, std::string_view failure, std::string_view noData, bool failureAsError) {
    // The code is tested before the data, so a failed request is reported with its code and not as
    // missing data.
    if (!result.Successful()) {
        Failure(failure, result.Code, failureAsError);
        return false;
    }
    if (!result.HasData()) {
        Log::ErrorCategory(LogId, "{0}", std::string(noData));
        return false;
    }
    return true;
}

// Produces lines such as "GetScores: no leaderboard service to ask."; the callers then end their
// routine without touching the output further.
void NoService(std::string_view routine, std::string_view service) {
    Log::ErrorCategory(LogId, "{0}: no {1} to ask.", std::string(routine), std::string(service));
}

// Fixes the key type to text. The club rank cache is keyed by numbers and therefore calls
// CacheHelper directly.
template <class V>
TempCache<std::string, V>& Cache(const std::string& name, int lifetime) {
    return CacheHelper::Get<std::string, V>(name, lifetime);
}

// Found values set into the caller's map; the others' ids in the fetch list, in order.
void ReadScores(const OnlineCacheHelper::ScoreCache& cache, const std::vector<std::string>& entries,
                OnlineCacheHelper::Scores& found, std::vector<std::string>& toFetch) {
    // A repeated id that is cached ends as one map entry, but a repeated id that is missing is
    // listed for fetching as often as it occurs.
    for (const std::string& id : entries) {
        std::shared_ptr<LeaderboardScore> score;
        if (cache.TryGet(id, score))
            found[id] = std::move(score);
        else
            toFetch.push_back(id);
    }
}

constexpr std::string_view ScoresFailure = "GetScores: failure. Code:";
constexpr std::string_view ScoresNoData = "GetScores: failure. results.Data is null.";
constexpr std::string_view RankFailure = "GetClubRank: failure. Code:";

// Shared body of the score queries; second picks the service. Names and ids are taken by value so
// that the coroutine frame owns them across the awaits, whereas leaderboardScores is the caller's
// and must outlive the routine.
Engine::Routine ScoresRoutine(std::string leaderboardName, std::vector<std::string> entries,
                              OnlineCacheHelper::Scores* leaderboardScores, bool second,
                              std::optional<std::string> country) {
    // This reference is used again after the awaits, so the cache object must stay in place while
    // a request is running.
    OnlineCacheHelper::ScoreCache& cache = OnlineCacheHelper::GetScoreCache(leaderboardName);
    OnlineCacheHelper::Scores found;
    std::vector<std::string> toFetch;
    ReadScores(cache, entries, found, toFetch);
    Log::TraceCategory(LogId, "{0}", "GetScores: Found " + std::to_string(found.size()) + " entries in cache.");
    // Hits reach the caller before anything can fail. If "a" is cached and the request for "b"
    // fails, the caller still gets "a".
    for (auto& [id, score] : found) (*leaderboardScores)[id] = score;
    // With nothing to fetch, the routine ends here without waiting for a login or needing a
    // service.
    if (toFetch.empty()) co_return;

    Log::TraceCategory(LogId, "{0}", "GetScores: Requesting " + std::to_string(toFetch.size()) + " scores.");
    if (!second) {
        OperationResult<LeaderboardScorePack> result;
        // The service is looked up after this wait, so no service pointer is held while the login
        // is pending.
        co_await OnlineCacheHelper::WaitForLogin();
        LeaderboardService* service = LeaderboardService::Instance();
        if (service == nullptr) {
            NoService("GetScores", "leaderboard service");
            co_return;
        }
        // The id list is moved away here, which is why its size is logged earlier.
        Engine::Routine request = service->GetPlayers(leaderboardName, std::move(toFetch), &result);
        co_await std::move(request);
        if (!Usable(result, ScoresFailure, ScoresNoData, true)) co_return;
        // Gives the reference below something to bind to when the answer has no list; the loop
        // then runs zero times. It has to live as long as that reference.
        const std::vector<LeaderboardScore> none;
        const std::vector<LeaderboardScore>& scores = result.Data->Scores ? *result.Data->Scores : none;
        Log::TraceCategory(LogId, "{0}", "GetScores: success. Retrieved " + std::to_string(scores.size()) + " scores.");
        // Only returned rows are stored. An id the service leaves out gets no entry in the map or
        // the cache, so the next call asks for it again.
        for (const LeaderboardScore& row : scores) {
            // The caller's map and the cache share this one object, so a change made through
            // either pointer is visible through the other.
            auto score = std::make_shared<LeaderboardScore>(row);
            (*leaderboardScores)[row.UserId] = score;
            cache.Put(row.UserId, score);
        }
        co_return;
    }

    // The second service returns entity objects. They are converted to LeaderboardScore below, so
    // callers and the cache handle one value type whichever service answered.
    OperationResult<LeaderboardServiceV2::Entries> result;
    co_await OnlineCacheHelper::WaitForLogin();
    LeaderboardServiceV2* service = LeaderboardServiceV2::Instance();
    if (service == nullptr) {
        NoService("GetScores", "second leaderboard service");
        co_return;
    }
    std::optional<GetRanksByIdsQuery> query = GetRanksByIdsQuery{leaderboardName, std::move(toFetch), std::move(country)};
    Engine::Routine request = service->GetRanksByIds(std::move(query), &result);
    co_await std::move(request);
    if (!Usable(result, ScoresFailure, ScoresNoData, true)) co_return;
    Log::TraceCategory(LogId, "{0}", "GetScores: success. Retrieved " + std::to_string(result.Data->size()) + " scores.");
    for (const LeaderboardEntityObject& entry : *result.Data) {
        auto score = std::make_shared<LeaderboardScore>();
        score->UserId = entry.EntityId;
        score->Score = entry.Score;
        score->Rank = entry.Rank;
        score->Metadata = entry.Metadata;
        // The entity object carries no such flag, so the field gets a fixed value.
        score->Cheater = false;
        (*leaderboardScores)[entry.EntityId] = score;
        cache.Put(entry.EntityId, score);
    }
}

// Shared body of the club rank queries. Scores are split into cached and missing ones, only the
// missing ones are requested, and both services' answers are stored through the same lambda.
Engine::Routine ClubRankRoutine(std::string leaderboardName, std::vector<std::int64_t> scores,
                                OnlineCacheHelper::ClubRanks* clubRanks, bool second,
                                std::optional<std::string> clubCountry) {
    auto& cache = CacheHelper::Get<std::int64_t, std::int32_t>("GetClubRank", 15 * OnlineCacheHelper::SECONDS);
    Log::TraceCategory(LogId, "GetClubRank: Check cache data.");
    OnlineCacheHelper::ClubRanks found;
    std::vector<std::int64_t> missing;
    for (const std::int64_t score : scores) {
        std::int32_t rank = 0;
        // The return value decides whether this is a hit, not the rank, so a cached rank of 0
        // still counts as found.
        if (cache.TryGet(score, rank))
            found[score] = rank;
        else
            missing.push_back(score);
    }
    if (!found.empty()) {
        Log::TraceCategory(LogId, "{0}", "GetClubRank: Found " + std::to_string(found.size()) + " entries in cache.");
        for (const auto& [score, rank] : found) (*clubRanks)[score] = rank;
    }
    if (missing.empty()) co_return;
    Log::TraceCategory(LogId, "{0}",
                       "GetClubRank: " + std::to_string(missing.size()) + " were not found in cache, requesting online...");
    // Used by both service branches so that the caller's map and the cache receive the same value.
    // The captured references stay valid after the awaits because they refer to variables in this
    // coroutine's frame. The cache holds 32-bit ranks, so a rank has to fit that range.
    const auto keep = [&](std::int64_t score, std::int64_t rank) {
        const auto narrowed = static_cast<std::int32_t>(rank);
        (*clubRanks)[score] = narrowed;
        cache.Put(score, narrowed);
    };

    if (!second) {
        OperationResult<LeaderboardScoreRanks> result;
        LeaderboardService* service = LeaderboardService::Instance();
        if (service == nullptr) {
            NoService("GetClubRank", "leaderboard service");
            co_return;
        }
        // Callers pass the plain board name and the suffix is added here: "Arena" is requested as
        // "ArenaClan".
        Engine::Routine request = service->GetRanks(leaderboardName + "Clan", std::move(missing), &result);
        co_await std::move(request);
        // The final false logs a failed code as a trace; a success without data is still logged as
        // an error.
        if (!Usable(result, RankFailure, "GetClubRank: failure. results.Data is null.", false)) co_return;
        // An absent rank list is logged as 0.
        const std::size_t count = result.Data->Ranks ? result.Data->Ranks->size() : 0;
        Log::TraceCategory(LogId, "{0}", "GetClubRank: success. Retrieved " + std::to_string(count) + " ranks.");
        for (const auto& [score, rank] : LeaderboardService::MakeMapping(*result.Data)) keep(score, rank);
        co_return;
    }

    OperationResult<GetRanksByScoresAnswer> result;
    LeaderboardServiceV2* service = LeaderboardServiceV2::Instance();
    if (service == nullptr) {
        NoService("GetClubRank", "second leaderboard service");
        co_return;
    }
    // This service is asked for the board under a different suffix: "Arena" becomes "Arena_clan".
    std::optional<GetRanksByScoresQuery> query =
        GetRanksByScoresQuery{leaderboardName + "_clan", std::move(missing), std::move(clubCountry)};
    Engine::Routine request = service->GetRanksByScores(std::move(query), &result);
    co_await std::move(request);
    constexpr std::string_view noRanks = "GetClubRank: failure. result.Data is null.";
    if (!Usable(result, RankFailure, noRanks, false)) co_return;
    // Usable proves only that an answer object exists. Its rank map is optional as well and must
    // be checked before it is dereferenced below.
    if (!result.Data->Ranks) {
        Log::ErrorCategory(LogId, "{0}", std::string(noRanks));
        co_return;
    }
    Log::TraceCategory(LogId, "{0}",
                       "GetClubRank: success. Retrieved " + std::to_string(result.Data->Ranks->size()) + " ranks.");
    for (const auto& [score, rank] : *result.Data->Ranks) keep(score, rank);
}

// Takes an untyped pointer so that one check serves the different output containers; the name ends
// up in the exception.
void Require(const void* argument, const char* name) {
    if (argument == nullptr) throw Base::ArgumentNullException(name);
}

void RequireBoard(const std::string& leaderboardName) {
    if (leaderboardName.empty()) throw Base::ArgumentNullException("leaderboardName");
}

}  // namespace

Engine::Routine OnlineCacheHelper::WaitForLogin() {
    // The condition captures nothing and reads the login state whenever it is evaluated, so it
    // does not depend on any caller's variables.
    WaitUntil loggedIn([] { return OnlineCore::LoggedIn(); }, 0.1f);
    co_await loggedIn;
}

// The one place that forms the cache name, for example "GetScores_Arena", so score queries and
// UpdateCacheForScore reach the same entries.
OnlineCacheHelper::ScoreCache& OnlineCacheHelper::GetScoreCache(const std::string& leaderboardName) {
    return Cache<std::shared_ptr<LeaderboardScore>>("GetScores_" + leaderboardName, 10 * SECONDS);
}

// Lets a known score be served by later queries without a request while the entry lasts. The score
// should not be null: ReadScores passes a hit on without looking at the pointer.
void OnlineCacheHelper::UpdateCacheForScore(const std::string& leaderboardName, const std::string& profileID,
                                            std::shared_ptr<LeaderboardScore> score) {
    GetScoreCache(leaderboardName).Put(profileID, std::move(score));
}

// Builds the cache key of a club search. Filters (Name, ==, x) and (Size, >, 5) give
// "Name==x&&Size>5". The order of the filters is part of the key, so the same filters in another
// order form another key. No filters give an empty key.
std::string OnlineCacheHelper::GetGroupQueryId(const GroupQuery& query) {
    std::vector<std::string> parts;
    parts.reserve(query.Filters.size());
    for (const GroupQueryFilter& filter : query.Filters) parts.push_back(filter.Field + filter.Operator + filter.Value);
    return ExtensionsLinq::AggregateAuto(parts, "&&").value_or("");
}

Engine::Routine OnlineCacheHelper::GetClubs(std::vector<std::string> entries, Clubs* resultClubs, bool forceRefresh,
                                            BatchOperationResult<Group>* results,
                                            std::optional<std::string> leaderboardName, bool useLeaderboardV2) {
    // This function is not a coroutine itself, so a null list throws at the call and not later,
    // when the routine is awaited. The other query entry points are split in the same way.
    Require(resultClubs, "resultClubs");
    return GetClubsRoutine(std::move(entries), resultClubs, forceRefresh, results, std::move(leaderboardName),
                           useLeaderboardV2);
}

Engine::Routine OnlineCacheHelper::GetClubsRoutine(std::vector<std::string> entries, Clubs* resultClubs,
                                                   bool forceRefresh, BatchOperationResult<Group>* results,
                                                   std::optional<std::string> leaderboardName, bool useLeaderboardV2) {
    auto& cache = Cache<std::shared_ptr<Group>>("GetClubs", 10 * MINUTE);
    std::vector<std::string> toFetch;
    // A forced refresh skips only the reading. The fetched clubs are still stored below, so later
    // calls see the refreshed ones.
    if (forceRefresh) {
        toFetch = entries;
    } else {
        Log::TraceCategory(LogId, "GetClubs: Check cache for {0} groups", entries.size());
        // Hits are appended first and fetched clubs after them, so the output need not follow the
        // order of entries: for a, b, c with only c cached, c comes first.
        for (const std::string& id : entries) {
            std::shared_ptr<Group> club;
            if (cache.TryGet(id, club))
                resultClubs->push_back(std::move(club));
            else
                toFetch.push_back(id);
        }
        Log::TraceCategory(LogId, "GetClubs: Found {0}/{1} in cache.", resultClubs->size(), entries.size());
    }
    // On this path results is left untouched, so a caller that inspects it learns nothing about a
    // call answered wholly from the cache.
    if (toFetch.empty()) co_return;

    BatchOperationResult<Group> own;
    // From here on results is never null, whether or not the caller wanted the raw answer.
    if (results == nullptr) results = &own;
    Log::TraceCategory(LogId, "GetClubs: Requesting {0} clubs online.", toFetch.size());
    if (!OnlineCore::LoggedIn()) co_await WaitForLogin();
    GroupService* groups = GroupService::Instance();
    if (groups == nullptr) {
        NoService("GetClubs", "club service");
        co_return;
    }
    Engine::Routine batch = groups->GetGroups(std::move(toFetch), results, std::move(leaderboardName), useLeaderboardV2, false);
    // With an updater the request runs as a routine of that component, and this one only waits
    // until the copied handle reports that it has stopped. Without an updater the request is
    // awaited directly. Either way results must stay alive until the request ends, since the
    // request writes into it.
    if (SystemUpdaterComponent* updater = SystemCore::Updater.Get()) {
        const Engine::RoutineHandle running = updater->StartCoroutine(std::move(batch));
        co_await Engine::WaitUntil([running] { return !running.IsRunning(); });
    } else {
        co_await std::move(batch);
    }

    if (!Usable(*results, "GetClubs: Request failure code:", "GetClubs: failure. results.Data is null.", true)) co_return;
    Log::TraceCategory(LogId, "GetClubs: Request successful ! Retrieved {0} clubs.", results->Data->size());
    for (const Group& group : *results->Data) {
        auto club = std::make_shared<Group>(group);
        // The pointer is copied into the caller's list first because the next statement moves it
        // into the cache. Both then share one Group.
        resultClubs->push_back(club);
        cache.Put(group.GroupId.value_or(""), std::move(club));
    }
}

// Checks the arguments and selects the first service. No country is passed because that branch
// does not use one.
Engine::Routine OnlineCacheHelper::GetScores(std::string leaderboardName, std::vector<std::string> entries,
                                             Scores* leaderboardScores) {
    RequireBoard(leaderboardName);
    Require(leaderboardScores, "leaderboardScores");
    return ScoresRoutine(std::move(leaderboardName), std::move(entries), leaderboardScores, false, std::nullopt);
}

Engine::Routine OnlineCacheHelper::GetScoresV2(std::string leaderboardName, std::vector<std::string> entries,
                                               Scores* leaderboardScores, std::optional<std::string> country) {
    RequireBoard(leaderboardName);
    Require(leaderboardScores, "leaderboardScores");
    return ScoresRoutine(std::move(leaderboardName), std::move(entries), leaderboardScores, true, std::move(country));
}

Engine::Routine OnlineCacheHelper::GetClubScores(std::string leaderboardName, std::vector<std::string> entries,
                                                 Scores* leaderboardScores) {
    // The suffix becomes part of the cache name too: scores of "Arena" are kept under
    // "GetScores_Arena" and its club scores under "GetScores_ArenaClan".
    return GetScores(std::move(leaderboardName) + "Clan", std::move(entries), leaderboardScores);
}

Engine::Routine OnlineCacheHelper::GetClubScoresV2(std::string leaderboardName, std::vector<std::string> entries,
                                                   Scores* leaderboardScores) {
    // Club scores are requested without a country filter.
    return GetScoresV2(std::move(leaderboardName) + "Clan", std::move(entries), leaderboardScores, std::nullopt);
}

Engine::Routine OnlineCacheHelper::GetJoinableClubs(std::optional<GroupQuery> groupQuery, Clubs* groupsFound) {
    // The optional is unwrapped here, so the routine can work with a plain query.
    if (!groupQuery) throw Base::ArgumentNullException("groupQuery");
    Require(groupsFound, "groupsFound");
    return GetJoinableClubsRoutine(std::move(*groupQuery), groupsFound);
}

// Caches a whole search answer under one key, unlike the id lookups, which cache item by item: a
// search is either answered completely from the cache or sent in full.
Engine::Routine OnlineCacheHelper::GetJoinableClubsRoutine(GroupQuery groupQuery, Clubs* groupsFound) {
    auto& cache = Cache<std::shared_ptr<const ClubSearchAnswer>>("GetJoinableClubs", 5 * MINUTE);
    Log::TraceCategory(LogId, "GetJoinableClubs: Preparing fetch request.");
    // Has to be computed before the query is moved into the request, because the key is needed
    // again to store the answer.
    const std::string key = GetGroupQueryId(groupQuery);
    Log::TraceCategory(LogId, "GetJoinableClubs: Check cache data.");
    std::shared_ptr<const ClubSearchAnswer> answer;
    // A null pointer in the cache counts as a miss, which keeps the dereference at the end valid.
    if (cache.TryGet(key, answer) && answer) {
        Log::TraceCategory(LogId, "GetJoinableClubs: Entry found in cache with the exact same criteria !");
    } else {
        Log::TraceCategory(LogId, "GetJoinableClubs: No cache found, requesting online...");
        BatchOperationResult<Group> result;
        const RetryOptions options{3, 1.0f, RetryOptions::NoopIncrementer};
        co_await WaitForLogin();
        GroupService* groups = GroupService::Instance();
        if (groups == nullptr) {
            NoService("GetJoinableClubs", "club service");
            co_return;
        }
        Engine::Routine search = groups->QueryGroups(std::move(groupQuery), &result, options);
        co_await std::move(search);
        // Leaves before anything is stored, so a failed search is not remembered and the next call
        // asks again.
        if (!Usable(result, "GetJoinableClubs: failure. Code:", "GetJoinableClubs: failure. results.Data is null.", true))
            co_return;
        Log::TraceCategory(LogId, "{0}",
                           "GetJoinableClubs: success. Retrieved " + std::to_string(result.Data->size()) + " clubs.");
        auto fresh = std::make_shared<ClubSearchAnswer>();
        fresh->Code = result.Code;
        for (const Group& group : *result.Data) fresh->Groups.push_back(std::make_shared<Group>(group));
        // Stored before the pointer is moved into answer. The cached answer is const, but the
        // Group objects in its list are shared with the callers that receive them.
        cache.Put(key, fresh);
        answer = std::move(fresh);
    }
    // Cached and fresh answers both arrive here. Groups are appended, so clubs already in the
    // caller's list stay.
    if (answer->Code == 200) groupsFound->insert(groupsFound->end(), answer->Groups.begin(), answer->Groups.end());
}

Engine::Routine OnlineCacheHelper::GetClubRank(std::string leaderboardName, std::vector<std::int64_t> scores,
                                               ClubRanks* clubRanks) {
    Require(clubRanks, "clubRanks");
    return ClubRankRoutine(std::move(leaderboardName), std::move(scores), clubRanks, false, std::nullopt);
}

Engine::Routine OnlineCacheHelper::GetClubRankV2(std::string leaderboardName, std::vector<std::int64_t> scores,
                                                 ClubRanks* clubRanks, std::optional<std::string> clubCountry) {
    Require(clubRanks, "clubRanks");
    return ClubRankRoutine(std::move(leaderboardName), std::move(scores), clubRanks, true, std::move(clubCountry));
}

// The count is delivered by appending to the caller's vector. When the request fails or its answer
// is unusable, nothing is appended, and an unchanged size is how the caller can tell.
Engine::Routine OnlineCacheHelper::GetActiveCountInLeaderboard(std::string leaderboardName,
                                                               std::vector<std::int32_t>* activePlayerCount) {
    Require(activePlayerCount, "activePlayerCount");
    return ActiveCountRoutine(std::move(leaderboardName), activePlayerCount);
}

// Derives the count from a rank: it asks for one row at score 0 and takes that row's rank as the
// number of active players, so a rank of 1200 is reported as 1200.
Engine::Routine OnlineCacheHelper::ActiveCountRoutine(std::string leaderboardName,
                                                      std::vector<std::int32_t>* activePlayerCount) {
    auto& cache = Cache<std::int32_t>("GetActiveCountInLeaderboard", 15 * SECONDS);
    Log::TraceCategory(LogId, "GetActiveCountInLeaderboard: Check cache data.");
    std::int32_t count = 0;
    if (cache.TryGet(leaderboardName, count)) {
        Log::TraceCategory(LogId, "{0}",
                           "GetActiveCountInLeaderboard: Found in cache. (activeCount=" + std::to_string(count) + ")");
        activePlayerCount->push_back(count);
        co_return;
    }
    OperationResult<LeaderboardScorePack> result;
    LeaderboardQuery query;
    // Copied and not moved, because the name is needed again as the cache key once the answer has
    // arrived.
    query.Name = leaderboardName;
    query.Count = 1;
    query.Score = 0;
    Log::TraceCategory(LogId, "GetActiveCountInLeaderboard: Value was not found in cache, requesting online...");
    LeaderboardService* service = LeaderboardService::Instance();
    if (service == nullptr) {
        NoService("GetActiveCountInLeaderboard", "leaderboard service");
        co_return;
    }
    Engine::Routine request = service->Query(std::move(query), &result);
    co_await std::move(request);
    if (!result.Successful()) {
        Failure("GetActiveCountInLeaderboard: failure. Code:", result.Code, false);
        co_return;
    }
    constexpr const char* inconsistent = "GetActiveCountInLeaderboard: online returned inconsistent value: ";
    // The checks run from the outside in, since each one dereferences what the previous one has
    // proved present. An unusable answer is logged as an error, a failed request above only as a
    // trace.
    if (!result.Data) {
        Log::ErrorCategory(LogId, "{0}", std::string(inconsistent) + "result.Data is null.");
    } else if (!result.Data->Scores) {
        Log::ErrorCategory(LogId, "{0}", std::string(inconsistent) + "result.Data.Scores is null.");
    } else if (result.Data->Scores->empty()) {
        Log::ErrorCategory(LogId, "{0}", std::string(inconsistent) + "result.Data.Scores.Count == 0");
    } else {
        // The query asks for a single row, so one element is expected; each row returned would
        // append its own rank.
        for (const LeaderboardScore& row : *result.Data->Scores) {
            const auto rank = static_cast<std::int32_t>(row.Rank);
            cache.Put(leaderboardName, rank);
            activePlayerCount->push_back(rank);
        }
    }
}

}  // namespace Framework::Online
