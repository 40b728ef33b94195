#pragma once
// The backend's journals (service "journal"): adds entries, keeps the profile's captain log,
// queries a journal by time window or several at once, counts entries and fetches entries by
// id. Bodies and answers are JSON (JournalJson.h): an added entry goes out in the shared
// form and comes back in it; queries, the list of ids and the answers to queries are in the
// Unix-milliseconds form; a count comes back in the shared form.
//
//   OperationResult<JournalSegment> segment;
//   co_await journal->QueryJournal(query, segment);
//
// Every call sends once on a result of its own (no retries, whatever the caller's policy),
// then gives the caller the answer's code and, on a 200 that decodes, its data, and finishes
// the caller's result. An answer that does not decode leaves no data. After the answer,
// AddEntry queues "JournalAddEntry" {"journalId"}, QueryJournal "JournalQuery" {"journalId",
// "count"} and QueryEntries "JournalBatch" {"count"} (count: the entries received, 0 without
// data); the properties are written by the JSON writer, so any id stays valid JSON.
//
// The calls whose result the table marks optional take a pointer (nullptr: the routine's
// own); the others take a reference. A result must outlive its routine.

#include <string>
#include <vector>

#include "framework/online/DummyResult.h"
#include "framework/online/IdentityService.h"
#include "framework/online/JournalJson.h"
#include "framework/online/JournalRecords.h"
#include "framework/online/NamesList.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"
#include "framework/util/UnixDateTimeConverterMilliseconds.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class JournalService : public TrackedService<JournalService> {
public:
    static constexpr std::string_view serviceName = "journal";
    // The journal of a profile's captain log, by profile id.
    static constexpr const char* CaptainLogJournalFormat = "CaptainLog:{0}";

    // POST "/add" of the entry; the stored entry as data.
    Engine::Routine AddEntry(JournalEntry entry, OperationResult<JournalEntry>* result);
    // AddEntry of each entry in order, each without a result, one after the other; then the
    // result finishes with its code untouched (an empty list sends nothing and finishes at
    // once).
    Engine::Routine AddEntries(std::vector<JournalEntry> entries, OperationResult<DummyResult>* result);
    // Adds a "Text" entry with the payload {"text": log} to the profile's captain log. Without
    // a profile id nothing is sent and the result is not finished.
    Engine::Routine PushCaptainLog(std::string log, OperationResult<JournalEntry>* result);
    // PushCaptainLog without a result, started on this service.
    void CaptainLog(std::string log);

    // POST "/query", "/querybatch", "/count" and "/entries".
    Engine::Routine QueryJournal(JournalQuery query, OperationResult<JournalSegment>& result);
    Engine::Routine QueryJournalsInBatch(BatchJournalQuery query, OperationResult<JournalSegment>& result);
    Engine::Routine CountJournal(JournalQuery query, OperationResult<JournalCount>& result);
    Engine::Routine QueryEntries(NamesList names, OperationResult<JournalPack>& result);

    // The identity service of the same object, found when the service woke (no call uses it).
    IdentityService* Identity() const;

protected:
    void InitComponent(JournalService* instance) override;

private:
    // Sends the body to the path and gives the caller the code and the data read in the form.
    template <class T>
    Engine::Routine Exchange(std::string_view path, std::string body, JournalJsonForm answerForm,
                             OperationResult<T>& result);
    // Queues the event, its properties as compact JSON.
    void Track(std::string kind, const Json& properties);

    Engine::Handle<IdentityService> _identity;
    UnixDateTimeConverterMilliseconds _dates;
    JournalJson _json{_dates};
};

}  // namespace Framework::Online
