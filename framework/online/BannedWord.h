#pragma once
// One banned word or expression found in a text: the entry as found and its position in the
// readable text, in UTF-16 units. A value record (MessagePack map "value", "index"; the same
// names in JSON).

#include <cstdint>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/util/JsonUtils.h"

namespace Framework::Online {

struct BannedWord {
    std::string value;
    std::int32_t index = 0;

    friend bool operator==(const BannedWord&, const BannedWord&) = default;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("value", &BannedWord::value), Key("index", &BannedWord::index));
    }
};

// Absent members keep their defaults; a null value is the empty text.
void from_json(const Json& json, BannedWord& word);

}  // namespace Framework::Online
