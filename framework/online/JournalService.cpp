/*
 * Turns journal calls into JSON posts to the game API and reads the answers into the callers'
 * results. The calls that send write their body first and then wait on Exchange, the one place
 * that runs a request; AddEntries and CaptainLog reach it through AddEntry and PushCaptainLog.
 * Events are queued only after Exchange has returned, so the caller's result is already finished
 * by then. The batch query and the count queue no event.
 */
#include "framework/online/JournalService.h"

#include <cstddef>
#include <utility>

#include "framework/online/OnlineCore.h"
#include "platform/base/Format.h"
#include "platform/engine/GameObject.h"

namespace Framework::Online {

namespace {

// The bytes are copied as they are, without conversion, so the text must already be UTF-8: an "é"
// held as two bytes gives two elements.
std::vector<std::uint8_t> Utf8(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

template <class T>
std::size_t EntriesIn(const OperationResult<T>& result) {
    return result.Data ? result.Data->Entries.size() : 0;
}

}  // namespace

void JournalService::InitComponent(JournalService* instance) {
    TrackedService::InitComponent(instance);
    _identity = Engine::Handle<IdentityService>(gameObject()->GetComponent<IdentityService>());
}

IdentityService* JournalService::Identity() const { return _identity.Get(); }

void JournalService::Track(std::string kind, const Json& properties) {
    Event event;
    event.Kind = std::move(kind);
    event.Properties = JournalJson::Text(properties);
    QueueEvent(std::move(event));
}

template <class T>
Engine::Routine JournalService::Exchange(std::string_view path, std::string body, JournalJsonForm answerForm,
                                         OperationResult<T>& result) {
    RequestParams request;
    request.Url = MakeGameApiUrl(serviceName, path);
    request.Method = "POST";
    request.Body = Utf8(body);
    // A result of the call's own: new, so without retries.
    OperationResult<T> inner;
    // inner lives in this routine's frame, so its address stays valid while the request is
    // suspended.
    co_await RunRequest(std::move(request), &inner);
    result.Code = inner.Code;
    if (inner.Successful()) result.Data = _json.ReadData<T>(inner.ResponseData, answerForm);
    // Finishing comes last, so the code and the data are both in place once the result counts as
    // finished.
    result.Finish();
}

Engine::Routine JournalService::AddEntry(JournalEntry entry, OperationResult<JournalEntry>* result) {
    OperationResult<JournalEntry> own;
    if (result == nullptr) result = &own;
    std::string body = JournalJson::WriteShared(entry);
    co_await Exchange("/add", std::move(body), JournalJsonForm::Shared, *result);
    // The entry was not moved into the body, so its id can still be read here; the event is queued
    // whatever the code.
    Track("JournalAddEntry", {{"journalId", entry.JournalId}});
}

Engine::Routine JournalService::AddEntries(std::vector<JournalEntry> entries, OperationResult<DummyResult>* result) {
    OperationResult<DummyResult> own;
    if (result == nullptr) result = &own;
    for (JournalEntry& entry : entries) {
        JournalEntry sending = std::move(entry);
        // The next entry waits for this one's answer. The code is dropped with the null result, so
        // a refused entry does not stop the rest.
        co_await AddEntry(std::move(sending), nullptr);
    }
    result->Finish();
}

Engine::Routine JournalService::PushCaptainLog(std::string log, OperationResult<JournalEntry>* result) {
    OperationResult<JournalEntry> own;
    if (result == nullptr) result = &own;
    // The service's own core comes first, the shared instance only when there is none.
    const OnlineCore* core = Core() != nullptr ? Core() : OnlineCore::Instance();
    if (core == nullptr || core->ProfileId.empty()) co_return;
    JournalEntry entry;
    // Profile id "p1" gives the journal id "CaptainLog:p1".
    entry.JournalId = Base::FormatV(CaptainLogJournalFormat, core->ProfileId);
    entry.Kind = "Text";
    // The payload is a JSON text of its own, held as bytes inside the entry that AddEntry then
    // writes as JSON.
    entry.Payload = Utf8(JournalJson::WriteShared(TextEntry{std::move(log)}));
    co_await AddEntry(std::move(entry), result);
}

void JournalService::CaptainLog(std::string log) { StartCoroutine(PushCaptainLog(std::move(log), nullptr)); }

Engine::Routine JournalService::QueryJournal(JournalQuery query, OperationResult<JournalSegment>& result) {
    std::string body = _json.Write(query);
    co_await Exchange("/query", std::move(body), JournalJsonForm::UnixMilliseconds, result);
    Track("JournalQuery", {{"journalId", Json(query.JournalId.value_or(""))}, {"count", EntriesIn(result)}});
}

Engine::Routine JournalService::QueryJournalsInBatch(BatchJournalQuery query, OperationResult<JournalSegment>& result) {
    std::string body = _json.Write(query);
    co_await Exchange("/querybatch", std::move(body), JournalJsonForm::UnixMilliseconds, result);
}

Engine::Routine JournalService::CountJournal(JournalQuery query, OperationResult<JournalCount>& result) {
    std::string body = _json.Write(query);
    co_await Exchange("/count", std::move(body), JournalJsonForm::Shared, result);
}

Engine::Routine JournalService::QueryEntries(NamesList names, OperationResult<JournalPack>& result) {
    std::string body = _json.Write(names);
    co_await Exchange("/entries", std::move(body), JournalJsonForm::UnixMilliseconds, result);
    Track("JournalBatch", {{"count", EntriesIn(result)}});
}

}  // namespace Framework::Online
