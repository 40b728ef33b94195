#pragma once
// The save manager: one per process, holding the local storages by name (in the order they
// were added), the change dispatcher and the changes that wait while local saving is not
// allowed. Allowing local saving passes every waiting change, in arrival order, to its
// storage.
//
// Start-up (the task "Saves", SaveManagerInitializer): the save folder is made; the storage
// "SaveConfig" of the save configuration comes first (no timer), then one storage per
// storage declaration of every concrete save-object class, in the type detector's order,
// each with the timer of its declaration; all are loaded, enabled and the manager joins the
// update loop. Local saving is then held until the application allows it.
//
// The save cycle: Update lets every storage run its timed pass (unless the veto says no, or
// local saving is not allowed); a pause and the quit save every dirty storage at once,
// veto or not.
//
// Online storages (none unless the start-up parameters name some) receive the dispatched
// changes they listen to and run their own timed passes while online saving is allowed;
// support-save requests go to the support provider, and without one are answered at once
// (no files, false, or the plain callback).
//
// Failures of the storages' files reach CheckException; access-denied and out-of-space
// failures are passed to the application's handler at most once per
// ErrorNotificationDelaySeconds for each kind.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ISystem.h"
#include "core/ITask.h"
#include "framework/save/IStorageTimer.h"
#include "framework/save/LocalStorage.h"
#include "framework/save/OnlineStorage.h"
#include "framework/save/SaveChangesDispatcher.h"
#include "framework/save/SaveChangesInfo.h"
#include "framework/save/SaveFrequency.h"
#include "framework/save/SaveRecovery.h"
#include "framework/save/SaveSystemParameters.h"
#include "framework/save/StorageAttribute.h"
#include "platform/base/DateTime.h"
#include "platform/base/IFileSystem.h"

namespace Framework::Save {

class SaveConfiguration;

class SaveManager : public ISystem {
public:
    static constexpr const char* SaveFolder = "game_save";
    static constexpr const char* ConfigStorageName = "SaveConfig";
    static constexpr const char* ConfigFile = "SaveConfig.dat";
    static constexpr std::int32_t ErrorNotificationDelaySeconds = 300;

    // The application's handlers of the failures worth telling the player.
    using FailureHandler = std::function<void(const Base::FileError& failure)>;
    static FailureHandler OnUnauthorizedException;
    static FailureHandler OnOutOfMemoryException;

    // One local storage's name and its number of save passes since start.
    struct LocalStorageStatistics {
        std::string name;
        std::int32_t nSavesSinceGameStarted = 0;
    };

    // Made on first use; never destroyed.
    static SaveManager& Instance();
    // Puts the manager back as it was made, for a process that runs the start-up again (each
    // test of a test program): every local and online storage leaves it (kept alive, as
    // RemoveStorage keeps them, since saved objects may still point at theirs), and so do the
    // waiting changes, the configuration, the recovery fields, the save path, the veto, the
    // support provider and the dates of the last failures told; local saving is allowed and
    // online saving is not; the manager leaves the update loop.
    void Reset();
    // The start-up task "Saves" with these parameters (none: the application's default).
    static std::shared_ptr<ITask> GetInitializeTask(std::shared_ptr<const SaveSystemParameters> parameters = nullptr);
    // The persistent folder joined with SaveFolder.
    static std::string SaveDirectory();

    // The first steps of the start-up, which the task runs: the save folder, the
    // configuration storage and the declared storages with their timers.
    void Initialize();
    const std::string& SavePath() const { return _savePath; }

    // A file storage of objects of T (defined in FileStorageFactory.h); an empty name or
    // file is an ArgumentNullException naming "name" or "file". With a unit, the storage
    // gets the timer of that unit and frequency. saveOnline is not used.
    template <class T>
    LocalStorage* AddStorage(const std::string& name, const std::string& file, bool protect, bool saveOnline,
                             std::optional<SaveFrequency> unit, float frequency);
    // The same with the storage made by a factory.
    LocalStorage* AddStorage(const std::string& name, const std::string& file,
                             const StorageAttribute::StorageFactory& factory, bool protect,
                             std::optional<SaveFrequency> unit, float frequency);
    // Adds a storage under its name; when the name is taken, the map keeps the first one
    // and the new storage is kept unregistered (it receives nothing). Returns it.
    LocalStorage* CreateStorage(std::unique_ptr<LocalStorage> storage);
    // Adds a storage under its name (a name already present is refused with an error log
    // and the storage is dropped); returns it.
    LocalStorage* AddLocalStorage(std::unique_ptr<LocalStorage> storage);
    // Takes the storage out of the map (it stays alive and as it is); true when it was there.
    bool RemoveStorage(const std::string& name);
    // A clock timer of `frequency` seconds, or a frame timer of the frequency truncated to
    // whole frames (below 1: every frame).
    static std::unique_ptr<IStorageTimer> CreateTimer(SaveFrequency unit, float frequency);

    // The storage of that name; null for an empty name or one not in the map.
    LocalStorage* GetStorage(const std::optional<std::string>& name) const;
    // The storage of that name when it keeps objects of exactly T; null otherwise.
    template <class T>
    LocalStorage* GetStorage(const std::optional<std::string>& name) const {
        LocalStorage* storage = GetStorage(name);
        return storage && storage->DataType() == TypeOf<T>() ? storage : nullptr;
    }
    // The first storage, in map order, whose objects include one of exactly this type; null
    // for no type or when none does.
    LocalStorage* GetStorage(const TypeInfo* type) const;
    template <class T>
    LocalStorage* GetStorage() const {
        return GetStorage(TypeOf<T>());
    }
    // The first storage whose file name is this one; null for an empty name or none.
    LocalStorage* GetStorageByFilename(const std::string& filename) const;
    const std::vector<std::pair<std::string, std::unique_ptr<LocalStorage>>>& Storages() const { return _storagesMap; }
    std::vector<LocalStorageStatistics> GetLocalStorageStatistics() const;

    // ISystem: the timed saves, and saving everything on pause (not on resume) and quit.
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // The start-up's adding of one online storage: nothing when it is not enabled or its
    // provider already has one; otherwise the provider's storage, with its parameters and
    // the timer of its frequency, registered under its provider and with the change
    // dispatcher for its ListeningOperations. A provider without a storage class fails
    // (OnlineStorageFactory).
    void AddOnlineStorage(const OnlineStorageParameters& parameters);
    // A save pass on every online storage, dirty or not.
    void ForceOnlineSave(bool asyncSave);
    // The online storage of the provider; null when there is none.
    OnlineStorage* GetOnlineStorage(OnlineStorageProvider provider) const;
    const std::vector<std::pair<std::int32_t, std::shared_ptr<OnlineStorage>>>& OnlineStorages() const {
        return _onlineStoragesMap;
    }

    // Forwarded to the support provider (the two GetUserFile forms with no bucket).
    void ListFiles(const std::string& userId, const RequestFilesCallback& callback);
    void GetUserSave(const std::string& userId, const RequestFilesCallback& callback,
                     const std::optional<std::string>& bucket);
    void GetUserFile(const std::string& userId, const std::string& file, const RequestFilesCallback& callback);
    void GetUserFile(const std::string& userId, const std::vector<std::string>& files,
                     const RequestFilesCallback& callback);
    void HasOnlineSave(const std::string& userId, const std::function<void(bool)>& callback);
    void HasSupportSaveAsync(const std::string& userId, const std::function<void(bool)>& callback);
    void GetSupportSaveAsync(const std::string& userId, const RequestFilesCallback& callback);
    void DeleteSupportSaveAsync(const std::string& userId, const std::function<void()>& callback);

    // Deletes every local storage's save file.
    void DeleteAll();
    // DeleteAll, then leaves the update loop.
    void DeleteAndQuit();
    // The latest last-write time (local) of the files in the save folder, backups included;
    // the zero date when there is none.
    Base::DateTime GetLastLocalSaveDate() const;
    // Each name (".dat" added when it lacks it) with the current content of the storage of
    // that file; none for a name no storage has.
    std::map<std::string, std::optional<std::string>> GetSaveFilesContent(const std::vector<std::string>& filenames) const;

    bool CanSaveLocally() const { return _canSaveLocally; }
    void SetCanSaveLocally(bool value);
    bool CanSaveOnline() const { return _canSaveOnline; }
    void SetCanSaveOnline(bool value) { _canSaveOnline = value; }
    void RegisterPendingChange(SaveChangesInfo change) { _pendingChanges.push_back(std::move(change)); }
    void ClearPendingChanges() { _pendingChanges.clear(); }
    const std::vector<SaveChangesInfo>& PendingChanges() const { return _pendingChanges; }

    // The veto of timed saves: a function answering whether they may run; none clears it.
    void SetAllowStorageAutoSaveDelegate(std::function<bool()> allow) { _allowStorageAutoSaveFn = std::move(allow); }
    bool AllowStorageAutoSave() const { return !_allowStorageAutoSaveFn || _allowStorageAutoSaveFn(); }

    SaveChangesDispatcher& ChangesDispatcher() { return _changesDispatcher; }
    SaveRecovery& Recovery() { return _recovery; }
    const std::shared_ptr<IOnlineSupportProvider>& OnlineSupport() const { return _onlineSupport; }
    void SetOnlineSupport(std::shared_ptr<IOnlineSupportProvider> provider) { _onlineSupport = std::move(provider); }

    // The save id; none without a configuration. Setting it (with a configuration) tells
    // every local storage.
    std::optional<std::string> Id() const;
    void SetId(const std::optional<std::string>& id);
    const std::shared_ptr<SaveConfiguration>& Configuration() const { return _config; }

    // Told every failed write or backup restore of a storage, with its kind.
    static void CheckException(const Base::FileError& failure);

private:
    friend class SaveManagerInitializer;
    SaveManager();
    // The configuration from its storage, or a new one with a new id (then true); then
    // Initialize of every local storage.
    bool InitializeStorages();
    void SaveAll();

    std::vector<std::pair<std::string, std::unique_ptr<LocalStorage>>> _storagesMap;
    // Storages refused for their name or taken out of the map: kept alive, never updated.
    std::vector<std::unique_ptr<LocalStorage>> _unregistered;
    std::vector<std::shared_ptr<OnlineStorage>> _unregisteredOnline;
    // By provider number, in the order added.
    std::vector<std::pair<std::int32_t, std::shared_ptr<OnlineStorage>>> _onlineStoragesMap;
    SaveChangesDispatcher _changesDispatcher;
    std::vector<SaveChangesInfo> _pendingChanges;
    std::shared_ptr<SaveConfiguration> _config;
    SaveRecovery _recovery;
    std::string _savePath;
    std::shared_ptr<IOnlineSupportProvider> _onlineSupport;
    std::function<bool()> _allowStorageAutoSaveFn;
    // When each kind of failure was last told (local time; the zero date before the first).
    Base::DateTime _lastUnauthorizedAccessDate;
    Base::DateTime _lastOutOfMemory;
    bool _canSaveLocally = true;
    bool _canSaveOnline = false;
};

}  // namespace Framework::Save
