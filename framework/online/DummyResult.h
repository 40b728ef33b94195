#pragma once
// The answer of calls whose answer carries nothing of use.

#include <string>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

struct DummyResult {
    std::string DummyText;

    static auto MessagePackKeys() { return MessagePackObject(Key("dummyText", &DummyResult::DummyText)); }
};

}  // namespace Framework::Online
