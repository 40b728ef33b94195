/*
 * Serves score counters kept per category. A shared wrapper checks the body, takes one lock, loads
 * the category's table and hands it, with a copy of the request, to the path's handler. The
 * handler fills in that copy and returns it, so the request's own fields come back with the
 * answer. Only the contribute and set handlers save the table; the others rank or filter it in
 * memory. The lock is held from the load until the handler returns, so two requests can't
 * overwrite each other's change.
 */
#include "platform/backend/CounterRoutes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/BackendServer.h"
#include "platform/backend/internal/BoardTable.h"

namespace Backend {

namespace {

using nlohmann::json;

std::string TableKey(const std::string& category) { return "counters/" + category; }

// The fallback stands in whenever IntOf yields nothing, so a contribution without a value adds 0.
std::int64_t IntOr(const json& body, const char* key, std::int64_t fallback) {
    return Internal::IntOf(body, key).value_or(fallback);
}

json Meta(const json& item) { return Internal::ValueOf(item, "meta"); }

// The table's item, a new empty one when it has none.
json& Item(json& table, const std::string& id) {
    // Indexing inserts null for an unknown id, which the next line turns into an object. The
    // reference points into the caller's table, so edits through it are part of what SaveTable
    // writes.
    json& item = table[id];
    if (!item.is_object()) item = json::object();
    return item;
}

json Entry(const Internal::RankedRow& item) {
    return {{"item_id", item.id}, {"score", item.score}, {"meta", Meta(item.row)}};
}

// The items whose score lies within the request's bounds, by rank.
std::vector<Internal::RankedRow> WithinBounds(const json& table, const json& body) {
    const std::optional<std::int64_t> min = Internal::IntOf(body, "min");
    const std::optional<std::int64_t> max = Internal::IntOf(body, "max");
    std::vector<Internal::RankedRow> items = Internal::ByRank(table);
    // Both bounds are inclusive and an absent one leaves its side open: min 10 and max 20 keep 10
    // and 20 but drop 9 and 21. Erasing keeps the order of the rest, so the result stays ranked.
    std::erase_if(items, [&](const Internal::RankedRow& item) {
        return (min && item.score < *min) || (max && item.score > *max);
    });
    return items;
}

using TableHandler = std::function<Reply(json& record, json& table, Store& store, const std::string& category)>;

}  // namespace

void AddCounterRoutes(BackendServer& server) {
    // One lock over every read-modify-write of the tables.
    auto lock = std::make_shared<std::mutex>();
    const auto route = [&server, lock](const std::string& path, TableHandler handler) {
        // The closure holds its own share of the mutex, which therefore outlives AddCounterRoutes.
        server.Route("POST", "/api/counters" + path, [lock, handler = std::move(handler)](const Call& call) {
            if (!call.body.is_object()) return Reply::Status(400);
            const std::string category = Internal::TextOf(call.body, "category");
            if (category.empty()) return Reply::Status(400);
            std::lock_guard guard(*lock);
            json record = call.body;
            json table = Internal::LoadTable(call.store, TableKey(category));
            return handler(record, table, call.store, category);
        });
    };
    route("/contribute", [](json& record, json& table, Store& store, const std::string& category) {
        const std::string id = Internal::TextOf(record, "item_id");
        if (id.empty()) return Reply::Status(400);
        json& item = Item(table, id);
        // A stored score of 5 and a value of 3 give 8; a negative value lowers the score.
        const std::int64_t total = IntOr(item, "score", 0) + IntOr(record, "value", 0);
        item["score"] = total;
        if (!Meta(record).is_null()) item["meta"] = record["meta"];
        Internal::SaveTable(store, TableKey(category), table);
        record["total"] = total;
        return Reply::Envelope(record, true);
    });
    route("/set", [](json& record, json& table, Store& store, const std::string& category) {
        const std::string id = Internal::TextOf(record, "item_id");
        if (id.empty()) return Reply::Status(400);
        json& item = Item(table, id);
        // Unlike a contribution this ignores the old score, and a missing value sets 0.
        item["score"] = IntOr(record, "value", 0);
        if (!Meta(record).is_null()) item["meta"] = record["meta"];
        Internal::SaveTable(store, TableKey(category), table);
        return Reply::Envelope(record, true);
    });
    route("/item", [](json& record, json& table, Store&, const std::string&) {
        const std::string id = Internal::TextOf(record, "item_id");
        const bool withRank = record.value("get_rank", false);
        // Set before the search so that an unknown item still answers with these fields, and so
        // that values the request sent under the same names don't come back as results.
        record["score"] = nullptr;
        record["meta"] = nullptr;
        if (withRank) record["rank"] = nullptr;
        const std::vector<Internal::RankedRow> items = Internal::ByRank(table);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].id != id) continue;
            record["score"] = items[i].score;
            record["meta"] = Meta(items[i].row);
            if (withRank) record["rank"] = items[i].rank;
        }
        return Reply::Envelope(record, true);
    });
    route("/range", [](json& record, json& table, Store&, const std::string&) {
        const std::vector<Internal::RankedRow> items = Internal::ByRank(table);
        // Negative input counts as 0. The offset is zero-based: offset 2 and count 3 over four
        // items give indexes 2 and 3, the third and fourth item.
        const std::int64_t offset = std::max<std::int64_t>(0, IntOr(record, "offset", 0));
        const std::int64_t count = std::max<std::int64_t>(0, IntOr(record, "count", 0));
        json entries = json::array();
        for (std::int64_t i = offset; i < offset + count && i < static_cast<std::int64_t>(items.size()); ++i)
            entries.push_back(Entry(items[static_cast<std::size_t>(i)]));
        record["entries"] = std::move(entries);
        return Reply::Envelope(record, true);
    });
    route("/range/score", [](json& record, json& table, Store&, const std::string&) {
        json entries = json::array();
        for (const Internal::RankedRow& item : WithinBounds(table, record)) entries.push_back(Entry(item));
        record["entries"] = std::move(entries);
        return Reply::Envelope(record, true);
    });
    route("/count", [](json& record, json& table, Store&, const std::string&) {
        // Shares its filter with the score range, so the number equals the entries that route
        // would list.
        record["count"] = WithinBounds(table, record).size();
        return Reply::Envelope(record, true);
    });
}

}  // namespace Backend
