#pragma once
// What the cloud save compares between the local save and one stored on the backend: how
// far the save has advanced (larger is further; what it counts is the game's) and the
// player's level in it, which travels along but is never compared.
//
// MessagePack: {"progress": int64, "profileLevel": int32}, in that order.

#include <cstdint>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Save {

struct SaveMetadata {
    std::int64_t Progress = 0;
    std::int32_t ProfileLevel = 0;

    // "Progress: {0}, Level: {1}", for logs.
    std::string ToString() const;

    static auto MessagePackKeys() {
        using Online::Key;
        return Online::MessagePackObject(Key("progress", &SaveMetadata::Progress),
                                         Key("profileLevel", &SaveMetadata::ProfileLevel));
    }
};

}  // namespace Framework::Save
