#pragma once
// One upload of a whole save to the backend: its metadata, its files and the name the
// backend keeps it under, which is always "save". The reads send a pack with neither
// metadata nor content.
//
// MessagePack: {"metadata": SaveMetadata or nil, "content": SaveContent or nil,
// "filename": "save"}, in that order.

#include <optional>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/save/SaveContent.h"
#include "framework/save/SaveMetadata.h"

namespace Framework::Save {

struct SavePack {
    static constexpr const char* DefaultFilename = "save";

    std::optional<SaveMetadata> Metadata;
    std::optional<SaveContent> Content;
    std::string Filename = DefaultFilename;

    static auto MessagePackKeys() {
        using Online::Key;
        return Online::MessagePackObject(Key("metadata", &SavePack::Metadata), Key("content", &SavePack::Content),
                                         Key("filename", &SavePack::Filename));
    }
};

}  // namespace Framework::Save
