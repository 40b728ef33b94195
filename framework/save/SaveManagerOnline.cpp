// The save manager's online storages and its forwarding of support-save requests.

#include "framework/save/OnlineStorageFactory.h"
#include "framework/save/SaveManager.h"
#include "platform/base/Exception.h"

namespace Framework::Save {

void SaveManager::AddOnlineStorage(const OnlineStorageParameters& parameters) {
    // The first enabled entry for a provider wins; later ones are ignored without a log.
    if (!parameters.Enable || GetOnlineStorage(parameters.OnlineProvider)) return;
    std::shared_ptr<OnlineStorage> storage = OnlineStorageFactory::CreateProvider(parameters.OnlineProvider);
    if (!storage) return;
    OnlineStorage::Parameters configuration;
    for (const EditableStringPair& pair : parameters.Parameters) {
        // The throw comes before the storage is registered, so an entry with an unnamed parameter
        // leaves neither a map entry nor a listener behind.
        if (!pair.Name) throw Base::ArgumentNullException("key");
        configuration.Add(*pair.Name, pair.Value);
    }
    storage->SetParameters(configuration);
    storage->SetTimer(CreateTimer(parameters.SaveFrequency, parameters.FrequencyValue));
    _onlineStoragesMap.emplace_back(static_cast<std::int32_t>(parameters.OnlineProvider), storage);
    // The dispatcher gets a raw pointer, while the shared pointer in the map keeps the storage
    // alive. Code that takes the storage out of the map must remove the listener too, as Reset
    // does.
    _changesDispatcher.AddListener(storage.get(), storage->ListeningOperations());
}

void SaveManager::ForceOnlineSave(bool asyncSave) {
    // Unlike Update, this asks neither _canSaveOnline nor the veto.
    for (const auto& [key, storage] : _onlineStoragesMap) storage->Save(asyncSave);
}

OnlineStorage* SaveManager::GetOnlineStorage(OnlineStorageProvider provider) const {
    for (const auto& [key, storage] : _onlineStoragesMap)
        if (key == static_cast<std::int32_t>(provider)) return storage.get();
    return nullptr;
}

void SaveManager::ListFiles(const std::string& userId, const RequestFilesCallback& callback) {
    // Without a provider the callback runs before this call returns; with one, it is passed on
    // unchecked, even when empty. The test on the other branch is needed because calling an empty
    // std::function throws.
    if (_onlineSupport)
        _onlineSupport->ListFiles(userId, callback);
    else if (callback)
        callback(std::nullopt);
}

void SaveManager::GetUserSave(const std::string& userId, const RequestFilesCallback& callback,
                              const std::optional<std::string>& bucket) {
    if (_onlineSupport)
        _onlineSupport->GetUserSave(userId, callback, bucket);
    else if (callback)
        callback(std::nullopt);
}

void SaveManager::GetUserFile(const std::string& userId, const std::string& file, const RequestFilesCallback& callback) {
    // No bucket is named here; GetUserSave is the request that lets the caller choose one.
    if (_onlineSupport)
        _onlineSupport->GetUserFile(userId, file, callback, std::nullopt);
    else if (callback)
        callback(std::nullopt);
}

void SaveManager::GetUserFile(const std::string& userId, const std::vector<std::string>& files,
                              const RequestFilesCallback& callback) {
    if (_onlineSupport)
        _onlineSupport->GetUserFile(userId, files, callback, std::nullopt);
    else if (callback)
        callback(std::nullopt);
}

void SaveManager::HasOnlineSave(const std::string& userId, const std::function<void(bool)>& callback) {
    // Without a provider the answer false looks the same to the caller as a provider that found no
    // save.
    if (_onlineSupport)
        _onlineSupport->HasOnlineSave(userId, callback);
    else if (callback)
        callback(false);
}

void SaveManager::HasSupportSaveAsync(const std::string& userId, const std::function<void(bool)>& callback) {
    if (_onlineSupport)
        _onlineSupport->HasSupportSaveAsync(userId, callback);
    else if (callback)
        callback(false);
}

void SaveManager::GetSupportSaveAsync(const std::string& userId, const RequestFilesCallback& callback) {
    if (_onlineSupport)
        _onlineSupport->GetSupportSaveAsync(userId, callback);
    else if (callback)
        callback(std::nullopt);
}

void SaveManager::DeleteSupportSaveAsync(const std::string& userId, const std::function<void()>& callback) {
    // With no provider nothing is deleted, yet the callback still runs: there it tells that the
    // request has ended, not that a save was removed.
    if (_onlineSupport)
        _onlineSupport->DeleteSupportSaveAsync(userId, callback);
    else if (callback)
        callback();
}

}  // namespace Framework::Save
