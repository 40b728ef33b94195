#pragma once
// The backend's live events: time-limited events of the application (a name, a category, a
// start and an end, opaque metadata), as the service "events" lists the active ones. They
// live in their own namespace beside the analytics Event of Event.h. MessagePack records;
// dates in the protocol's form (Unix milliseconds, nil for none).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"
#include "platform/base/DateTime.h"

namespace Framework::Online::LiveEvents {

struct Event {
    std::string Name;
    std::string AppId;
    std::string Category;
    std::optional<Base::DateTime> StartTime;
    std::optional<Base::DateTime> EndTime;
    // Opaque to the client.
    std::vector<std::uint8_t> Metadata;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("name", &Event::Name), Key("appId", &Event::AppId),
                                 Key("category", &Event::Category), Key("startTime", &Event::StartTime),
                                 Key("endTime", &Event::EndTime), Key("metadata", &Event::Metadata));
    }
};

struct EventsPack {
    std::vector<Event> Events;
    // The backend's present time.
    std::optional<Base::DateTime> CurrentTime;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("events", &EventsPack::Events), Key("currentTime", &EventsPack::CurrentTime));
    }
};

}  // namespace Framework::Online::LiveEvents
