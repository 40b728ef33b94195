/*
 * Stores journal entries as JSON texts and answers queries by reading them all back, filtering and
 * sorting them. Handlers read the body through small helpers that throw BadBody on a wrong shape,
 * and Checked, wrapped around each handler, turns that into the 400 answer. Times are Unix
 * milliseconds in the store and in all comparisons; ISO text appears only in the body and answer
 * of the add route.
 */
#include "platform/backend/JournalRoutes.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/backend/BackendServer.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"

namespace Backend {

namespace {

using nlohmann::json;

constexpr const char* kEntryPrefix = "journal/entry/";

// A body that is not of the route's shape.
struct BadBody {};

std::string MsIsoText(std::int64_t ms) {
    return Base::DateTime::FromUnixMs(ms).ToString("o", Base::Culture::Invariant());
}

// "YYYY-MM-DDThh:mm:ss[.fraction]Z" as Unix milliseconds; none for anything else.
std::optional<std::int64_t> ParseUtcIso(const std::string& text) {
    // The %n at the end of the format stores how many characters were read, so the fraction and
    // the "Z" can be parsed from there. It does not count towards the 6 that sscanf returns.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) != 6)
        return std::nullopt;
    std::size_t at = static_cast<std::size_t>(used);
    std::int64_t ms = 0;
    if (at < text.size() && text[at] == '.') {
        // The scale runs 100, 10, 1 and then 0, so digits past the third are accepted but add
        // nothing: ".25" gives 250 ms and ".1239" gives 123 ms.
        int scale = 100;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10) ms += (text[at] - '0') * scale;
    }
    // The "Z" must be the last character; an offset such as "+01:00", trailing text or a missing
    // "Z" is refused.
    if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;
    // The order matters: the month is checked before DaysInMonth gets it, and max(1, year) keeps
    // year 0 out of that call, as the year itself is tested last.
    if (month < 1 || month > 12 || day < 1 || day > Base::DateTime::DaysInMonth(std::max(1, year), month) || hour > 23 ||
        minute > 59 || second > 59 || year < 1)
        return std::nullopt;
    return Base::DateTime(year, month, day, hour, minute, second, 0, Base::DateTimeKind::Utc).ToUnixMs() + ms;
}

// Treats a JSON null like an absent key, so clients may send either for an open bound or no
// filter. The pointer leads into the body and is valid only as long as the body is.
const json* Member(const json& body, const char* key) {
    const auto found = body.find(key);
    return found == body.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> OptionalText(const json& body, const char* key) {
    const json* member = Member(body, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_string()) throw BadBody{};
    return member->get<std::string>();
}

// Only whole JSON numbers pass; 5.0 or "5" is a bad body, not a rounded or converted value.
std::optional<std::int64_t> OptionalMs(const json& body, const char* key) {
    const json* member = Member(body, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_number_integer()) throw BadBody{};
    return member->get<std::int64_t>();
}

bool Flag(const json& body, const char* key, bool otherwise) {
    const json* member = Member(body, key);
    if (member == nullptr) return otherwise;
    if (!member->is_boolean()) throw BadBody{};
    return member->get<bool>();
}

// Unlike the optional readers, this one requires the key: absent, null or not an array is a bad
// body, while an empty array is fine.
std::vector<std::string> Texts(const json& body, const char* key) {
    const json* member = Member(body, key);
    if (member == nullptr || !member->is_array()) throw BadBody{};
    std::vector<std::string> texts;
    for (const json& item : *member) {
        if (!item.is_string()) throw BadBody{};
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::optional<json> StoredEntry(const Store& store, const std::string& entryId) {
    const std::optional<std::string> text = store.Get(kEntryPrefix + entryId);
    if (!text) return std::nullopt;
    return json::parse(*text);
}

std::int64_t TimeOf(const json& entry) { return entry["time"].get<std::int64_t>(); }

// Every stored entry of the journals whose kind matches, oldest first (ties by entry id).
std::vector<json> EntriesOf(const Store& store, const std::vector<std::string>& journalIds,
                            const std::optional<std::string>& kind) {
    std::vector<json> entries;
    for (const std::string& key : store.Keys(kEntryPrefix)) {
        // StoredEntry adds the prefix itself, so it is cut off here: "journal/entry/e0000000001"
        // becomes "e0000000001".
        const std::optional<json> entry = StoredEntry(store, key.substr(std::string(kEntryPrefix).size()));
        if (!entry) continue;
        const std::string journal = (*entry)["journalId"].get<std::string>();
        // Tests membership, so a journal id listed twice does not give its entries twice.
        if (std::find(journalIds.begin(), journalIds.end(), journal) == journalIds.end()) continue;
        if (kind && (*entry)["kind"].get<std::string>() != *kind) continue;
        entries.push_back(*entry);
    }
    // Stable, so entries of the same millisecond keep the order in which the store listed their
    // keys.
    std::stable_sort(entries.begin(), entries.end(), [](const json& a, const json& b) { return TimeOf(a) < TimeOf(b); });
    return entries;
}

json MsOrNull(const std::optional<std::int64_t>& ms) { return ms ? json(*ms) : json(nullptr); }

// The entries of a query of one journal, in the query's order.
std::vector<json> WindowOf(const Call& call) {
    const json& body = call.body;
    if (!body.is_object()) throw BadBody{};
    const std::optional<std::string> journalId = OptionalText(body, "journalId");
    if (!journalId) throw BadBody{};
    const std::optional<std::string> kind = OptionalText(body, "kind");
    const std::optional<std::int64_t> start = OptionalMs(body, "start");
    const std::optional<std::int64_t> end = OptionalMs(body, "end");
    std::vector<json> entries = EntriesOf(call.store, {*journalId}, kind);
    // The window is half-open: with start 1000 and end 2000 an entry at 1000 stays and one at 2000
    // goes, so adjoining windows share no entry. A bound that is not given filters nothing.
    std::erase_if(entries, [&](const json& entry) {
        const std::int64_t time = TimeOf(entry);
        return (start && time < *start) || (end && time >= *end);
    });
    // EntriesOf gives oldest first, so only the descending default needs turning round; this also
    // reverses entries with equal times.
    if (!Flag(body, "ascending", false)) std::reverse(entries.begin(), entries.end());
    return entries;
}

Reply Add(const Call& call) {
    const json& body = call.body;
    if (!body.is_object()) throw BadBody{};
    const std::optional<std::string> journalId = OptionalText(body, "journalId");
    if (!journalId || journalId->empty()) throw BadBody{};
    // The present time stands unless the body gives one; a given time that can't be parsed is
    // refused rather than replaced by now.
    std::int64_t time = Base::Clock::UtcNow().ToUnixMs();
    if (const std::optional<std::string> text = OptionalText(body, "time")) {
        const std::optional<std::int64_t> parsed = ParseUtcIso(*text);
        if (!parsed) throw BadBody{};
        time = *parsed;
    }
    const std::string entryId = PutJournalEntry(call.store, *journalId, OptionalText(body, "kind").value_or(""), time,
                                                OptionalText(body, "payload").value_or(""));
    // A copy read back from the store. Only this copy gets the ISO text; the stored entry keeps
    // the number that TimeOf needs.
    json stored = *StoredEntry(call.store, entryId);
    stored["time"] = MsIsoText(time);
    return Reply::Envelope(stored);
}

// Counts the same window that Query returns, so the two agree for the same body and store; the
// order has no effect here.
Reply Count(const Call& call) { return Reply::Envelope({{"count", WindowOf(call).size()}}); }

Reply Query(const Call& call) {
    const std::vector<json> entries = WindowOf(call);
    return Reply::Envelope({{"entries", entries},
                            {"startTime", MsOrNull(OptionalMs(call.body, "start"))},
                            {"endTime", MsOrNull(OptionalMs(call.body, "end"))},
                            {"complete", true}});
}

Reply QueryBatch(const Call& call) {
    const json& body = call.body;
    if (!body.is_object()) throw BadBody{};
    const std::vector<std::string> journalIds = Texts(body, "journalIds");
    const std::optional<std::int64_t> limit = OptionalMs(body, "limit");
    const std::optional<std::int64_t> reference = OptionalMs(body, "refTime");
    const bool older = Flag(body, "getOlder", true);
    std::vector<json> entries = EntriesOf(call.store, journalIds, OptionalText(body, "kind"));
    // Both directions leave out entries at exactly refTime: with refTime 2000, older keeps times
    // up to 1999 and newer keeps those from 2001.
    if (reference)
        std::erase_if(entries, [&](const json& entry) {
            return older ? TimeOf(entry) >= *reference : TimeOf(entry) <= *reference;
        });
    // Must come before the cut by limit, so that the entries kept are the ones nearest to refTime
    // in either direction.
    if (older) std::reverse(entries.begin(), entries.end());
    bool complete = true;
    // A limit that is absent, zero or negative cuts nothing. With 5 entries and a limit of 3, the
    // first 3 stay and complete becomes false; with exactly 3 entries it stays true.
    if (limit && *limit > 0 && entries.size() > static_cast<std::size_t>(*limit)) {
        entries.resize(static_cast<std::size_t>(*limit));
        complete = false;
    }
    json first = nullptr, last = nullptr;
    if (!entries.empty()) {
        // The entries may run in either direction by now, so the bounds are searched for instead
        // of being taken from the ends. They describe the entries left after the cut.
        const auto [earliest, latest] = std::minmax_element(
            entries.begin(), entries.end(), [](const json& a, const json& b) { return TimeOf(a) < TimeOf(b); });
        first = TimeOf(*earliest);
        last = TimeOf(*latest);
    }
    return Reply::Envelope({{"entries", entries}, {"startTime", first}, {"endTime", last}, {"complete", complete}});
}

Reply JournalEntries(const Call& call) {
    if (!call.body.is_object()) throw BadBody{};
    json entries = json::array();
    // Ids that are not stored are skipped without an error, and an id named twice gives its entry
    // twice.
    for (const std::string& id : Texts(call.body, "names"))
        if (std::optional<json> entry = StoredEntry(call.store, id)) entries.push_back(std::move(*entry));
    return Reply::Envelope({{"entries", std::move(entries)}});
}

// The route with 400 for a body of the wrong shape.
RouteHandler Checked(Reply (*route)(const Call&)) {
    // Catches BadBody alone; any other exception leaves the handler and goes on to the caller.
    return [route](const Call& call) {
        try {
            return route(call);
        } catch (const BadBody&) {
            return Reply::Json({{"status", 400}, {"error", "the body is not of the journal's shape"}}, 400);
        }
    };
}

}  // namespace

std::string PutJournalEntry(Store& store, const std::string& journalId, const std::string& kind, std::int64_t timeMs,
                            const std::string& payloadBase64) {
    // Atomic, so entries added at the same time get different ids.
    static std::atomic<long long> entries{0};
    char id[24];
    // Zero padding to ten digits makes ids sort as text in the order of their numbers:
    // "e0000000009" comes before "e0000000010". The buffer has room for the longest long long as
    // well.
    std::snprintf(id, sizeof id, "e%010lld", ++entries);
    const json entry = {{"entryId", id}, {"journalId", journalId}, {"kind", kind}, {"time", timeMs}, {"payload", payloadBase64}};
    store.Put(kEntryPrefix + std::string(id), entry.dump());
    return id;
}

void AddJournalRoutes(BackendServer& server) {
    server.Route("POST", "/api/journal/add", Checked(Add));
    server.Route("POST", "/api/journal/count", Checked(Count));
    server.Route("POST", "/api/journal/query", Checked(Query));
    server.Route("POST", "/api/journal/querybatch", Checked(QueryBatch));
    server.Route("POST", "/api/journal/entries", Checked(JournalEntries));
}

}  // namespace Backend
