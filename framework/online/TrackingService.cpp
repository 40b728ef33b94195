#include "framework/online/TrackingService.h"

#include "framework/app/TrackingManager.h"
#include "framework/util/JsonUtils.h"
#include "platform/base/Clock.h"

namespace Framework::Online {

Base::DateTime TrackingService::EventTime() {
    if (ExpectedServerTime)
        if (const std::optional<Base::DateTime> server = ExpectedServerTime()) return *server;
    return Base::Clock::UtcNow();
}

void TrackingService::InitComponent(TrackingService* instance) {
    ServiceComponent::InitComponent(instance);
    TrackingManager::BackendEvents = [](const std::string& name, const TrackingManager::Properties& properties) {
        TrackingService* service = Instance();
        if (service == nullptr || !Available()) return;
        Event event;
        event.Kind = name;
        event.Properties = JsonUtils::Serialize(properties);
        service->QueueEvent(std::move(event));
    };
}

void TrackingService::QueueEvent(Event event) {
    if (!event.CreationTime) event.CreationTime = EventTime();
    _events.push_back(std::move(event));
}

}  // namespace Framework::Online
