#pragma once
// The names asked for in one batch request. Written as JSON with the framework's settings,
// so an absent context is left out: {"names":["a","b"]}; in MessagePack its member names are
// the keys, the context written as nil: {"Context": nil, "Names": ["a","b"]}.

#include <optional>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/util/JsonUtils.h"

namespace Framework::Online {

struct NamesList {
    NamesList() = default;
    explicit NamesList(std::vector<std::string> names) : Names(std::move(names)) {}

    std::optional<std::string> Context;
    std::vector<std::string> Names;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("Context", &NamesList::Context), Key("Names", &NamesList::Names));
    }
};

void to_json(Json& json, const NamesList& list);

}  // namespace Framework::Online
