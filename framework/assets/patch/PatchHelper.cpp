#include "framework/assets/patch/PatchHelper.h"

#include <vector>

#include "framework/save/GameLogicProvider.h"
#include "framework/app/SoundManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/data/GameDataBrokerLoader.h"

namespace Framework::Patch {

namespace {
std::vector<std::string> Ids(const PatchInstallInfo::PairList& pairs) {
    std::vector<std::string> ids;
    ids.reserve(pairs.size());
    for (const auto& pair : pairs) ids.push_back(pair.first);
    return ids;
}
}  // namespace

void PatchHelper::OnPatchInstalled(const PatchInstallInfo& info) {
    using AssetManagement::AssetManager;
    AssetManager* manager = AssetManager::Instance();
    if (manager == nullptr) return;
    manager->AddAssetPath(info.Name(), info.InstallPath(), AssetManagement::AssetOrigin::PersistentDataPath);
    for (const auto& [id, path] : info.Assets())
        manager->AddAssetPath(id, path, AssetManagement::AssetOrigin::PersistentDataPath);
}

void PatchHelper::OnGameDataUpdated(const PatchInstallInfo::PairList& pairs, const std::string&) {
    Data::GameDataBrokerLoader::RefreshDataManagers(Ids(pairs));
    GameLogicProvider::Instance()->OnDataUpdated();
}

void PatchHelper::OnUIUpdated(const PatchInstallInfo::PairList& pairs, const std::string&) {
    using AssetManagement::AssetManager;
    if (AssetManager* manager = AssetManager::Instance())
        manager->GetAssetAsync(Ids(pairs), nullptr, AssetManagement::LoadPriority::Normal);
}

void PatchHelper::OnSoundbankUpdated(const PatchInstallInfo::PairList&, const std::string& packageName) {
    SoundManager::OnSoundBankUpdated(packageName);
}

}  // namespace Framework::Patch
