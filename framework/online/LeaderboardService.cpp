/*
 * Builds the leaderboard records, sends them and puts the decoded answers into the results. Query,
 * GetPlayers and GetRanks are plain functions that fill a body and return the Exchange routine,
 * which owns that body. The two posts are routines of their own: both pass through FillIdentity
 * first, then PostScore goes through the cloud function and PostGroupScore through the game API.
 * MakeMapping needs no service and works on an answer already received.
 */
#include "framework/online/LeaderboardService.h"

#include <utility>

#include "core/Log.h"
#include "framework/online/NamesList.h"
#include "framework/online/OnlineSettings.h"

namespace Framework::Online {

template <class TBody, class TAnswer>
Engine::Routine LeaderboardService::Exchange(std::string_view path, TBody body, OperationResult<TAnswer>* result) {
    // Stands in for a null result and lives in the routine's frame, so the pointer holds until the
    // routine ends.
    OperationResult<TAnswer> own;
    if (result == nullptr) result = &own;
    RequestParams request = MessagePackPost(serviceName, path, body);
    co_await RunRequest(std::move(request), result);
    // Only 200 is decoded; with another code Data is left as it was.
    if (result->Code == 200) result->Data = DecodeResponse<TAnswer>(result->ResponseData);
    result->Finish();
}

Engine::Routine LeaderboardService::Query(LeaderboardQuery query, OperationResult<LeaderboardScorePack>* result) {
    return Exchange("/query", std::move(query), result);
}

Engine::Routine LeaderboardService::GetPlayers(std::string leaderboardName, std::vector<std::string> profileIds,
                                               OperationResult<LeaderboardScorePack>* result) {
    NamesList body(std::move(profileIds));
    // The board's name travels in the list's Context, beside the profile ids.
    body.Context = std::move(leaderboardName);
    return Exchange("/players", std::move(body), result);
}

Engine::Routine LeaderboardService::GetRanks(std::string leaderboardName, std::vector<std::int64_t> scores,
                                             OperationResult<LeaderboardScoreRanks>* result) {
    LeaderboardScoreRanks body;
    body.Name = std::move(leaderboardName);
    body.Scores = std::move(scores);
    return Exchange("/ranks", std::move(body), result);
}

void LeaderboardService::FillIdentity(ScoreUpdate& update) const {
    update.ApplicationId = OnlineSettings::ApplicationId;
    // An empty id counts as missing. Without a core the id stays as the caller gave it, absent or
    // empty.
    if ((!update.UserId || update.UserId->empty()) && Core() != nullptr) update.UserId = Core()->ProfileId;
}

Engine::Routine LeaderboardService::PostScore(ScoreUpdate update, OperationResult<ScoreUpdate>* result) {
    OperationResult<ScoreUpdate> own;
    if (result == nullptr) result = &own;
    update.Group.reset();
    FillIdentity(update);
    // These copies are taken because update is moved into the call below, while the log and the
    // event need the values after the wait.
    const std::int64_t score = update.Score;
    const std::string name = update.LeaderboardName;
    const std::string userId = update.UserId.value_or("");
    const LeaderboardScoreMode mode = update.Mode;
    // Covers a post made before InitComponent has run; later posts reuse the same function.
    if (!_writeFunction) _writeFunction.emplace("leaderboard-write");
    Engine::Routine call = _writeFunction->Call<ScoreUpdate, ScoreUpdate>(std::move(update), result);
    co_await std::move(call);
    Log::DebugCategory(logCategory, "Uploaded score {0} on {1} as {2}: {3}", score, name, userId, result->Code);
    // The mode goes into the event as its number, so LATEST is sent as 0, unlike in the record,
    // where it goes by name.
    QueueEvent(MakeEvent("ScoreUpdate", {{"leaderboardName", name}, {"mode", static_cast<int>(mode)}, {"score", score}}));
}

Engine::Routine LeaderboardService::PostGroupScore(ScoreUpdate update, OperationResult<ScoreUpdate>* result) {
    OperationResult<ScoreUpdate> own;
    if (result == nullptr) result = &own;
    FillIdentity(update);
    const std::int64_t score = update.Score;
    const std::string name = update.LeaderboardName;
    // The empty text is for the log only; an update without a group is sent without one.
    const std::string group = update.Group.value_or("");
    RequestParams request = MessagePackPost(serviceName, "/group", update);
    co_await RunRequest(std::move(request), result);
    Log::DebugCategory(logCategory, "Uploaded group score {0} on {1} as {2}: {3}", score, name, group, result->Code);
    if (result->Code == 200) result->Data = DecodeResponse<ScoreUpdate>(result->ResponseData);
    result->Finish();
}

std::unordered_map<std::int64_t, std::int64_t> LeaderboardService::MakeMapping(const LeaderboardScoreRanks& ranks) {
    std::unordered_map<std::int64_t, std::int64_t> mapping;
    mapping.reserve(ranks.Scores.size());
    if (!ranks.Ranks) return mapping;
    for (const std::int64_t score : ranks.Scores) {
        // Ranks are keyed by decimal text, so score 500 is looked up as "500". With Scores {500,
        // 500, 20} and Ranks {"500": 3} the mapping is {500: 3}: the repeat changes nothing and 20
        // is left out.
        const auto found = ranks.Ranks->find(std::to_string(score));
        if (found != ranks.Ranks->end()) mapping.emplace(score, found->second);
    }
    return mapping;
}

void LeaderboardService::InitComponent(LeaderboardService* instance) {
    // The base is set up before the functions are made. emplace replaces a write function that an
    // earlier PostScore may have created.
    TrackedService<LeaderboardService>::InitComponent(instance);
    _writeFunction.emplace("leaderboard-write");
    _rankScoreFunction.emplace("leaderboard-rank-score");
}

}  // namespace Framework::Online
