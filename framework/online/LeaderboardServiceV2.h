#pragma once
// The second leaderboard client (service "leaderboardv2"): boards of entities (players or
// clans) with a score, a rank, optional metadata and an optional country scope.
//
//   OperationResult<std::vector<LeaderboardEntityObject>> top;
//   co_await boards->GetRanksRange(LeaderboardRangeQuery{"clans"}, &top);
//
// Every call is a MessagePack exchange (POST, the query as the body); the answer envelope's
// data is decoded into the result on 200 where the call has data (an answer that does not
// decode leaves none), and the result finishes whatever the code. A query that fails its
// call's check (none given, no board name, an empty score or id list) sends nothing: the
// console warning "Bad request data in query <call>", and a given result finishes with its
// code untouched. A call given no result makes its own without retries; a given result's
// policy applies, and it must outlive the routine. Success is logged at trace level, failure
// at error level with the code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/DummyObject.h"
#include "framework/online/LeaderboardV2Records.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class LeaderboardServiceV2 : public TrackedService<LeaderboardServiceV2> {
public:
    using Entries = std::vector<LeaderboardEntityObject>;

    static constexpr std::string_view serviceName = "leaderboardv2";
    static constexpr std::string_view logCategory = "NewLeaderboardService";

    // "/incrementscore" and "/registerscore": the answer is not decoded.
    Engine::Routine IncrementScore(std::optional<IncrementScoreQuery> query, OperationResult<DummyObject>* result);
    Engine::Routine RegisterScore(std::optional<RegisterScoreQuery> query, OperationResult<DummyObject>* result);
    // "/getrange".
    Engine::Routine GetRanksRange(std::optional<LeaderboardRangeQuery> query, OperationResult<Entries>* result);
    // "/getranksbyscore": Scores given and not empty.
    Engine::Routine GetRanksByScores(std::optional<GetRanksByScoresQuery> query,
                                     OperationResult<GetRanksByScoresAnswer>* result);
    // "/getranksbyids": Ids given and not empty.
    Engine::Routine GetRanksByIds(std::optional<GetRanksByIdsQuery> query, OperationResult<Entries>* result);
    // "/getcount" of {"ldb_name", "country"} (nil without a country).
    Engine::Routine GetLeaderboardCount(std::string leaderboardId, std::optional<std::string> country,
                                        OperationResult<LeaderboardCountAnswer>* result);

private:
    struct Route {
        std::string_view operation;
        std::string_view path;
        std::string_view successCategory;
        std::string_view successMessage;
        bool decode;
    };
    template <class TBody, class TAnswer>
    Engine::Routine Exchange(Route route, bool valid, std::optional<TBody> body, OperationResult<TAnswer>* result);
};

}  // namespace Framework::Online
