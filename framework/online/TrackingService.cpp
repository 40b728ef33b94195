#include "framework/online/TrackingService.h"

#include "core/Log.h"
#include "framework/app/TrackingManager.h"
#include "framework/online/IdentityRecords.h"
#include "framework/online/IdentityService.h"
#include "framework/online/OnlineSettings.h"
#include "framework/util/JsonUtils.h"
#include "platform/base/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"

namespace Framework::Online {

namespace {

std::string& TrackingCoreId() {
    static std::string none;
    OnlineCore* core = OnlineCore::Instance();
    return core != nullptr ? core->TrackingId : none;
}

}  // namespace

std::string TrackingService::TrackingIdKey() { return OnlineSettings::Env + "-TrackingId"; }

Base::DateTime TrackingService::EventTime() {
    if (ExpectedServerTime)
        if (const std::optional<Base::DateTime> server = ExpectedServerTime()) return *server;
    return Base::Clock::UtcNow();
}

void TrackingService::InitComponent(TrackingService* instance) {
    ServiceComponent::InitComponent(instance);
    _bufferedEvents.reserve(15);
    TrackingManager::BackendEvents = [](const std::string& name, const TrackingManager::Properties& properties) {
        TrackingService* service = Instance();
        if (service == nullptr || !Available()) return;
        Event event;
        event.Kind = name;
        event.Properties = JsonUtils::Serialize(properties);
        service->QueueEvent(std::move(event));
    };
    AutoFlushDelay = 30;
    const std::string stored = Engine::Preferences::GetString(TrackingIdKey());
    if (stored.empty())
        StartCoroutine(GenerateTrackingId());
    else if (OnlineCore* core = OnlineCore::Instance())
        core->TrackingId = stored;
    StartCoroutine(AutoFlush());
}

bool TrackingService::ValidateEvent(Event& event) {
    if (!event.CreationTime) event.CreationTime = EventTime();
    return true;
}

void TrackingService::QueueEvent(Event event) {
    ValidateEvent(event);
    if (TrackingCoreId().empty() && _bufferedEvents.size() >= UnidentifiedLimit) {
        // Without a tracking id nothing leaves the buffer; the oldest events make room.
        if (!_dropping)
            Log::Warning("[Online] No tracking id yet: the analytics buffer is full ({0} events), dropping the oldest",
                         UnidentifiedLimit);
        _dropping = true;
        _bufferedEvents.erase(_bufferedEvents.begin(), _bufferedEvents.begin() + (_bufferedEvents.size() - UnidentifiedLimit + 1));
    }
    _bufferedEvents.push_back(std::move(event));
}

void TrackingService::Update() {
    if (_forceFlush || _bufferedEvents.size() > FlushSize) FlushEvents();
}

void TrackingService::FlushEvents() {
    _forceFlush = false;
    if (_bufferedEvents.empty() || TrackingCoreId().empty()) return;
    std::vector<Event> events;
    events.reserve(10);
    events.swap(_bufferedEvents);
    _dropping = false;
    PushEvents(std::move(events));
}

void TrackingService::PushEvents(std::vector<Event> events) {
    for (Event& event : events) ValidateEvent(event);
    StartCoroutine(DoPushEvents(std::move(events)));
}

std::string TrackingService::PushBody(const std::vector<Event>& events) const {
    EventsPush push;
    push.AppId = OnlineSettings::ApplicationId;
    push.UserId = TrackingCoreId();
    push.Events = events;
    Json json = Json::parse(MessagePack().SerializeJson(push));
    // An event without properties carries none rather than an empty text.
    for (Json& event : json["events"])
        if (event["properties"] == "") event["properties"] = nullptr;
    return json.dump();
}

Engine::Routine TrackingService::DoPushEvents(std::vector<Event> events) {
    if (!canPushEvent) co_return;
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeFunctionUrl("events");
    request.ContentType = "application/json";
    const std::string body = PushBody(events);
    request.Body.assign(body.begin(), body.end());
    co_await RunRequest(std::move(request));
}

Engine::Routine TrackingService::GenerateTrackingId() {
    Engine::WaitForSeconds retry(RetryDelay);
    while (true) {
        OperationResult<UuidGenerationResponse> result;
        if (IdentityService* identity = gameObject()->GetComponent<IdentityService>()) co_await identity->GenerateUuid(&result);
        if (result.Successful() && result.Data && !result.Data->generatedUuid.empty()) {
            if (OnlineCore* core = OnlineCore::Instance()) core->TrackingId = result.Data->generatedUuid;
            Engine::Preferences::SetString(TrackingIdKey(), result.Data->generatedUuid);
            Engine::Preferences::Save();
            co_return;
        }
        co_await retry;
    }
}

Engine::Routine TrackingService::AutoFlush() {
    while (true) {
        Engine::WaitForSeconds wait(AutoFlushDelay);
        co_await wait;
        FlushEvents();
    }
}

}  // namespace Framework::Online
