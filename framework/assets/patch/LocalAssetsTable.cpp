#include "framework/assets/patch/LocalAssetsTable.h"

#include <exception>

#include "core/Log.h"
#include "core/PlatformHelper.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/patch/AssetBundleConfig.h"
#include "framework/assets/patch/PatchManifest.h"
#include "platform/base/Exception.h"
#include "platform/engine/TextAsset.h"

namespace Framework::Patch {

using AssetManagement::AssetManager;
using AssetManagement::AssetOrigin;

std::string LocalAssetsTable::GetLookupPathForPlatform(const std::string& platform) { return "AssetBundles/" + platform; }

std::string LocalAssetsTable::GetTableFilePathForPlatform(const std::string& platform) {
    return GetLookupPathForPlatform(platform) + "/index.assets.json";
}

void LocalAssetsTable::LoadAssetIndexTables() {
    try {
        const AssetBundleConfig* config = AssetBundleConfig::Instance();
        if (config->bundleDescriptions.empty()) return;
        AssetManager* assets = AssetManager::Instance();
        if (assets == nullptr) throw Base::InvalidOperationException("There is no asset manager");
        for (const AssetBundleDescription& description : config->bundleDescriptions)
            if (description.usage == AssetBundleUsage::IncludeInBuild)
                assets->AddAssetPath(description.name, *description.GetBundlePath(), AssetOrigin::StreamingAssets);
        const Any table = assets->GetAsset(GetTableFilePathForPlatform(PlatformHelper::GetCurrentPlaform()));
        const std::string* text = nullptr;
        if (const auto* asset = AssetManagement::AssetData::As<Engine::TextAsset>(table)) text = &asset->text();
        else if (const auto* plain = AssetManagement::AssetData::As<std::string>(table)) text = plain;
        if (text == nullptr) return;
        std::string error;
        const std::optional<PatchManifest> manifest = PatchManifest::Parse(*text, &error);
        if (!manifest) throw Base::FormatException(error);
        for (const auto& [id, path] : manifest->Assets) assets->AddAssetPath(id, path, AssetOrigin::StreamingAssets);
    } catch (const std::exception& e) {
        Log::Exception(e, "Error loading AssetsIndexTable");
    }
}

}  // namespace Framework::Patch
