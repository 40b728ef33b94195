#include "framework/online/PresenceService.h"

#include <optional>
#include <set>
#include <utility>

#include "core/Log.h"
#include "framework/online/internal/BlobRecords.h"
#include "framework/online/internal/Companions.h"
#include "platform/base/Culture.h"
#include "platform/engine/Debug.h"

namespace Framework::Online {

std::string PresenceService::MakePath(std::string_view name) {
    return Internal::BlobPath(name, "/presence");
}

void PresenceService::InitComponent(PresenceService* instance) {
    ServiceComponent::InitComponent(instance);
    Storage();
    Subscribe();
}

void PresenceService::Update() {
    if (!_subscribed) Subscribe();
}

void PresenceService::OnDestroy() {
    if (ServerTimeFetcher* fetcher = _timeFetcher.Get()) fetcher->TimeReceived().Remove(_timeHandler);
    _subscribed = false;
}

VolatileStorage* PresenceService::Storage() { return Internal::FindSibling(*this, _storage); }

void PresenceService::Subscribe() {
    ServerTimeFetcher* fetcher = Internal::FindSibling(*this, _timeFetcher);
    if (fetcher == nullptr) return;
    _timeHandler = [this](const Base::DateTime& time) { OnTimeReceived(time); };
    fetcher->TimeReceived().Add(_timeHandler);
    _subscribed = true;
    if (const std::optional<Base::DateTime> now = fetcher->Clock.CurrentExpectedServerTime())
        Engine::Debug::Log("Server time: " + now->ToString("o", Base::Culture::Invariant()));
    else
        Engine::Debug::Log("Server time unknown");
}

void PresenceService::OnTimeReceived(const Base::DateTime& time) {
    const std::string profileId = Internal::ProfileIdOf(Core());
    if (!profileId.empty()) StartCoroutine(PushPresence(profileId, time, nullptr));
}

Engine::Routine PresenceService::PushPresence(std::string name, Base::DateTime serverTime,
                                              OperationResult<DummyObject>* result) {
    OperationResult<DummyObject> own;
    if (result == nullptr) result = &own;
    if (name.empty()) co_return;
    PresenceEntry entry;
    entry.Name = name;
    entry.LastPresence = serverTime;
    Blob blob;
    blob.Name = MakePath(name);
    blob.Content = MessagePack().Serialize(entry);
    blob.ContentType = MessagePack().ContentType;
    OperationResult<Blob> inner;
    if (VolatileStorage* storage = Storage()) co_await storage->PutPlayerBlob(std::move(blob), &inner);
    result->Code = inner.Code;
    result->Finish();
}

Engine::Routine PresenceService::GetPresence(std::vector<std::string> names,
                                             BatchOperationResult<PresenceEntry>* batchResult) {
    BatchOperationResult<PresenceEntry> own;
    if (batchResult == nullptr) batchResult = &own;
    if (names.empty()) {
        batchResult->Code = 400;
        co_return;
    }
    std::vector<std::string> paths;
    paths.reserve(names.size());
    std::set<std::string_view> seen;
    for (const std::string& name : names) {
        if (!seen.insert(name).second) {
            Log::Error("[Online] Presence asked twice for {0}", name);
            co_return;
        }
        paths.push_back(MakePath(name));
    }
    BatchOperationResult<Blob> inner;
    if (VolatileStorage* storage = Storage()) co_await storage->GetBatch(std::move(paths), &inner);
    batchResult->Code = inner.Code;
    if (inner.Successful()) {
        const std::vector<Blob> found = inner.Data.value_or(std::vector<Blob>{});
        std::optional<std::vector<PresenceEntry>> entries =
            Internal::DecodeBlobs<PresenceEntry>(MessagePack(), found, *batchResult, true);
        if (!entries) co_return;
        batchResult->Data = std::move(entries);
    }
    batchResult->Finish();
}

}  // namespace Framework::Online
