/*
 * Sends the second leaderboard client's queries through one shared routine. Each public call works
 * out whether its query may be sent, describes its endpoint in a Route and hands both to Exchange
 * with the query itself. Exchange then warns and stops, or posts, decodes where the route asks for
 * it, logs and finishes the result. The public calls are not routines themselves, so the check
 * runs as soon as they are called.
 */
#include "framework/online/LeaderboardServiceV2.h"

#include <utility>

#include "core/Log.h"
#include "framework/data/KeyedRecordFormatter.h"
#include "platform/engine/Debug.h"

namespace Framework::Online {

namespace {

// The body of GetLeaderboardCount, which takes its values as separate arguments rather than as a
// query record.
struct CountQuery {
    std::string LeaderboardName;
    std::optional<std::string> Country;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("ldb_name", &CountQuery::LeaderboardName), Key("country", &CountQuery::Country));
    }
};

}  // namespace

template <class TBody, class TAnswer>
Engine::Routine LeaderboardServiceV2::Exchange(Route route, bool valid, std::optional<TBody> body,
                                               OperationResult<TAnswer>* result) {
    // This must come before body is dereferenced: valid is the caller's word that the optional
    // holds a query.
    if (!valid) {
        Engine::Debug::LogWarning("Bad request data in query " + std::string(route.operation));
        // The result can still be null here, since the replacement is made only for a query that
        // is sent.
        if (result != nullptr) result->Finish();
        co_return;
    }
    OperationResult<TAnswer> own;
    if (result == nullptr) result = &own;
    RequestParams request = MessagePackPost(serviceName, route.path, *body);
    co_await RunRequest(std::move(request), result);
    if (result->Code == 200) {
        // The flag is tested at run time, so DecodeResponse must compile for each answer type,
        // even DummyObject, whose routes pass false.
        if (route.decode) result->Data = DecodeResponse<TAnswer>(result->ResponseData);
        Log::TraceCategory(route.successCategory, route.successMessage);
    } else {
        Log::ErrorCategory(logCategory, std::string(route.operation) + " failed with code : {0}", result->Code);
    }
    result->Finish();
}

Engine::Routine LeaderboardServiceV2::IncrementScore(std::optional<IncrementScoreQuery> query,
                                                     OperationResult<DummyObject>* result) {
    // Worked out before the query is moved into Exchange, which would leave the board's name
    // unusable for the check. The other calls keep the same order.
    const bool valid = query && !query->LeaderboardName.empty();
    // The Route values go by position: operation, path, success category, success message, decode.
    // The texts are literals, so the views stay valid while the routine is suspended.
    return Exchange(Route{"IncrementScore", "/incrementscore", logCategory, "IncrementScore success", false}, valid,
                    std::move(query), result);
}

Engine::Routine LeaderboardServiceV2::RegisterScore(std::optional<RegisterScoreQuery> query,
                                                    OperationResult<DummyObject>* result) {
    const bool valid = query && !query->LeaderboardName.empty();
    return Exchange(Route{"RegisterScore", "/registerscore", logCategory, "RegisterScore success", false}, valid,
                    std::move(query), result);
}

Engine::Routine LeaderboardServiceV2::GetRanksRange(std::optional<LeaderboardRangeQuery> query,
                                                    OperationResult<Entries>* result) {
    const bool valid = query && !query->LeaderboardName.empty();
    return Exchange(Route{"GetRanksRange", "/getrange", "GetRanksRange", "Success Request", true}, valid,
                    std::move(query), result);
}

Engine::Routine LeaderboardServiceV2::GetRanksByScores(std::optional<GetRanksByScoresQuery> query,
                                                       OperationResult<GetRanksByScoresAnswer>* result) {
    // The order matters: the query, then the optional list, must be known to be there before each
    // is dereferenced. A list with one score passes; an absent or empty one does not.
    const bool valid = query && !query->LeaderboardName.empty() && query->Scores && !query->Scores->empty();
    return Exchange(Route{"GetRanksByScores", "/getranksbyscore", "GetRanksByScores", "Success Request", true}, valid,
                    std::move(query), result);
}

Engine::Routine LeaderboardServiceV2::GetRanksByIds(std::optional<GetRanksByIdsQuery> query,
                                                    OperationResult<Entries>* result) {
    const bool valid = query && !query->LeaderboardName.empty() && query->Ids && !query->Ids->empty();
    return Exchange(Route{"GetRanksByIds", "/getranksbyids", "GetRanksByIds", "Success Request", true}, valid,
                    std::move(query), result);
}

Engine::Routine LeaderboardServiceV2::GetLeaderboardCount(std::string leaderboardId, std::optional<std::string> country,
                                                          OperationResult<LeaderboardCountAnswer>* result) {
    // The optional built below always holds a value, so the check rests on the board's name alone;
    // a missing country does not stop the call.
    const bool valid = !leaderboardId.empty();
    return Exchange(Route{"GetLeaderboardCount", "/getcount", logCategory, "GetLeaderboardCount success", true}, valid,
                    std::make_optional(CountQuery{std::move(leaderboardId), std::move(country)}), result);
}

}  // namespace Framework::Online
