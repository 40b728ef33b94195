// Loading of data files through the asset manager.
#include "core/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/data/GameDataBrokerLoader.h"

namespace Framework::Data {

void GameDataBrokerLoader::LoadData(const std::vector<std::string>& files) {
    if (files.empty()) return;
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    if (!assets) {
        Log::Error("The data files cannot be loaded before the asset manager exists");
        return;
    }
    try {
        assets->LoadAssets(files, true);
    } catch (const std::exception& e) {
        // A file that fails is skipped below; the others were loaded.
        Log::Exception(e, "Loading the data files");
    }
    std::vector<Any> decoded;
    decoded.reserve(files.size());
    for (const std::string& file : files) decoded.push_back(assets->TryGetAsset(file, true));
    UpdateDataManagers(files, decoded);
}

}  // namespace Framework::Data
