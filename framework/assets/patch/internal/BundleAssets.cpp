/*
 * Fetches an asset by id through the asset manager, turning a std::exception into a log entry and
 * an empty result; without a manager it returns empty straight away.
 */
#include "framework/assets/patch/internal/BundleAssets.h"

#include <exception>

#include "core/Log.h"
#include "framework/assets/AssetManager.h"

namespace Framework::Patch::Internal {

Any LoadBundleAsset(const std::string& id) {
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    if (assets == nullptr) return {};
    try {
        return assets->GetAsset(id);
    } catch (const std::exception& e) {
        Log::Exception(e, "An error occurred while loading {0}", id);
        return {};
    }
}

}  // namespace Framework::Patch::Internal
