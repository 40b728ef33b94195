#pragma once
// The request of a push notification to a profile: a MessagePack record, sent as the JSON
// rendering of its MessagePack form (so under these keys; an absent application id is null).

#include <map>
#include <optional>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

struct PushPost {
    std::optional<std::string> ApplicationId;
    std::string Tag;
    // Language code to text.
    std::map<std::string, std::string> Contents;
    std::string ProfileId;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("appId", &PushPost::ApplicationId), Key("tag", &PushPost::Tag),
                                 Key("contents", &PushPost::Contents), Key("profileId", &PushPost::ProfileId));
    }
};

}  // namespace Framework::Online
