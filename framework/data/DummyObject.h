#pragma once
// The data of backend answers that carry none: a record without members, written as an
// empty map; whatever value arrives in its place is skipped.

#include <tuple>

#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"

namespace Framework::Online {

struct DummyObject {
    // A record without keys (see KeyedRecordFormatter.h).
    static std::tuple<> MessagePackKeys() { return {}; }
};

struct DummyObjectFormatter {
    static void Serialize(Varnok::Serialization::MessagePackWriter& writer, const DummyObject&) { writer.PackMapHeader(0); }
    static DummyObject Deserialize(Varnok::Serialization::MessagePackReader& reader) {
        reader.Skip();
        return {};
    }
};

}  // namespace Framework::Online
