#include "framework/save/SaveManager.h"

#include "core/Log.h"

namespace Framework::Save {

SaveManager& SaveManager::Instance() {
    static SaveManager* instance = new SaveManager();
    return *instance;
}

LocalStorage* SaveManager::AddLocalStorage(std::unique_ptr<LocalStorage> storage) {
    if (!storage) return nullptr;
    const std::string name = storage->Name();
    if (GetStorage(name)) {
        Log::ErrorCategory(LocalStorage::LogId, "A storage named {0} is already registered", name);
        return nullptr;
    }
    storage->SetParent(this);
    _storagesMap.emplace_back(name, std::move(storage));
    return _storagesMap.back().second.get();
}

LocalStorage* SaveManager::GetStorage(const std::optional<std::string>& name) const {
    if (!name || name->empty()) return nullptr;
    for (const auto& [key, storage] : _storagesMap)
        if (key == *name) return storage.get();
    return nullptr;
}

void SaveManager::SetCanSaveLocally(bool value) {
    const bool was = _canSaveLocally;
    _canSaveLocally = value;
    if (was || !value) return;
    std::vector<SaveChangesInfo> pending = std::move(_pendingChanges);
    _pendingChanges.clear();
    for (const SaveChangesInfo& change : pending)
        if (change.Storage()) change.Storage()->NotifyChanges(change);
}

}  // namespace Framework::Save
