#pragma once
// Writes ".bdlpack" files (the format is in AssetBundle.h).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ObjectKind.h"

namespace Engine {

class AssetBundleWriter {
public:
    // Adds a member; a kind other than Texture2D, AudioClip or TextAsset, or a name already
    // added, is refused with an argument error.
    AssetBundleWriter& Add(std::string_view name, ObjectKind kind, std::span<const std::uint8_t> data);
    AssetBundleWriter& AddText(std::string_view name, std::string_view text);
    // The whole file.
    std::vector<std::uint8_t> ToBytes() const;

private:
    struct Entry {
        std::string name;
        ObjectKind kind;
        std::vector<std::uint8_t> data;
    };
    std::vector<Entry> _entries;
};

}  // namespace Engine
