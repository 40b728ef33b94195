#pragma once
// The profile API's MessagePack records, maps with string keys in the order of their fields.
// No call of the client sends or reads them yet.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

struct Profile {
    std::string ProfileId;
    std::string Username;
    bool Cheater = false;
    std::optional<std::vector<std::uint8_t>> metadata;
    std::optional<std::vector<std::string>> groupIds;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("pid", &Profile::ProfileId), Key("username", &Profile::Username),
                                 Key("cheater", &Profile::Cheater), Key("metadata", &Profile::metadata),
                                 Key("groupIds", &Profile::groupIds));
    }
};

struct ProfilePack {
    std::optional<std::string> Context;
    std::optional<std::vector<Profile>> profiles;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("context", &ProfilePack::Context), Key("profiles", &ProfilePack::profiles));
    }
};

struct UsernameUpdate {
    std::string ProfileId;
    std::string Username;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("pid", &UsernameUpdate::ProfileId), Key("username", &UsernameUpdate::Username));
    }
};

}  // namespace Framework::Online
