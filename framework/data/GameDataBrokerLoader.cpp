/*
 * Fills the broker in two stages: manager classes found in the modules are instantiated and
 * registered, then the files they name are loaded and the decoded lists come back through
 * UpdateDataManagers. File names travel with the extension appended, and the broker strips it
 * again to find the manager. A refresh empties the managers concerned and then uses the same
 * loading path.
 */
#include "framework/data/GameDataBrokerLoader.h"

#include <algorithm>

#include "core/Log.h"
#include "core/util/AssemblyHelper.h"
#include "framework/data/GameDataBroker.h"
#include "framework/assets/AssetOrigin.h"
#include "framework/assets/PathHelper.h"

namespace Framework::Data {

const std::vector<std::string>& GameDataBrokerLoader::ModuleOrder() {
    static const std::vector<std::string> order = {mainModuleName, "Scripts", "Calder-Framework",
                                                   "CalderFramework-Core"};
    return order;
}

std::string GameDataBrokerLoader::StreamingAssetsRoot() {
    return AssetManagement::PathHelper::GetAssetPath(AssetManagement::AssetOrigin::StreamingAssets);
}

std::shared_ptr<SimpleTask> GameDataBrokerLoader::GetInitializeTask() {
    return std::make_shared<SimpleTask>("QRDs", [] { Initialize(); });
}

bool GameDataBrokerLoader::Initialize() {
    try {
        SearchDataManager();
    } catch (const std::exception& e) {
        Log::Exception(e, "The data managers could not all be registered; no data is loaded");
        return false;
    }
    // Runs outside the try, so an exception from here reaches the caller instead of becoming
    // false.
    InitializeDataManager();
    return true;
}

void GameDataBrokerLoader::SearchDataManager() {
    const TypeInfo* managerInterface = TypeOf<IGameDataManager<>>();
    const std::string root = StreamingAssetsRoot();
    for (const std::string& name : ModuleOrder()) {
        const Module* module = AssemblyHelper::GetAssembly(name);
        if (!module) continue;
        for (const TypeInfo* type : AssemblyHelper::GetTypeByParent(managerInterface, module, true)) {
            Any made = type->CreateInstance();
            GameDataBroker::Instance()->RegisterManager(made.AsShared<IGameDataManager<>>(), root);
        }
    }
}

void GameDataBrokerLoader::InitializeDataManager() {
    // A copy that shares ownership, so this loop doesn't depend on later changes to the broker's
    // list.
    const auto managers = GameDataBroker::Instance()->Managers();
    const std::string root = StreamingAssetsRoot();
    std::vector<std::string> files;
    for (const auto& manager : managers) {
        if (auto names = manager->GetDataFilesURI(root))
            for (const std::string& n : *names) files.push_back(n + dataExtension);
    }
    if (!managers.empty()) LoadData(files);
}

void GameDataBrokerLoader::UpdateDataManagers(const std::vector<std::string>& files, const std::vector<Any>& assets) {
    GameDataBroker* broker = GameDataBroker::Instance();
    // Entries at the same index belong together; with three files and two assets, the third file
    // is left out.
    const std::size_t n = std::min(files.size(), assets.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!assets[i].HasValue()) continue;
        if (IGameDataManager<>* manager = broker->GetManagerByFile(files[i])) manager->UpdateData(assets[i]);
    }
    // Waits until the first pass is through, so an OnDataUpdated override can read the merged
    // records of other managers in this batch.
    for (std::size_t i = 0; i < n; ++i) {
        if (!assets[i].HasValue()) continue;
        if (IGameDataManager<>* manager = broker->GetManagerByFile(files[i])) manager->OnDataUpdated();
    }
}

void GameDataBrokerLoader::RefreshDataManagers(const std::vector<std::string>& files) {
    GameDataBroker* broker = GameDataBroker::Instance();
    std::vector<IGameDataManager<>*> managers;
    for (const std::string& file : files) {
        IGameDataManager<>* manager = broker->GetManagerByFile(file);
        // Two files of one manager give a single entry, which keeps the manager from being reset
        // and reloaded twice.
        if (manager && std::find(managers.begin(), managers.end(), manager) == managers.end())
            managers.push_back(manager);
    }
    const std::string root = StreamingAssetsRoot();
    for (IGameDataManager<>* manager : managers) {
        // GameDataManager merges by ID and never drops a record on update, so without the reset,
        // records gone from the new files would remain. Since the reset also discards records from
        // files not passed in, everything the manager names is loaded again below.
        manager->ResetData();
        auto names = manager->GetDataFilesURI(root);
        if (!names) continue;
        std::vector<std::string> toLoad;
        for (const std::string& n : *names) toLoad.push_back(n + dataExtension);
        LoadData(toLoad);
    }
}

}  // namespace Framework::Data
