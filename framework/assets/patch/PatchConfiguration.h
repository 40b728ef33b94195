#pragma once
// The patch settings, read from the JSON asset "Config/patch.config": an object with the
// members "IsEnabled", "Bucket", "Folder" and "Tick", matched without regard to letter case
// (other members are ignored, a missing one keeps its default).
//
// Load reads the asset; a missing or empty asset gives the defaults (patching off, empty
// bucket and folder), and so does one that is not a valid configuration (logged under
// "Patch"). Folder always becomes the application's version name: the hotfix package of an
// application version is named after it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Framework::Patch {

struct PatchConfiguration {
    static constexpr const char* AssetId = "Config/patch.config";
    static constexpr float DefaultTick = 30;

    bool IsEnabled = false;
    // The object-storage bucket holding the packages; none when the file names none.
    std::optional<std::string> Bucket;
    // The package holding this application version's hotfixes.
    std::optional<std::string> Folder;
    // Seconds between two version polls.
    float Tick = DefaultTick;

    // The configuration of a JSON text; nothing (with the reason in `error`) for a text that
    // is no JSON object or whose members have the wrong kinds.
    static std::optional<PatchConfiguration> Parse(std::string_view json, std::string* error = nullptr);
    // The configuration of the asset's bytes (none for a missing asset), with Folder set to
    // the application's version name.
    static PatchConfiguration FromAsset(const std::optional<std::span<const std::uint8_t>>& bytes);
    // FromAsset of "Config/patch.config" read through the asset manager (none when there is
    // no asset manager).
    static PatchConfiguration Load();
};

}  // namespace Framework::Patch
