#pragma once
// The stand-in's first leaderboards, on its route table; add them before the identity
// routes, whose cloud functions by name would answer the write function's path first.
// Bodies and answers are MessagePack. Each board keeps two tables in the store: players'
// scores under "leaderboard/players/<board>" and clubs' under "leaderboard/groups/<board>",
// as MessagePack {id: {"score", "cheater", "metadata"}}, ranked highest score first, ties by
// id (rank 1 is the top). The latest score posted replaces the one before.
// Anyone reads every board, logged in or not; the writes are for logged-in callers
// (BackendServer.h).
// - POST "/<env>-leaderboard-write" of a score update {"mode", "leaderboardName", "pid",
//   "score", "cheater", "metadata", "group", "appId"}: the player's score; answered by the
//   bare update as received. A board name or "pid" that is empty gets 400; a "pid" of
//   another known player (Identities.h) than the caller, 401.
// - POST "/api/leaderboard/group" of the same update: the score of its "group" (400 when
//   empty); answered by the envelope around the update.
// - POST "/api/leaderboard/query" {"name", "count", "offset", "score", "ascending"}: the
//   players' rows with a score at most "score", best first (ascending: worst first), count
//   from offset; answered by the envelope around {"name", "scores": [{"pid", "score", "rank",
//   "cheater", "metadata"}]}.
// - POST "/api/leaderboard/players" {"Context": board, "Names": profile ids}: the rows of the
//   listed players that have a score, in the order asked, in the same envelope.
// - POST "/api/leaderboard/ranks" {"name", "scores"}: the envelope around {"name", "scores",
//   "ranks": {"<score>": rank}}, a rank for each asked score that a player holds (the rank of
//   the best holder); a score nobody holds has none.
// A body that is not a map gets 400.

#include <cstdint>
#include <string>

namespace Backend {

class BackendServer;
class Store;

void AddLeaderboardRoutes(BackendServer& server);

// Puts a player's score on the board, as a post would.
void SetLeaderboardScore(Store& store, const std::string& board, const std::string& profileId, std::int64_t score);

}  // namespace Backend
