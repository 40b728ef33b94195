/*
 * A plain record whose key list, not its member names, decides what each value is called in
 * storage, so members can be renamed while keys must stay.
 */
#pragma once
// One statistics record of the stats storage.

#include <cstdint>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

struct StatsEntry {
    std::string Name;
    std::int64_t Count = 0;
    std::int64_t Average = 0;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("name", &StatsEntry::Name), Key("count", &StatsEntry::Count),
                                 Key("average", &StatsEntry::Average));
    }
};

}  // namespace Framework::Online
