#pragma once
// The stand-in's journals, on its route table. Every body and answer is JSON; answers are the
// envelope {"status":200,"data":...}; a body that is not of the shape below gets 400.
// - POST /api/journal/add of an entry {"journalId" (not empty), "kind", "payload" (Base64),
//   "time" (ISO 8601 in UTC, "...Z"; absent: now)}: stores it under a new entry id and
//   answers the stored entry with its "entryId" and its "time" as ISO 8601 text.
// - POST /api/journal/count and /api/journal/query of {"journalId", "kind" (null: every
//   kind), "start", "end" (Unix milliseconds or null: open), "ascending"}: the entries of
//   the journal with start <= time < end; count answers {"count"}, query answers
//   {"entries", "startTime", "endTime" (the query's bounds), "complete": true}, oldest first
//   when ascending, else newest first.
// - POST /api/journal/querybatch of {"journalIds", "limit" (0: no limit), "kind",
//   "refTime", "getOlder"}: the entries of those journals before refTime, newest first
//   (getOlder), or after it, oldest first; at most limit of them; {"entries", "startTime",
//   "endTime" (of the entries given, null without any), "complete" (nothing was left out)}.
// - POST /api/journal/entries of {"context", "names": [entry ids]}: {"entries"}, the known
//   ones in the order asked.
// Entries in query answers carry their time in Unix milliseconds. Journals are kept by id in
// the store: each entry under "journal/entry/<entry id>" as the JSON object
// {"entryId","journalId","kind","time" (Unix milliseconds),"payload"}; entry ids grow with
// each entry ("e0000000001", ...). Tests may fill journals with PutJournalEntry.

#include <cstdint>
#include <string>

namespace Backend {

class BackendServer;
class Store;

void AddJournalRoutes(BackendServer& server);

// Stores a new entry of the journal and gives its id.
std::string PutJournalEntry(Store& store, const std::string& journalId, const std::string& kind, std::int64_t timeMs,
                            const std::string& payloadBase64);

}  // namespace Backend
