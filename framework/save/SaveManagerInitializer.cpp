#include "framework/save/SaveManagerInitializer.h"

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "framework/save/SaveManager.h"

namespace Framework::Save {

SaveManagerInitializer::SaveManagerInitializer(std::shared_ptr<const SaveSystemParameters> parameters)
    : BaseTask("Saves"), _parameters(std::move(parameters)) {}

void SaveManagerInitializer::Start() {
    BaseTask::Start();
    SaveManager& manager = SaveManager::Instance();
    manager.Initialize();
    if (_parameters)
        manager.Recovery().Initialize(std::span<const SaveRecoveryFormatParameter>(_parameters->SaveRecovery));
    manager.SetCanSaveLocally(false);
    manager.SetCanSaveOnline(false);

    LocalStorage* config = manager.GetStorage(std::string(SaveManager::ConfigStorageName));
    if (config) config->LoadSync();
    const bool firstStart = manager.InitializeStorages();
    for (const auto& [name, storage] : manager.Storages()) storage->LoadSync();
    if (_parameters) {
        for (const OnlineStorageParameters& online : _parameters->OnlineStorages) manager.AddOnlineStorage(online);
        manager.SetOnlineSupport(_parameters->SupportProvider);
    }
    for (const auto& [name, storage] : manager.Storages()) storage->Enable();
    for (const auto& [provider, storage] : manager.OnlineStorages()) storage->Enable();
    // A new configuration was bound while its storage was disabled: nothing recorded it, so
    // without this its id would be written only by an explicit pass, and every start until
    // then would make a new one.
    if (firstStart && config) config->SetAsDirty();

    if (SystemUpdater::Updater())
        SystemUpdater::AddSystem(&manager);
    else
        Log::ErrorCategory(LocalStorage::LogId, "The save manager has no update loop to join");
    DoFinish();
}

}  // namespace Framework::Save
