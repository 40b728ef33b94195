#pragma once
// The records of the backend's journals: named, append-only streams of timed entries, each
// with a kind and an opaque payload. Their two JSON forms are in JournalJson.h.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TimeSpanFormatter.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Vector3.h"

namespace Framework::Online {

// One entry of a journal. JSON keys: "entryId", "journalId", "kind", "time", "payload".
struct JournalEntry {
    // Given by the backend; none on an entry not yet stored.
    std::optional<std::string> EntryId;
    std::string JournalId;
    // Chosen by the writer ("Text", "AccountLink", ...).
    std::string Kind;
    std::optional<Base::DateTime> Time;
    // By convention UTF-8 JSON text; a Base64 string in JSON.
    std::vector<std::uint8_t> Payload;

    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// The payload of a captain-log entry: {"text": ...}.
struct TextEntry {
    std::string Text;
};

// {"count": ...}
struct JournalCount {
    std::int64_t Count = 0;
};

// The answer of a query by time window: "entries", "startTime", "endTime", "complete".
struct JournalSegment {
    std::vector<JournalEntry> Entries;
    std::optional<Base::DateTime> StartTime;
    std::optional<Base::DateTime> EndTime;
    bool Complete = false;
};

// Entries fetched by id: {"entries": [...]}.
struct JournalPack {
    std::vector<JournalEntry> Entries;
};

// A query of one journal by time window. JSON keys: "journalId", "kind" (none: every kind),
// "start", "end", "ascending".
struct JournalQuery {
    std::optional<std::string> JournalId;
    std::optional<std::string> Kind;
    std::optional<Base::DateTime> StartTime;
    std::optional<Base::DateTime> EndTime;
    bool Ascending = false;

    // The query of the window of `span` next to this one, with the same journal and kind,
    // descending: an ascending query moves on (start = this end, end = this end + span), a
    // descending one moves back (end = this start, start = this start - span); a bound that
    // would be computed from an absent one stays absent.
    JournalQuery MakeQueryForNextTimespan(TimeSpan span) const;
};

// A query over several journals. JSON keys: "journalIds", "limit", "kind", "refTime",
// "getOlder".
struct BatchJournalQuery {
    std::vector<std::string> JournalIds;
    std::int64_t CountToFetch = 0;
    std::optional<std::string> Kind;
    std::optional<Base::DateTime> ReferenceTime;
    bool GetOlder = true;
};

// One battle event, for journal payloads. No call of the journal service writes or reads one.
struct BattleEvent {
    std::string Category;
    std::string EventName;
    std::optional<Engine::Vector3> Position;
    std::string Value;
    std::string UnitID;
};

}  // namespace Framework::Online
