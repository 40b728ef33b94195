#pragma once
// The analytics event record, as the tracking service buffers and sends it.

#include <optional>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

struct Event {
    std::string Kind;
    std::optional<Base::DateTime> CreationTime;
    // A JSON object written as text.
    std::string Properties;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("kind", &Event::Kind), Key("creationTime", &Event::CreationTime),
                                 Key("properties", &Event::Properties));
    }
};

}  // namespace Framework::Online
