#pragma once
// What the stand-in's leaderboards, clubs and counters share: tables kept in the store as
// MessagePack objects {entity id: row}, each row with an integer "score", ranked highest score
// first and ties by entity id (rank 1 is the top), and the readers of decoded request bodies.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Store.h"

namespace Backend::Internal {

// Where the boards are kept: the first leaderboards' players and clubs, the second
// leaderboards' entities.
inline std::string PlayersBoardKey(const std::string& board) { return "leaderboard/players/" + board; }
inline std::string GroupsBoardKey(const std::string& board) { return "leaderboard/groups/" + board; }
inline std::string EntitiesBoardKey(const std::string& board) { return "leaderboardv2/" + board; }

// The table under the key; an empty object when there is none.
nlohmann::json LoadTable(const Store& store, const std::string& key);
void SaveTable(Store& store, const std::string& key, const nlohmann::json& table);

// The body's text under the key; empty when it is missing or not a text.
std::string TextOf(const nlohmann::json& body, const char* key);
// The body's integer under the key; none when it is missing or not an integer.
std::optional<std::int64_t> IntOf(const nlohmann::json& body, const char* key);
// The body's value under the key; null when it is missing.
nlohmann::json ValueOf(const nlohmann::json& body, const char* key);
// Whether the body's value under the key is the boolean true.
bool FlagOf(const nlohmann::json& body, const char* key);

struct RankedRow {
    std::string id;
    std::int64_t score = 0;
    std::int64_t rank = 0;
    nlohmann::json row;
};

// The table's rows by rank; with a scope field and a scope that is not null, only the rows
// whose field equals the scope take part (and are ranked among themselves).
std::vector<RankedRow> ByRank(const nlohmann::json& table, const nlohmann::json& scope = nullptr,
                              const char* scopeField = nullptr);
// The rows whose id is one of the texts of the array `ids`, in the order of `ids` (a row once
// per time its id is listed); nothing when `ids` is no array.
std::vector<RankedRow> RowsOf(const std::vector<RankedRow>& rows, const nlohmann::json& ids);
// The rank of the best row holding the score; none when no row holds it.
std::optional<std::int64_t> RankOfScore(const std::vector<RankedRow>& rows, std::int64_t score);
// The rows from `offset`, `count` at most, best first or (ascending) worst first, keeping only
// scores at most `below` when given.
std::vector<RankedRow> Page(const std::vector<RankedRow>& rows, std::int64_t offset, std::int64_t count, bool ascending,
                            std::optional<std::int64_t> below);

}  // namespace Backend::Internal
