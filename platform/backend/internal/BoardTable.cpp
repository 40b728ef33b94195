/*
 * Loads a whole table from the store, ranks its rows into a vector, and selects from that vector
 * by id, score or page. ByRank comes first: it sets the ranks, and the selecting functions copy
 * rows with the rank they already have. LoadTable and SaveTable are separate store calls, so a
 * caller that changes a table must keep other writers out between them.
 */
#include "platform/backend/internal/BoardTable.h"

#include <algorithm>

namespace Backend::Internal {

using nlohmann::json;

json LoadTable(const Store& store, const std::string& key) {
    const std::optional<std::string> stored = store.Get(key);
    if (!stored) return json::object();
    return json::from_msgpack(*stored);
}

void SaveTable(Store& store, const std::string& key, const json& table) {
    const std::vector<std::uint8_t> bytes = json::to_msgpack(table);
    store.Put(key, std::string(bytes.begin(), bytes.end()));
}

std::string TextOf(const json& body, const char* key) {
    // A body that is no object yields end() itself, so the test below covers it together with a
    // missing key.
    const auto found = body.is_object() ? body.find(key) : body.end();
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<std::int64_t> IntOf(const json& body, const char* key) {
    const auto found = body.is_object() ? body.find(key) : body.end();
    if (found == body.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

json ValueOf(const json& body, const char* key) {
    const auto found = body.is_object() ? body.find(key) : body.end();
    return found == body.end() ? json(nullptr) : *found;
}

bool FlagOf(const json& body, const char* key) {
    const json value = ValueOf(body, key);
    return value.is_boolean() && value.get<bool>();
}

std::vector<RankedRow> ByRank(const json& table, const json& scope, const char* scopeField) {
    std::vector<RankedRow> rows;
    for (const auto& [id, row] : table.items()) {
        // A row without the field reads as null, which differs from the scope, so it is left out.
        if (scopeField != nullptr && !scope.is_null() && ValueOf(row, scopeField) != scope) continue;
        rows.push_back({id, IntOf(row, "score").value_or(0), 0, row});
    }
    std::sort(rows.begin(), rows.end(), [](const RankedRow& a, const RankedRow& b) {
        // The id breaks ties because std::sort keeps no order among equals: b 50, c 70, a 50
        // become c, a, b with ranks 1, 2, 3.
        return a.score != b.score ? a.score > b.score : a.id < b.id;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<std::int64_t>(i + 1);
    return rows;
}

std::vector<RankedRow> RowsOf(const std::vector<RankedRow>& rows, const json& ids) {
    std::vector<RankedRow> asked;
    for (const json& id : ids.is_array() ? ids : json::array())
        for (const RankedRow& row : rows)
            if (id.is_string() && row.id == id.get<std::string>()) asked.push_back(row);
    return asked;
}

std::optional<std::int64_t> RankOfScore(const std::vector<RankedRow>& rows, std::int64_t score) {
    // Relies on rows being best first, so the first match has the lowest rank number.
    for (const RankedRow& row : rows)
        if (row.score == score) return row.rank;
    return std::nullopt;
}

std::vector<RankedRow> Page(const std::vector<RankedRow>& rows, std::int64_t offset, std::int64_t count, bool ascending,
                            std::optional<std::int64_t> below) {
    std::vector<RankedRow> kept;
    for (const RankedRow& row : rows)
        if (!below || row.score <= *below) kept.push_back(row);
    // Reversed after the filter and before paging, so an ascending offset counts from the worst
    // row kept.
    if (ascending) std::reverse(kept.begin(), kept.end());
    std::vector<RankedRow> page;
    // A negative offset starts at 0. With 5 rows kept, offset 3 and count 4 give the last two; an
    // offset past the end or a count of 0 or less gives none.
    for (std::int64_t i = std::max<std::int64_t>(0, offset);
         i < static_cast<std::int64_t>(kept.size()) && static_cast<std::int64_t>(page.size()) < count; ++i)
        page.push_back(kept[static_cast<std::size_t>(i)]);
    return page;
}

}  // namespace Backend::Internal
