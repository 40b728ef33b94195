#pragma once
// The analytics event service of the online object: it stamps the events it is given, keeps
// them in its send buffer and pushes them in batches to the backend's "events" function, as
// JSON (EventsPush), identified by the application id and the install's tracking id.
//
//   tracking->QueueEvent(event);       // buffered
//   tracking->ForceFlushEvents();      // pushed on the next frame
//
// The buffer is flushed every AutoFlushDelay seconds, on the frame after ForceFlushEvents,
// and on every frame on which it holds more than 50 events; a flush sends nothing while the
// install has no tracking id and keeps the buffer then, at most 1000 events (the oldest go
// first, with one warning per run of drops). The tracking id is read from the preferences
// ("<env>-TrackingId"); without one a UUID is asked of the identity service on the same
// object, again every 30 seconds until one comes, and kept there. While canPushEvent is off
// pushes send nothing and their events are dropped. A failed push is logged by the request
// runner; its events are lost. While it is registered, the analytics front
// (TrackingManager) hands it every event it logs. Main thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/Event.h"
#include "framework/online/EventsPush.h"
#include "framework/online/ServiceComponent.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

class TrackingService : public ServiceComponent<TrackingService> {
public:
    static constexpr std::size_t FlushSize = 50;
    static constexpr std::size_t UnidentifiedLimit = 1000;
    static constexpr float RetryDelay = 30;

    // The preference key of the tracking id: the environment name and "-TrackingId".
    static std::string TrackingIdKey();
    // The server clock's expected time while the server-time service is available and its
    // clock has a value; set by that service.
    static inline std::function<std::optional<Base::DateTime>()> ExpectedServerTime;
    // The server clock's expected time, else the present UTC time.
    static Base::DateTime EventTime();

    // Seconds between automatic flushes; 30 again when the component wakes.
    float AutoFlushDelay = 30;
    // When false, pushes send nothing.
    bool canPushEvent = true;

    // Stamps the event (ValidateEvent), then appends it to the buffer.
    void QueueEvent(Event event);
    // A flush on the next frame.
    void ForceFlushEvents() { _forceFlush = true; }
    // Stamps every event, then sends them at once in one push, past the buffer (also while
    // there is no tracking id).
    void PushEvents(std::vector<Event> events);
    // A missing creation time becomes EventTime(). Always true.
    static bool ValidateEvent(Event& event);

    // The events waiting to be pushed, oldest first.
    const std::vector<Event>& Events() const { return _bufferedEvents; }
    // The JSON text of one push of these events, as it is sent.
    std::string PushBody(const std::vector<Event>& events) const;

protected:
    void InitComponent(TrackingService* instance) override;
    void Update() override;

private:
    void FlushEvents();
    Engine::Routine GenerateTrackingId();
    Engine::Routine AutoFlush();
    Engine::Routine DoPushEvents(std::vector<Event> events);

    std::vector<Event> _bufferedEvents;
    bool _forceFlush = false;
    bool _dropping = false;
};

}  // namespace Framework::Online
