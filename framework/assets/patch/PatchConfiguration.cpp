#include "framework/assets/patch/PatchConfiguration.h"

#include <cstdint>
#include <vector>

#include "core/Log.h"
#include "framework/app/AppVersion.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/patch/PatchConstants.h"
#include "framework/assets/patch/internal/JsonMembers.h"

namespace Framework::Patch {

std::optional<PatchConfiguration> PatchConfiguration::Parse(std::string_view json, std::string* error) {
    std::optional<Internal::JsonMembers> members = Internal::JsonMembers::Parse(json, error);
    if (!members) return std::nullopt;
    PatchConfiguration configuration;
    try {
        members->Read("IsEnabled", configuration.IsEnabled);
        members->Read("Bucket", configuration.Bucket);
        members->Read("Folder", configuration.Folder);
        members->Read("Tick", configuration.Tick);
    } catch (const Internal::JsonMemberException& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return configuration;
}

PatchConfiguration PatchConfiguration::FromAsset(const std::optional<std::span<const std::uint8_t>>& bytes) {
    std::optional<PatchConfiguration> read;
    if (bytes && !bytes->empty()) {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        std::string error;
        read = Parse(text, &error);
        if (!read) Log::ErrorCategory(PatchConstants::LogCategory, "Cannot read {0}: {1}", AssetId, error);
    }
    PatchConfiguration configuration;
    if (read) {
        configuration = std::move(*read);
    } else {
        configuration.Bucket = std::string();
        configuration.Folder = std::string();
    }
    configuration.Folder = AppVersion::VersionName();
    return configuration;
}

PatchConfiguration PatchConfiguration::Load() {
    std::optional<std::span<const std::uint8_t>> bytes;
    Any asset;
    if (AssetManagement::AssetManager* manager = AssetManagement::AssetManager::Instance()) {
        asset = manager->TryGetAsset(AssetId);
        if (const auto* data = asset.TryGet<std::vector<std::uint8_t>>()) bytes = std::span<const std::uint8_t>(*data);
    }
    return FromAsset(bytes);
}

}  // namespace Framework::Patch
