#pragma once
// The first leaderboard client (service "leaderboard"): a page of a board, the rows of given
// players, the ranks of given scores, a player's score posted through the cloud function
// "leaderboard-write" and a club's score posted through the game API.
//
//   OperationResult<LeaderboardScorePack> page;
//   co_await leaderboards->Query(LeaderboardQuery{"weekly"}, &page);
//   co_await leaderboards->PostScore(update, nullptr);
//
// Game-API calls are MessagePack exchanges (POST, the record as the body, the answer
// envelope's data decoded into the result on 200; an answer that does not decode leaves no
// data) that finish the result whatever the code; they need the caller's result. PostScore
// makes its own when given none; its answer is the bare record (no envelope), and when the
// cloud-function service stays unavailable the result gets 421 without finishing. Both posts
// fill the profile id from the connection when the update has none and always set the
// application id; a player score goes out without its group, and queues the "ScoreUpdate"
// event whatever the outcome. Nothing is checked before sending. Results must outlive their
// routines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/online/CloudFunction.h"
#include "framework/online/LeaderboardRecords.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class LeaderboardService : public TrackedService<LeaderboardService> {
public:
    static constexpr std::string_view serviceName = "leaderboard";
    static constexpr std::string_view logCategory = "Online-LeaderboardService";

    // "/query".
    Engine::Routine Query(LeaderboardQuery query, OperationResult<LeaderboardScorePack>* result);
    // "/players": the board's rows of the profiles.
    Engine::Routine GetPlayers(std::string leaderboardName, std::vector<std::string> profileIds,
                               OperationResult<LeaderboardScorePack>* result);
    // "/ranks": the board's ranks of the scores.
    Engine::Routine GetRanks(std::string leaderboardName, std::vector<std::int64_t> scores,
                             OperationResult<LeaderboardScoreRanks>* result);
    Engine::Routine PostScore(ScoreUpdate update, OperationResult<ScoreUpdate>* result);
    // "/group": the update's group keeps its value.
    Engine::Routine PostGroupScore(ScoreUpdate update, OperationResult<ScoreUpdate>* result);

    // Score to rank for each score of the answer that has one (each score once).
    static std::unordered_map<std::int64_t, std::int64_t> MakeMapping(const LeaderboardScoreRanks& ranks);

    // The service's functions, made when it wakes, on the functions host the connection core
    // picked; none before.
    const std::optional<CloudFunction>& WriteFunction() const { return _writeFunction; }
    const std::optional<CloudFunction>& RankScoreFunction() const { return _rankScoreFunction; }

protected:
    void InitComponent(LeaderboardService* instance) override;

private:
    template <class TBody, class TAnswer>
    Engine::Routine Exchange(std::string_view path, TBody body, OperationResult<TAnswer>* result);
    // The connection's profile id when the update has none, and the application id.
    void FillIdentity(ScoreUpdate& update) const;

    std::optional<CloudFunction> _writeFunction;
    std::optional<CloudFunction> _rankScoreFunction;
};

}  // namespace Framework::Online
