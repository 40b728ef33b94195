#pragma once
// The body of one push of analytics events to the backend's "events" function, and its
// answer (which the client does not read).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/Event.h"

namespace Framework::Online {

struct EventsPush {
    std::optional<std::string> AppId;
    // The install's tracking id.
    std::string UserId;
    // In queueing order.
    std::vector<Event> Events;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("appId", &EventsPush::AppId), Key("userId", &EventsPush::UserId),
                                 Key("events", &EventsPush::Events));
    }
};

struct EventsPushResponse {
    std::int64_t IngestedCount = 0;
    std::int64_t FailedCount = 0;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("ingestedCount", &EventsPushResponse::IngestedCount),
                                 Key("failedCount", &EventsPushResponse::FailedCount));
    }
};

}  // namespace Framework::Online
