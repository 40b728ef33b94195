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

namespace Backend {

namespace {

using nlohmann::json;

std::string TableKey(const std::string& category) { return "counters/" + category; }

json LoadTable(const Store& store, const std::string& category) {
    const std::optional<std::string> stored = store.Get(TableKey(category));
    if (!stored) return json::object();
    return json::from_msgpack(*stored);
}

void SaveTable(Store& store, const std::string& category, const json& table) {
    const std::vector<std::uint8_t> bytes = json::to_msgpack(table);
    store.Put(TableKey(category), std::string(bytes.begin(), bytes.end()));
}

std::int64_t IntOr(const json& body, const char* key, std::int64_t fallback) {
    const auto found = body.find(key);
    return found != body.end() && found->is_number_integer() ? found->get<std::int64_t>() : fallback;
}

std::optional<std::int64_t> Bound(const json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

std::string TextOr(const json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

json Meta(const json& item) {
    const auto found = item.find("meta");
    return found == item.end() ? json(nullptr) : *found;
}

// The table's item, a new empty one when it has none.
json& Item(json& table, const std::string& id) {
    json& item = table[id];
    if (!item.is_object()) item = json::object();
    return item;
}

struct Ranked {
    std::string id;
    std::int64_t score;
    json meta;
};

// The table's items, highest score first, ties by item id.
std::vector<Ranked> ByRank(const json& table) {
    std::vector<Ranked> items;
    for (const auto& [id, item] : table.items()) items.push_back({id, item.value("score", std::int64_t{0}), Meta(item)});
    std::sort(items.begin(), items.end(), [](const Ranked& a, const Ranked& b) {
        return a.score != b.score ? a.score > b.score : a.id < b.id;
    });
    return items;
}

json Entry(const Ranked& item) { return {{"item_id", item.id}, {"score", item.score}, {"meta", item.meta}}; }

// The items whose score lies within the request's bounds, by rank.
std::vector<Ranked> WithinBounds(const json& table, const json& body) {
    const std::optional<std::int64_t> min = Bound(body, "min");
    const std::optional<std::int64_t> max = Bound(body, "max");
    std::vector<Ranked> items = ByRank(table);
    std::erase_if(items, [&](const Ranked& item) { return (min && item.score < *min) || (max && item.score > *max); });
    return items;
}

using TableHandler = std::function<Reply(json& record, json& table, Store& store, const std::string& category)>;

}  // namespace

void AddCounterRoutes(BackendServer& server) {
    // One lock over every read-modify-write of the tables.
    auto lock = std::make_shared<std::mutex>();
    const auto route = [&server, lock](const std::string& path, TableHandler handler) {
        server.Route("POST", "/api/counters" + path, [lock, handler = std::move(handler)](const Call& call) {
            if (!call.body.is_object()) return Reply::Status(400);
            const std::string category = TextOr(call.body, "category");
            if (category.empty()) return Reply::Status(400);
            std::lock_guard guard(*lock);
            json record = call.body;
            json table = LoadTable(call.store, category);
            return handler(record, table, call.store, category);
        });
    };
    route("/contribute", [](json& record, json& table, Store& store, const std::string& category) {
        const std::string id = TextOr(record, "item_id");
        if (id.empty()) return Reply::Status(400);
        json& item = Item(table, id);
        const std::int64_t total = item.value("score", std::int64_t{0}) + IntOr(record, "value", 0);
        item["score"] = total;
        if (!Meta(record).is_null()) item["meta"] = record["meta"];
        SaveTable(store, category, table);
        record["total"] = total;
        return Reply::Envelope(record, true);
    });
    route("/set", [](json& record, json& table, Store& store, const std::string& category) {
        const std::string id = TextOr(record, "item_id");
        if (id.empty()) return Reply::Status(400);
        json& item = Item(table, id);
        item["score"] = IntOr(record, "value", 0);
        if (!Meta(record).is_null()) item["meta"] = record["meta"];
        SaveTable(store, category, table);
        return Reply::Envelope(record, true);
    });
    route("/item", [](json& record, json& table, Store&, const std::string&) {
        const std::string id = TextOr(record, "item_id");
        const bool withRank = record.value("get_rank", false);
        record["score"] = nullptr;
        record["meta"] = nullptr;
        if (withRank) record["rank"] = nullptr;
        const std::vector<Ranked> items = ByRank(table);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].id != id) continue;
            record["score"] = items[i].score;
            record["meta"] = items[i].meta;
            if (withRank) record["rank"] = static_cast<std::int64_t>(i + 1);
        }
        return Reply::Envelope(record, true);
    });
    route("/range", [](json& record, json& table, Store&, const std::string&) {
        const std::vector<Ranked> items = ByRank(table);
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
        for (const Ranked& item : WithinBounds(table, record)) entries.push_back(Entry(item));
        record["entries"] = std::move(entries);
        return Reply::Envelope(record, true);
    });
    route("/count", [](json& record, json& table, Store&, const std::string&) {
        record["count"] = WithinBounds(table, record).size();
        return Reply::Envelope(record, true);
    });
}

}  // namespace Backend
