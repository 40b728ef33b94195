#pragma once
// The save manager: one per process, holding the local storages by name (in the order they
// were added), the change dispatcher and the changes that wait while local saving is not
// allowed. Allowing local saving passes every waiting change, in arrival order, to its
// storage.

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/save/LocalStorage.h"
#include "framework/save/SaveChangesDispatcher.h"
#include "framework/save/SaveChangesInfo.h"
#include "platform/base/IFileSystem.h"

namespace Framework::Save {

class SaveManager {
public:
    static constexpr const char* SaveFolder = "game_save";

    // Made on first use; never destroyed.
    static SaveManager& Instance();

    // Adds a storage under its name (a name already present is refused with an error log
    // and the storage is dropped); returns it.
    LocalStorage* AddLocalStorage(std::unique_ptr<LocalStorage> storage);
    // The storage of that name; null for an empty name or one not in the map.
    LocalStorage* GetStorage(const std::optional<std::string>& name) const;
    // The storage of that name when it keeps objects of exactly T; null otherwise.
    template <class T>
    LocalStorage* GetStorage(const std::optional<std::string>& name) const {
        LocalStorage* storage = GetStorage(name);
        return storage && storage->DataType() == TypeOf<T>() ? storage : nullptr;
    }
    const std::vector<std::pair<std::string, std::unique_ptr<LocalStorage>>>& Storages() const { return _storagesMap; }

    bool CanSaveLocally() const { return _canSaveLocally; }
    void SetCanSaveLocally(bool value);
    void RegisterPendingChange(SaveChangesInfo change) { _pendingChanges.push_back(std::move(change)); }
    void ClearPendingChanges() { _pendingChanges.clear(); }
    const std::vector<SaveChangesInfo>& PendingChanges() const { return _pendingChanges; }

    SaveChangesDispatcher& ChangesDispatcher() { return _changesDispatcher; }

    // Told every failed write or backup restore of a storage, with its kind.
    static void CheckException(const Base::FileError& failure);

private:
    SaveManager() = default;

    std::vector<std::pair<std::string, std::unique_ptr<LocalStorage>>> _storagesMap;
    SaveChangesDispatcher _changesDispatcher;
    std::vector<SaveChangesInfo> _pendingChanges;
    bool _canSaveLocally = true;
};

}  // namespace Framework::Save
