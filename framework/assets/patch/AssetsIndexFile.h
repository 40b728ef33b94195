#pragma once
// The asset index's file, "index.assets" in the persistent data folder's patch folder: one
// AssetsIndexTable message (see PatchModule.h), nothing around it; an empty file is a new
// index.
//
// OpenIndex reads it at start: a missing file gives a new index; a file that exists but
// cannot be read or decoded is logged under "Patch" and also gives a new index (replaced at
// the next save). Hotfix packages of other application versions are then removed with the
// files they own, and every package left gets its addresses under the platform address.
//
// SaveIndex writes the whole index to a temporary file beside the index and renames it over
// the index once complete, so a crash leaves the old index or the new one, never a part.

#include <memory>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/assets/patch/AssetsIndexTable.h"

namespace Framework::Patch {

struct PatchConfiguration;

class AssetsIndexFile {
public:
    // The index file's path.
    static std::string IndexPath();
    // The index of the file, cleaned of stale hotfix packages (see above); `platformUrl` is
    // the platform address, none when no addresses can be formed (the packages then keep no
    // addresses).
    static std::shared_ptr<AssetsIndexTable> OpenIndex(const std::optional<std::string>& platformUrl,
                                                       const std::string& appVersionName);
    // Writes the index; nothing (true) without an index or while a configuration exists and
    // patching is off. False (logged) when it cannot be encoded or written.
    static bool SaveIndex(const AssetsIndexTable* index, const PatchConfiguration* configuration);

    // The index of the bytes; nothing (with the reason in `error`) for bytes that are no
    // valid index message.
    static std::shared_ptr<AssetsIndexTable> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The bytes of the index; nothing (with the reason) when it cannot be encoded.
    static std::optional<std::vector<std::uint8_t>> Encode(const AssetsIndexTable& index, std::string* error = nullptr);
};

}  // namespace Framework::Patch
