/*
 * Keeps clubs as MessagePack records in the store and serves their creation, changes, batch lookup
 * and filtered queries. The change routes share a wrapper that takes the lock, loads the club,
 * runs a handler on that copy and saves it only on status 200; the other routes take the same lock
 * themselves. Answers turn the stored member map into a list and look the score up on a
 * leaderboard table, since the club record holds no score.
 */
#include "platform/backend/GroupRoutes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/backend/BackendServer.h"
#include "platform/backend/internal/BoardTable.h"
#include "platform/base/Culture.h"

namespace Backend {

namespace {

using nlohmann::json;
using namespace Internal;

constexpr const char* kPrefix = "group/";

std::string GroupKey(const std::string& id) { return kPrefix + id; }

// An empty id reads as no club, just like an id with nothing kept. Callers turn that into a 404, a
// skipped entry or a free id.
std::optional<json> LoadGroup(const Store& store, const std::string& id) {
    if (id.empty()) return std::nullopt;
    const std::optional<std::string> kept = store.Get(GroupKey(id));
    if (!kept) return std::nullopt;
    return json::from_msgpack(*kept);
}

// The key is taken from the record's own "gid", which must be text because get throws on another
// type.
void SaveGroup(Store& store, const json& group) { SaveTable(store, GroupKey(group["gid"].get<std::string>()), group); }

// The empty id is ruled out first, so a call without a caller is never taken for a member.
bool IsMember(const json& group, const std::string& profileId) {
    const auto members = group.find("members");
    return !profileId.empty() && members != group.end() && members->is_object() && members->contains(profileId);
}

// A club is changed by its members (by anyone with identity off).
bool MayChange(const Call& call, const json& group) { return !call.identityChecked || IsMember(group, call.caller); }

// "members" starts as an object and not null, because members are added by profile id and listed
// by iterating it.
json NewGroup(const std::string& id) {
    return {{"gid", id}, {"name", nullptr}, {"cheater", false}, {"metadata", nullptr}, {"members", json::object()}};
}

// The club's score on the referenced board as decimal text; null without one.
json ScoreOn(const Store& store, const std::string& id, const json& query) {
    const std::string board = TextOf(query, "mainLdbRef");
    if (board.empty()) return nullptr;
    const bool second = FlagOf(query, "v2");
    // The club's id is the row's key on either kind of board; "v2" only chooses which table is
    // read.
    const json table = LoadTable(store, second ? EntitiesBoardKey(board) : GroupsBoardKey(board));
    const std::optional<std::int64_t> score = IntOf(ValueOf(table, id.c_str()), "score");
    return score ? json(std::to_string(*score)) : json(nullptr);
}

// A kept member {"p1": {"rank": 2}} becomes {"pid": "p1", "gid": ..., "rank": 2, "metadata":
// null}. The query is needed only for the board reference; create passes an empty object and so
// gets a null score.
json Answered(const Store& store, const json& group, const json& query) {
    const std::string id = group["gid"].get<std::string>();
    json members = json::array();
    for (const auto& [profileId, member] : group["members"].items())
        members.push_back({{"pid", profileId}, {"gid", id}, {"rank", ValueOf(member, "rank")},
                           {"metadata", ValueOf(member, "metadata")}});
    return {{"gid", id},
            {"name", group["name"]},
            {"cheater", group["cheater"]},
            {"metadata", group["metadata"]},
            {"members", std::move(members)},
            {"score", ScoreOn(store, id, query)}};
}

std::string Lower(std::string_view text) { return Base::Culture::Invariant().ToLower(text); }

// Whether the text matches the pattern, "%" standing for any run of characters.
bool Like(const std::string& text, const std::string& pattern, std::size_t t = 0, std::size_t p = 0) {
    // The whole text must be used up: "ab" does not match "abc", but "ab%" does.
    if (p == pattern.size()) return t == text.size();
    if (pattern[p] == '%') {
        // Tries each possible length of the run, the empty one included, so "club%" also matches
        // "club".
        for (std::size_t from = t; from <= text.size(); ++from)
            if (Like(text, pattern, from, p + 1)) return true;
        return false;
    }
    return t < text.size() && text[t] == pattern[p] && Like(text, pattern, t + 1, p + 1);
}

// An unknown operator gives no value, which differs from false: the query route answers it with
// 400 instead of leaving clubs out.
template <class T>
std::optional<bool> Compare(const T& a, const T& b, const std::string& op) {
    if (op == "=") return a == b;
    if (op == "!=") return a != b;
    if (op == ">=") return a >= b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b;
    if (op == "<") return a < b;
    return std::nullopt;
}

// Whether the filter holds for the club; none for a field or operator it does not know.
std::optional<bool> Holds(const json& group, const json& filter) {
    const std::string field = TextOf(filter, "field");
    const std::string op = TextOf(filter, "operator");
    const std::string value = TextOf(filter, "value");
    if (field == "name") {
        const std::string name = TextOf(group, "name");
        // Only LIKE ignores case; the other operators compare the names as they are.
        if (op == "LIKE") return Like(Lower(name), Lower(value));
        return Compare(name, value, op);
    }
    if (field == "membersCount") {
        const std::int64_t count = static_cast<std::int64_t>(group["members"].size());
        std::int64_t number = 0;
        try {
            // stoll throws when the text doesn't start with a number or the number is out of
            // range; the filter then counts as unsupported. So does LIKE on this field, as Compare
            // doesn't know it.
            number = std::stoll(value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return Compare(count, number, op);
    }
    return std::nullopt;
}

using GroupHandler = std::function<Reply(const Call& call, json& group)>;

}  // namespace

// Builds the club afresh, so nothing of an earlier one under this id is carried over. A member
// named twice is kept once.
void SetGroup(Store& store, const std::string& groupId, const std::string& name, const std::vector<std::string>& members) {
    json group = NewGroup(groupId);
    group["name"] = name;
    for (const std::string& member : members) group["members"][member] = {{"rank", 0}, {"metadata", nullptr}};
    SaveGroup(store, group);
}

std::vector<std::pair<std::string, std::int64_t>> GroupMembers(const Store& store, const std::string& groupId) {
    std::vector<std::pair<std::string, std::int64_t>> members;
    if (const std::optional<json> group = LoadGroup(store, groupId))
        for (const auto& [profileId, member] : (*group)["members"].items())
            members.emplace_back(profileId, IntOf(member, "rank").value_or(0));
    return members;
}

void AddGroupRoutes(BackendServer& server) {
    // One lock over every read-modify-write of the clubs.
    auto lock = std::make_shared<std::mutex>();
    server.Route("POST", "/api/group/create", [lock](const Call& call) {
        if (!call.body.is_null() && !call.body.is_object()) return Reply::Status(400);
        std::lock_guard guard(*lock);
        std::string id = TextOf(call.body, "gid");
        if (id.empty()) {
            // With two clubs kept the first try is "g3". If that id was already taken by name, "x"
            // is appended until one is free. The lock keeps two creations from settling on the
            // same id.
            id = "g" + std::to_string(call.store.Keys(kPrefix).size() + 1);
            while (LoadGroup(call.store, id)) id += "x";
        } else if (LoadGroup(call.store, id)) {
            return Reply::Status(409);
        }
        json group = NewGroup(id);
        if (!call.caller.empty()) group["members"][call.caller] = {{"rank", 0}, {"metadata", nullptr}};
        SaveGroup(call.store, group);
        return Reply::Envelope(Answered(call.store, group, json::object()), true);
    });
    // The key of the club's id is a parameter because some bodies call it "gid" and others "id".
    const auto change = [&server, lock](const std::string& path, const char* idKey, GroupHandler handler) {
        server.Route("POST", "/api/group" + path, [lock, idKey, handler = std::move(handler)](const Call& call) {
            if (!call.body.is_object()) return Reply::Status(400);
            std::lock_guard guard(*lock);
            std::optional<json> group = LoadGroup(call.store, TextOf(call.body, idKey));
            if (!group) return Reply::Status(404);
            Reply reply = handler(call, *group);
            // After a refusal the loaded copy is dropped and the store stays as it was.
            if (reply.status == 200) SaveGroup(call.store, *group);
            return reply;
        });
    };
    change("/name", "gid", [](const Call& call, json& group) {
        if (!MayChange(call, group)) return Reply::Status(401);
        group["name"] = ValueOf(call.body, "name");
        return Reply::Envelope(nullptr, true);
    });
    change("/metadata", "id", [](const Call& call, json& group) {
        if (!MayChange(call, group)) return Reply::Status(401);
        group["metadata"] = ValueOf(call.body, "metadata");
        return Reply::Envelope(nullptr, true);
    });
    change("/member/metadata", "id", [](const Call& call, json& group) {
        // Stricter than MayChange: the caller's own entry is written, so it must exist even with
        // identity off. Without this check the indexing below would add a member.
        if (!IsMember(group, call.caller)) return Reply::Status(404);
        group["members"][call.caller]["metadata"] = ValueOf(call.body, "metadata");
        return Reply::Envelope(nullptr, true);
    });
    change("/member/rank", "gid", [](const Call& call, json& group) {
        const std::string profileId = TextOf(call.body, "pid");
        if (profileId.empty()) return Reply::Status(400);
        // A player joins or leaves on its own; another's membership is the members' to change.
        if (profileId != call.caller && !MayChange(call, group)) return Reply::Status(401);
        const std::optional<std::int64_t> rank = IntOf(call.body, "rank");
        // Whenever IntOf yields no number the member is removed; erasing a profile that isn't a
        // member changes nothing.
        if (!rank) {
            group["members"].erase(profileId);
        } else {
            // Indexing adds a new member. One who is already there keeps the metadata and only
            // changes rank.
            json& member = group["members"][profileId];
            member["rank"] = *rank;
            if (!member.contains("metadata")) member["metadata"] = nullptr;
        }
        return Reply::Envelope(nullptr, true);
    });
    server.Route("POST", "/api/group/batch", [lock](const Call& call) {
        if (!call.body.is_object()) return Reply::Status(400);
        std::lock_guard guard(*lock);
        json groups = json::array();
        const json names = ValueOf(call.body, "names");
        // Anything but a list counts as an empty list. Names that aren't text or have no club are
        // skipped, so the answer can be shorter than the request.
        for (const json& name : names.is_array() ? names : json::array())
            if (name.is_string())
                if (const std::optional<json> group = LoadGroup(call.store, name.get<std::string>()))
                    groups.push_back(Answered(call.store, *group, call.body));
        return Reply::Envelope({{"context", nullptr}, {"groups", std::move(groups)}}, true);
    });
    server.Route("POST", "/api/group/query", [lock](const Call& call) {
        const json filters = ValueOf(call.body, "filters");
        if (!filters.is_array()) return Reply::Status(400);
        // Trying each filter on a blank club first finds unsupported ones even when no club is
        // kept. This works because support depends on the filter alone, not on the club.
        for (const json& filter : filters)
            if (!Holds(NewGroup(""), filter)) return Reply::Status(400);
        std::lock_guard guard(*lock);
        json groups = json::array();
        for (const std::string& key : call.store.Keys(kPrefix)) {
            // Keys carry the prefix and LoadGroup adds it again, so "group/g1" is cut to "g1".
            const std::optional<json> group = LoadGroup(call.store, key.substr(std::string(kPrefix).size()));
            if (!group) continue;
            // Starts true, so an empty filter list returns every club.
            bool all = true;
            for (const json& filter : filters) all = all && Holds(*group, filter).value_or(false);
            if (all) groups.push_back(Answered(call.store, *group, call.body));
        }
        return Reply::Envelope({{"context", nullptr}, {"groups", std::move(groups)}}, true);
    });
}

}  // namespace Backend
