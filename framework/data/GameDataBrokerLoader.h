#pragma once
// Fills the broker at start-up: finds every concrete manager class of the code modules,
// registers one instance of each, loads every data file the managers name through the
// asset manager and hands each decoded list to its manager; after a patch it reloads the
// managers of the installed files.

#include <memory>
#include <string>
#include <vector>

#include "core/SimpleTask.h"
#include "core/util/Any.h"

namespace Framework::Data {

class GameDataBrokerLoader {
public:
    // The modules searched for manager classes, in this order (a module not loaded is
    // skipped): the game's main module, the scripts, the framework, the core library.
    static constexpr const char* mainModuleName = "Game";
    static const std::vector<std::string>& ModuleOrder();
    // The extension a data file is loaded under.
    static constexpr const char* dataExtension = ".protoqrd";

    // The start-up task "QRDs": runs Initialize.
    static std::shared_ptr<SimpleTask> GetInitializeTask();
    // SearchDataManager, then InitializeDataManager; false (logged) when the search failed,
    // and then nothing is loaded.
    static bool Initialize();
    // Creates and registers one instance of every concrete manager class, module by module
    // in each module's type order. A constructor or registration that fails ends the search
    // with that error (the managers registered before stay).
    static void SearchDataManager();
    // Loads every file of every registered manager (nothing when none is registered).
    static void InitializeDataManager();
    // Loads the files processed through the asset manager and hands the decoded lists on.
    static void LoadData(const std::vector<std::string>& files);
    // First pass: UpdateData of each file's manager; second pass: OnDataUpdated, once per
    // file that loaded, after every merge. Files whose object is absent are skipped.
    static void UpdateDataManagers(const std::vector<std::string>& files, const std::vector<Any>& assets);
    // Resets and reloads, once each, the managers of the given files.
    static void RefreshDataManagers(const std::vector<std::string>& files);

    // The streaming-assets root handed to the managers.
    static std::string StreamingAssetsRoot();
};

}  // namespace Framework::Data
