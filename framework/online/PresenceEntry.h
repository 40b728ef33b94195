#pragma once
// When a player was last online, as the presence service keeps it.

#include <optional>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

struct PresenceEntry {
    std::string Name;
    std::optional<Base::DateTime> LastPresence;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("name", &PresenceEntry::Name), Key("lastPresence", &PresenceEntry::LastPresence));
    }
};

}  // namespace Framework::Online
