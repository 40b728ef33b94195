#pragma once
// A service that reports analytics events through the TrackingService of its scene object.
//
//   QueueEvent(MakeEvent("BlobGet", {{"name", name}}));

#include <string>
#include <utility>

#include "framework/online/Event.h"
#include "framework/online/ServiceComponent.h"
#include "framework/online/TrackingService.h"
#include "framework/util/JsonUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework::Online {

template <class T>
class TrackedService : public ServiceComponent<T> {
public:
    // A new event of the kind: created at the server clock's expected time (else the present
    // UTC time), its properties as compact JSON with the framework's settings (members with
    // no value or a default value left out).
    static Event MakeEvent(std::string kind, const Json& properties) {
        Event event;
        event.Kind = std::move(kind);
        event.CreationTime = TrackingService::EventTime();
        event.Properties = JsonUtils::ApplyWriteSettings(properties).dump();
        return event;
    }

    // Hands the event to the TrackingService of the same scene object; nothing without one.
    void QueueEvent(Event event) {
        if (!_tracking) _tracking = Engine::Handle<TrackingService>(this->gameObject()->template GetComponent<TrackingService>());
        if (TrackingService* tracking = _tracking.Get()) tracking->QueueEvent(std::move(event));
    }

protected:
    void InitComponent(T* instance) override {
        ServiceComponent<T>::InitComponent(instance);
        _tracking = Engine::Handle<TrackingService>(this->gameObject()->template GetComponent<TrackingService>());
    }

private:
    Engine::Handle<TrackingService> _tracking;
};

}  // namespace Framework::Online
