/*
 * Serves the ranked score boards and the patch lookup. A board request passes through one shared
 * wrapper: it checks the board name and, for writes, the caller, takes the lock, loads the whole
 * board, ranks the rows in scope and hands both to the route's handler. Handlers work on that
 * loaded copy and never touch the store; the wrapper saves the copy after a write that replied
 * 200. The patch route stands apart, with neither board nor lock.
 */
#include "platform/backend/LeaderboardV2Routes.h"

#include <functional>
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
using Bytes = std::vector<std::uint8_t>;

std::string PatchKey(const std::string& version) { return "patcher/" + version; }

// Score, metadata text and country of the body applied to the entity's row.
void Apply(json& row, std::int64_t score, const json& body, const char* countryKey) {
    row["score"] = score;
    const std::string meta = TextOf(body, "meta");
    // Kept as binary so that MessagePack carries bytes, not text. A body without a text here
    // leaves the earlier metadata alone, while an empty text replaces it.
    if (ValueOf(body, "meta").is_string()) row["meta"] = json::binary(Bytes(meta.begin(), meta.end()));
    // The test comes first because operator[] on a const json requires the key to exist. The key
    // is a parameter because the two write routes name the country differently.
    if (ValueOf(body, countryKey).is_string()) row["country"] = body[countryKey];
}

json RankedEntry(const RankedRow& row) {
    return {{"id", row.id}, {"rank", row.rank}, {"score", row.score}, {"meta", ValueOf(row.row, "meta")}};
}

// Starts from json::array() so that no rows give an empty list; a default json would be nil.
json Entries(const std::vector<RankedRow>& rows) {
    json entries = json::array();
    for (const RankedRow& row : rows) entries.push_back(RankedEntry(row));
    return entries;
}

// MessagePack values carry their own type and length, so encoded values can simply be joined one
// after another behind a map header.
void Append(Bytes& out, const json& value) {
    const Bytes bytes = json::to_msgpack(value);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Writes just the header: the caller must then append exactly that many key and value pairs. Below
// 16 the size sits in the one byte, so 2 gives 0x82. Otherwise 0xde is followed by the size in two
// bytes, high byte first, so 300 gives 0xde 0x01 0x2c; that form holds sizes up to 65535.
void AppendMapHeader(Bytes& out, std::size_t size) {
    if (size < 16) {
        out.push_back(static_cast<std::uint8_t>(0x80 | size));
    } else {
        out.push_back(0xde);
        out.push_back(static_cast<std::uint8_t>(size >> 8));
        out.push_back(static_cast<std::uint8_t>(size & 0xff));
    }
}

// The envelope around {"ldb_name", "ranks"} with integer keys, which JSON values cannot hold.
Reply RanksEnvelope(const std::string& board, const std::vector<std::pair<std::int64_t, std::int64_t>>& ranks) {
    Bytes out;
    // Both headers of 2 must match the pairs written below them; adding a field means raising its
    // count, or the reader loses its place.
    AppendMapHeader(out, 2);
    Append(out, "status");
    Append(out, 200);
    Append(out, "data");
    AppendMapHeader(out, 2);
    Append(out, "ldb_name");
    Append(out, board);
    Append(out, "ranks");
    // With the single rank {500: 1} this part becomes 0x81, then 0xcd 0x01 0xf4 for the key and
    // 0x01 for the rank.
    AppendMapHeader(out, ranks.size());
    for (const auto& [score, rank] : ranks) {
        Append(out, score);
        Append(out, rank);
    }
    return {200, std::string(out.begin(), out.end()), "application/x-msgpack"};
}

using BoardHandler = std::function<Reply(const json& body, json& table, const std::vector<RankedRow>& inScope)>;

}  // namespace

// Loads the board, changes one row and writes the whole board back. A new entity gets a row; an
// existing one keeps its metadata, and also its country when none is given.
void SetLeaderboardV2Score(Store& store, const std::string& board, const std::string& entityId, std::int64_t score,
                           const std::optional<std::string>& country) {
    json table = LoadTable(store, EntitiesBoardKey(board));
    json& row = table[entityId];
    row["score"] = score;
    if (country) row["country"] = *country;
    SaveTable(store, EntitiesBoardKey(board), table);
}

void SetPatch(Store& store, const std::string& version, const std::string& patch) { store.Put(PatchKey(version), patch); }

void AddLeaderboardV2Routes(BackendServer& server) {
    // One lock over every read-modify-write of the boards.
    auto lock = std::make_shared<std::mutex>();
    // Registers one board route. The server reference is used just during this call, but the
    // stored handler holds its own share of the lock, so the mutex lives as long as the routes do.
    // scopeKey is kept as a bare pointer and must therefore be a string literal or live as long.
    const auto route = [&server, lock](const std::string& path, const char* scopeKey, bool writes,
                                       BoardHandler handler) {
        // Anyone reads a board; a write is for a logged-in caller.
        server.Route("POST", "/api/leaderboardv2" + path,
                     [lock, scopeKey, writes, handler = std::move(handler)](const Call& call) {
                         const std::string board = TextOf(call.body, "ldb_name");
                         if (board.empty()) return Reply::Status(400);
                         if (writes && !call.MayActFor(TextOf(call.body, "id"))) return Reply::Status(401);
                         // Held from load to save. Otherwise two increments of 1 could both read
                         // 10 and both store 11.
                         std::lock_guard guard(*lock);
                         json table = LoadTable(call.store, EntitiesBoardKey(board));
                         // Ranks reflect the board as loaded, before the handler changes it; the
                         // write handlers ignore this list.
                         const std::vector<RankedRow> inScope = ByRank(table, ValueOf(call.body, scopeKey), "country");
                         Reply reply = handler(call.body, table, inScope);
                         // A handler that refuses with 400 leaves the stored board as it was,
                         // whatever happened to the loaded copy.
                         if (writes && reply.status == 200) SaveTable(call.store, EntitiesBoardKey(board), table);
                         return reply;
                     },
                     RouteOptions{true, writes});
    };
    route("/incrementscore", "target_Country", true, [](const json& body, json& table, const std::vector<RankedRow>&) {
        const std::string id = TextOf(body, "id");
        // Must precede table[id], which would create a row under the empty name.
        if (id.empty()) return Reply::Status(400);
        json& row = table[id];
        // Read before Apply overwrites the score. A new entity with an increment of 5 ends at 5;
        // one at 10 with an increment of -3 ends at 7; no increment leaves the score unchanged.
        const std::int64_t score = IntOf(row, "score").value_or(0) + IntOf(body, "increment_value").value_or(0);
        Apply(row, score, body, "target_Country");
        return Reply::Envelope(nullptr, true);
    });
    route("/registerscore", "country", true, [](const json& body, json& table, const std::vector<RankedRow>&) {
        const std::string id = TextOf(body, "id");
        if (id.empty()) return Reply::Status(400);
        // Replaces the score even when the new one is lower; a score that IntOf does not find is
        // registered as 0.
        Apply(table[id], IntOf(body, "score").value_or(0), body, "country");
        return Reply::Envelope(nullptr, true);
    });
    route("/getrange", "country", false, [](const json& body, json&, const std::vector<RankedRow>& inScope) {
        const bool ascending = FlagOf(body, "ascending");
        // "ref_score" is passed on as an optional, so that a missing limit stays distinct from a
        // limit of 0. A missing count becomes 0.
        return Reply::Envelope(Entries(Page(inScope, IntOf(body, "offset").value_or(0), IntOf(body, "count").value_or(0),
                                            ascending, IntOf(body, "ref_score"))),
                               true);
    });
    route("/getranksbyscore", "country", false, [](const json& body, json&, const std::vector<RankedRow>& inScope) {
        std::vector<std::pair<std::int64_t, std::int64_t>> ranks;
        const json scores = ValueOf(body, "scores");
        // Anything but an array counts as no scores; iterating a lone json number would otherwise
        // yield that number as one element.
        for (const json& score : scores.is_array() ? scores : json::array()) {
            if (!score.is_number_integer()) continue;
            const std::int64_t value = score.get<std::int64_t>();
            const std::optional<std::int64_t> rank = RankOfScore(inScope, value);
            // The map is written by hand, so a repeated score would become a repeated key. If 50
            // is held at rank 1 and 7 by nobody, asking [50, 50, 7] gives {50: 1}.
            bool listed = false;
            for (const auto& kept : ranks) listed = listed || kept.first == value;
            if (rank && !listed) ranks.emplace_back(value, *rank);
        }
        return RanksEnvelope(TextOf(body, "ldb_name"), ranks);
    });
    route("/getranksbyids", "country", false, [](const json& body, json&, const std::vector<RankedRow>& inScope) {
        // The rows are picked from the ranked scope, so an entity keeps its rank there: the
        // seventh is shown as 7 even when asked for alone.
        return Reply::Envelope(Entries(RowsOf(inScope, ValueOf(body, "ids"))), true);
    });
    route("/getcount", "country", false, [](const json&, json&, const std::vector<RankedRow>& inScope) {
        return Reply::Envelope({{"count", inScope.size()}}, true);
    });
    server.Route("POST", "/api/patcher/client", [](const Call& call) {
        if (!call.body.is_object()) return Reply::Status(400);
        const std::optional<std::string> patch = call.store.Get(PatchKey(TextOf(call.body, "version")));
        // An unknown version is no error: the reply is still 200, with a nil patch.
        return Reply::Envelope({{"patch", patch ? json(*patch) : json(nullptr)}}, true);
    });
}

}  // namespace Backend
