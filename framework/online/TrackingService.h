#pragma once
// The analytics event service of the online object: it stamps the events it is given and
// keeps them in its buffer, from which they are pushed to the backend. While it is
// registered, the analytics front (TrackingManager) hands it every event it logs.

#include <functional>
#include <optional>
#include <vector>

#include "framework/online/Event.h"
#include "framework/online/ServiceComponent.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

class TrackingService : public ServiceComponent<TrackingService> {
public:
    // The server clock's expected time while the server-time service is available and its
    // clock has a value; set by that service.
    static inline std::function<std::optional<Base::DateTime>()> ExpectedServerTime;
    // The server clock's expected time, else the present UTC time.
    static Base::DateTime EventTime();

    // Stamps an event without a creation time with EventTime, then appends it to Events.
    void QueueEvent(Event event);

    // The events waiting to be pushed, oldest first.
    const std::vector<Event>& Events() const { return _events; }

protected:
    void InitComponent(TrackingService* instance) override;

private:
    std::vector<Event> _events;
};

}  // namespace Framework::Online
