#pragma once
// The files of one cloud save: save file name to the file's bytes, as the save files of the
// cloud read and write them.
//
// MessagePack: {"files": {name: binary, ...}}.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Save {

struct SaveContent {
    std::map<std::string, std::vector<std::uint8_t>> Files;

    static auto MessagePackKeys() { return Online::MessagePackObject(Online::Key("files", &SaveContent::Files)); }
};

}  // namespace Framework::Save
