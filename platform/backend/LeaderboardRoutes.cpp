/*
 * Keeps score tables for players and groups and answers queries on the players' ranking. Writes
 * load a whole table, replace one row and save it again; reads load the table and rank it anew
 * through ByRank, so no ranking is stored that could go stale. The route handlers share one mutex,
 * since two overlapping writes could otherwise lose a row.
 */
#include "platform/backend/LeaderboardRoutes.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/backend/BackendServer.h"
#include "platform/backend/internal/BoardTable.h"

namespace Backend {

namespace {

using nlohmann::json;
using namespace Internal;

// Keeps the update's score under the id in the table of the key.
void Keep(Store& store, const std::string& key, const std::string& id, const json& update) {
    // Takes no lock itself; the route handlers hold theirs around the call. The row is replaced as
    // a whole, so a lower score overwrites a higher one and old metadata does not survive.
    json table = LoadTable(store, key);
    // An update without a readable score is stored as 0 rather than refused.
    table[id] = {{"score", IntOf(update, "score").value_or(0)},
                 {"cheater", FlagOf(update, "cheater")},
                 {"metadata", ValueOf(update, "metadata")}};
    SaveTable(store, key, table);
}

json Row(const RankedRow& row) {
    return {{"pid", row.id}, {"score", row.score}, {"rank", row.rank}, {"cheater", ValueOf(row.row, "cheater")},
            {"metadata", ValueOf(row.row, "metadata")}};
}

json Pack(const std::string& board, const std::vector<RankedRow>& rows) {
    json scores = json::array();
    for (const RankedRow& row : rows) scores.push_back(Row(row));
    return {{"name", board}, {"scores", std::move(scores)}};
}

}  // namespace

// Passes an update with a score alone, so the row's other two values are whatever FlagOf and
// ValueOf give for a missing key.
void SetLeaderboardScore(Store& store, const std::string& board, const std::string& profileId, std::int64_t score) {
    Keep(store, PlayersBoardKey(board), profileId, {{"score", score}});
}

void AddLeaderboardRoutes(BackendServer& server) {
    // One lock over every read-modify-write of the tables.
    auto lock = std::make_shared<std::mutex>();
    server.Route("POST", "/[A-Za-z0-9]+-leaderboard-write", [lock](const Call& call) {
        const std::string board = TextOf(call.body, "leaderboardName");
        const std::string profileId = TextOf(call.body, "pid");
        if (board.empty() || profileId.empty()) return Reply::Status(400);
        // Checked before the lock is taken and before anything is written, so a refused post
        // leaves the table as it was.
        if (!call.MayActFor(profileId)) return Reply::Status(401);
        std::lock_guard guard(*lock);
        Keep(call.store, PlayersBoardKey(board), profileId, call.body);
        return Reply::MessagePack(call.body);
    });
    server.Route("POST", "/api/leaderboard/group", [lock](const Call& call) {
        const std::string board = TextOf(call.body, "leaderboardName");
        const std::string group = TextOf(call.body, "group");
        if (board.empty() || group.empty()) return Reply::Status(400);
        std::lock_guard guard(*lock);
        Keep(call.store, GroupsBoardKey(board), group, call.body);
        return Reply::Envelope(call.body, true);
    });
    server.Route("POST", "/api/leaderboard/query", [lock](const Call& call) {
        if (!call.body.is_object()) return Reply::Status(400);
        const std::string board = TextOf(call.body, "name");
        std::lock_guard guard(*lock);
        // The whole board is ranked before Page picks its rows, so a row on a later page still
        // carries its rank on the full board, not its place on the page.
        const std::vector<RankedRow> rows = ByRank(LoadTable(call.store, PlayersBoardKey(board)));
        const bool ascending = FlagOf(call.body, "ascending");
        // A missing offset or count becomes 0, but a missing score is passed on as none, so Page
        // can tell it from a score of 0.
        return Reply::Envelope(Pack(board, Page(rows, IntOf(call.body, "offset").value_or(0),
                                                IntOf(call.body, "count").value_or(0), ascending,
                                                IntOf(call.body, "score"))),
                               true);
    }, RouteOptions::Unchecked());
    server.Route("POST", "/api/leaderboard/players", [lock](const Call& call) {
        if (!call.body.is_object()) return Reply::Status(400);
        const std::string board = TextOf(call.body, "Context");
        std::lock_guard guard(*lock);
        const std::vector<RankedRow> rows = ByRank(LoadTable(call.store, PlayersBoardKey(board)));
        // Ranks come from the full board here too: asking for a single player does not make that
        // player rank 1.
        return Reply::Envelope(Pack(board, RowsOf(rows, ValueOf(call.body, "Names"))), true);
    }, RouteOptions::Unchecked());
    server.Route("POST", "/api/leaderboard/ranks", [lock](const Call& call) {
        if (!call.body.is_object()) return Reply::Status(400);
        const std::string board = TextOf(call.body, "name");
        std::lock_guard guard(*lock);
        const std::vector<RankedRow> rows = ByRank(LoadTable(call.store, PlayersBoardKey(board)));
        // The asked scores are sent back as received, even when they are not an array; "ranks"
        // starts as an empty object, so it is there even if no score is found.
        json answer = {{"name", board}, {"scores", ValueOf(call.body, "scores")}, {"ranks", json::object()}};
        const json scores = ValueOf(call.body, "scores");
        // Anything but an array is treated as an empty list, giving an answer without ranks
        // instead of an error.
        for (const json& score : scores.is_array() ? scores : json::array()) {
            // Entries such as 12.5 or "12" are skipped, and the rest of the list is still
            // answered.
            if (!score.is_number_integer()) continue;
            const std::int64_t value = score.get<std::int64_t>();
            if (const std::optional<std::int64_t> rank = RankOfScore(rows, value))
                answer["ranks"][std::to_string(value)] = *rank;
        }
        return Reply::Envelope(answer, true);
    }, RouteOptions::Unchecked());
}

}  // namespace Backend
