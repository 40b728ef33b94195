#pragma once
// The stand-in's second leaderboards and its patch table, on its route table. Bodies and
// answers are MessagePack; answers are the envelope around their data. Each board is kept in
// the store under "leaderboardv2/<board>" as MessagePack {entity id: {"score", "meta" (bytes),
// "country"}}, ranked highest score first, ties by id (rank 1 is the top). A country scope
// (a "country" that is not nil) keeps only the entities of that country, ranked among
// themselves. A body that is not a map or has an empty "ldb_name" gets 400. Anyone reads every
// board, logged in or not; the two score writes are for logged-in callers (BackendServer.h),
// and one for an entity that is another known player (Identities.h) than the caller gets 401.
// - "/api/leaderboardv2/incrementscore" {"ldb_name", "id", "increment_value", "meta",
//   "target_Country"}: adds to the entity's score (a new one starts at 0); the metadata text
//   and the country replace the kept ones when given. Data: nil.
// - "/api/leaderboardv2/registerscore" {"ldb_name", "id", "score", "meta", "clan_id",
//   "country", "clan_country"}: the entity's score becomes "score" (metadata and country as
//   above; the clan fields are not kept). Data: nil.
// - "/api/leaderboardv2/getrange" {"ldb_name", "ref_score", "count", "offset", "ascending",
//   "country"}: the entities in scope with a score at most "ref_score" (nil: any), best first
//   (ascending: worst first), count from offset, as [{"id", "rank", "score", "meta"}].
// - "/api/leaderboardv2/getranksbyscore" {"ldb_name", "scores", "country"}: {"ldb_name",
//   "ranks": {score: rank}} with integer keys, a rank for each asked score an entity in scope
//   holds (the best holder's); a score nobody holds has none.
// - "/api/leaderboardv2/getranksbyids" {"ldb_name", "ids", "country"}: the listed entities in
//   scope, in the order asked, as in "getrange".
// - "/api/leaderboardv2/getcount" {"ldb_name", "country"}: {"count": entities in scope}.
// - "/api/patcher/client" {"version"}: {"patch": the patch set for the version, nil
//   without one}.

#include <cstdint>
#include <optional>
#include <string>

namespace Backend {

class BackendServer;
class Store;

void AddLeaderboardV2Routes(BackendServer& server);

// Puts an entity's score (and country) on the board, as a registration would.
void SetLeaderboardV2Score(Store& store, const std::string& board, const std::string& entityId, std::int64_t score,
                           const std::optional<std::string>& country = std::nullopt);
// The patch the patch table gives the client version.
void SetPatch(Store& store, const std::string& version, const std::string& patch);

}  // namespace Backend
