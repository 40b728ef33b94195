#pragma once
// The request of the backend's profanity check: the text to check (MessagePack map "text").

#include <string>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

struct ProfanityRequest {
    std::string text;

    static auto MessagePackKeys() { return MessagePackObject(Key("text", &ProfanityRequest::text)); }
};

}  // namespace Framework::Online
