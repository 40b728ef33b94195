/*
 * Keeps the local storages in an insertion-ordered list and drives their making, timed passes,
 * full saves and deletion. Start-up calls Initialize to make the storages, then loads the
 * configuration storage, and only then calls InitializeStorages, which depends on what that load
 * found. From there Update reaches the storages through the list, while pause and quit go through
 * SaveAll. RemoveStorage and Reset park storages instead of destroying them, so raw pointers
 * handed out earlier stay valid. Lookups are linear, so the first match in the order of adding
 * wins.
 */
#include "framework/save/SaveManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "core/util/Guid.h"
#include "core/util/TypeDetector.h"
#include "framework/save/ClockTimer.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/FrameTimer.h"
#include "framework/save/SaveConfiguration.h"
#include "framework/save/SaveManagerInitializer.h"
#include "platform/base/Exception.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/Application.h"

namespace Framework::Save {

SaveManager::FailureHandler SaveManager::OnUnauthorizedException;
SaveManager::FailureHandler SaveManager::OnOutOfMemoryException;

SaveManager::SaveManager() = default;

SaveManager& SaveManager::Instance() {
    // Only the pointer is static: no destructor runs at exit, so code that runs that late can
    // still use the manager.
    static SaveManager* instance = new SaveManager();
    return *instance;
}

void SaveManager::Reset() {
    for (auto& [name, storage] : _storagesMap) _unregistered.push_back(std::move(storage));
    _storagesMap.clear();
    for (auto& [provider, storage] : _onlineStoragesMap) {
        // The dispatcher knows the storage by raw pointer, so the listener is removed first; after
        // the move below, storage.get() would be null.
        _changesDispatcher.RemoveListener(storage.get());
        _unregisteredOnline.push_back(std::move(storage));
    }
    _onlineStoragesMap.clear();
    _pendingChanges.clear();
    _config.reset();
    _recovery = SaveRecovery();
    _savePath.clear();
    _onlineSupport.reset();
    _allowStorageAutoSaveFn = nullptr;
    _lastUnauthorizedAccessDate = Base::DateTime();
    _lastOutOfMemory = Base::DateTime();
    _canSaveLocally = true;
    _canSaveOnline = false;
    if (SystemUpdater::Updater()) SystemUpdater::RemoveSystem(this);
}

std::shared_ptr<ITask> SaveManager::GetInitializeTask(std::shared_ptr<const SaveSystemParameters> parameters) {
    return std::make_shared<SaveManagerInitializer>(std::move(parameters));
}

std::string SaveManager::SaveDirectory() { return Engine::Application::persistentDataPath() + "/" + SaveFolder; }

void SaveManager::Initialize() {
    const std::string directory = SaveDirectory();
    auto files = Base::FileSystem::Current();
    Base::FileError error;
    // A folder that cannot be made is logged and start-up goes on: the path is still set and the
    // storages are still made.
    if (!files->DirectoryExists(directory) && !files->CreateDirectory(directory, &error))
        Log::ErrorCategory(LocalStorage::LogId, "The save folder {0} could not be made: {1}", directory, error.Message);
    _savePath = directory;

    LocalStorage* config = AddStorage<SaveConfiguration>(ConfigStorageName, ConfigFile, true, false, std::nullopt, 4.0f);
    config->Initialize();

    for (const TypeInfo* type : Reflection::TypeDetector::Current()->GetTypeByParent<SaveData>(true))
        for (const auto& declaration : StorageAttribute::Of(type)) {
            // When the name is taken, CreateStorage still returns the new storage, so the timer
            // goes to one that Update never reaches.
            LocalStorage* storage =
                CreateStorage(declaration->CreateStorage(declaration->Name(), declaration->File(), true));
            if (storage) storage->SetTimer(CreateTimer(declaration->GetSaveFrequency(), declaration->Frequency()));
        }
}

LocalStorage* SaveManager::AddStorage(const std::string& name, const std::string& file,
                                      const StorageAttribute::StorageFactory& factory, bool protect,
                                      std::optional<SaveFrequency> unit, float frequency) {
    if (name.empty()) throw Base::ArgumentNullException("name");
    if (file.empty()) throw Base::ArgumentNullException("file");
    LocalStorage* storage = CreateStorage(factory(name, file, protect));
    if (storage && unit) storage->SetTimer(CreateTimer(*unit, frequency));
    return storage;
}

LocalStorage* SaveManager::CreateStorage(std::unique_ptr<LocalStorage> storage) {
    if (!storage) return nullptr;
    storage->SetParent(this);
    LocalStorage* made = storage.get();
    if (GetStorage(storage->Name())) {
        _unregistered.push_back(std::move(storage));
        return made;
    }
    // The name is copied before the pointer is moved away; made stays valid because moving a
    // unique_ptr does not move the object.
    const std::string name = made->Name();
    _storagesMap.emplace_back(name, std::move(storage));
    return made;
}

LocalStorage* SaveManager::AddLocalStorage(std::unique_ptr<LocalStorage> storage) {
    if (!storage) return nullptr;
    const std::string name = storage->Name();
    if (GetStorage(name)) {
        // A storage refused here is destroyed with the parameter, whereas CreateStorage keeps it
        // alive, so a raw pointer kept from before the call must not be used.
        Log::ErrorCategory(LocalStorage::LogId, "A storage named {0} is already registered", name);
        return nullptr;
    }
    storage->SetParent(this);
    _storagesMap.emplace_back(name, std::move(storage));
    return _storagesMap.back().second.get();
}

bool SaveManager::RemoveStorage(const std::string& name) {
    auto it = std::find_if(_storagesMap.begin(), _storagesMap.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == _storagesMap.end()) return false;
    _unregistered.push_back(std::move(it->second));
    // The move left a null pointer in the entry, so it must go before a loop dereferences it.
    // Erasing keeps the order of the others.
    _storagesMap.erase(it);
    return true;
}

std::unique_ptr<IStorageTimer> SaveManager::CreateTimer(SaveFrequency unit, float frequency) {
    switch (unit) {
        case SaveFrequency::Seconds:
            return std::make_unique<ClockTimer>(frequency);
        case SaveFrequency::Frame:
            // The cast drops the fraction: 2.9 gives 2 frames and 0.5 gives 0.
            return std::make_unique<FrameTimer>(static_cast<std::int32_t>(frequency));
    }
    return nullptr;
}

LocalStorage* SaveManager::GetStorage(const std::optional<std::string>& name) const {
    if (!name || name->empty()) return nullptr;
    for (const auto& [key, storage] : _storagesMap)
        if (key == *name) return storage.get();
    return nullptr;
}

LocalStorage* SaveManager::GetStorage(const TypeInfo* type) const {
    if (!type) return nullptr;
    // Types are compared by identity, so an object of a derived class does not match, and a
    // storage that holds no objects is never found this way.
    for (const auto& [key, storage] : _storagesMap)
        for (const Any& data : storage->GetData())
            if (data.Type() == type) return storage.get();
    return nullptr;
}

LocalStorage* SaveManager::GetStorageByFilename(const std::string& filename) const {
    if (filename.empty()) return nullptr;
    for (const auto& [key, storage] : _storagesMap)
        if (storage->Filename() == filename) return storage.get();
    return nullptr;
}

std::vector<SaveManager::LocalStorageStatistics> SaveManager::GetLocalStorageStatistics() const {
    std::vector<LocalStorageStatistics> statistics;
    statistics.reserve(_storagesMap.size());
    for (const auto& [key, storage] : _storagesMap) statistics.push_back({storage->Name(), storage->SaveCount()});
    return statistics;
}

void SaveManager::Update() {
    if (_allowStorageAutoSaveFn && !_allowStorageAutoSaveFn()) return;
    if (_canSaveLocally)
        for (const auto& [key, storage] : _storagesMap) storage->Update();
    if (_canSaveOnline)
        for (const auto& [key, storage] : _onlineStoragesMap) storage->Update();
}

void SaveManager::OnPause(bool paused) {
    if (paused) SaveAll();
}

void SaveManager::OnQuit() { SaveAll(); }

void SaveManager::SaveAll() {
    // Storages that are dirty while local saving is held are passed over here. Online storages
    // have no part in this pass.
    for (const auto& [key, storage] : _storagesMap)
        if (storage->IsDirty() && _canSaveLocally) storage->Save(false);
}

void SaveManager::DeleteAll() {
    for (const auto& [key, storage] : _storagesMap) storage->Delete();
}

void SaveManager::DeleteAndQuit() {
    DeleteAll();
    if (SystemUpdater::Updater()) SystemUpdater::RemoveSystem(this);
}

Base::DateTime SaveManager::GetLastLocalSaveDate() const {
    Base::DateTime latest;
    auto files = Base::FileSystem::Current();
    for (const std::string& path : files->ListFiles(_savePath))
        if (std::optional<Base::DateTime> written = files->LastWriteTime(path); written && latest < *written)
            latest = *written;
    return latest;
}

std::map<std::string, std::optional<std::string>> SaveManager::GetSaveFilesContent(
    const std::vector<std::string>& filenames) const {
    std::map<std::string, std::optional<std::string>> contents;
    for (const std::string& name : filenames) {
        // The length test comes first because size() - 4 would wrap round for a shorter name.
        // "player" is looked up as "player.dat" and "player.dat" as it is; the result is keyed by
        // the name as asked, so asking for both gives two entries.
        const bool hasExtension = name.size() >= 4 && name.compare(name.size() - 4, 4, ".dat") == 0;
        LocalStorage* storage = GetStorageByFilename(hasExtension ? name : name + ".dat");
        contents[name] = storage ? storage->GetSave() : std::nullopt;
    }
    return contents;
}

void SaveManager::SetCanSaveLocally(bool value) {
    const bool was = _canSaveLocally;
    _canSaveLocally = value;
    // Only the change from held to allowed replays the waiting changes; setting the value it
    // already has, or holding, leaves them.
    if (was || !value) return;
    // The list is emptied before the replay, so a change registered during it waits for the next
    // time and cannot invalidate the loop. The flag is already true, so a storage asking
    // CanSaveLocally meanwhile sees saving allowed. Changes without a storage are dropped.
    std::vector<SaveChangesInfo> pending = std::move(_pendingChanges);
    _pendingChanges.clear();
    for (const SaveChangesInfo& change : pending)
        if (change.Storage()) change.Storage()->NotifyChanges(change);
}

std::optional<std::string> SaveManager::Id() const { return _config ? _config->id : std::nullopt; }

void SaveManager::SetId(const std::optional<std::string>& id) {
    if (!_config) return;
    _config->id = id;
    for (const auto& [key, storage] : _storagesMap) storage->SaveConfigChange("Id");
}

bool SaveManager::InitializeStorages() {
    LocalStorage* storage = GetStorage(std::string(ConfigStorageName));
    const std::vector<Any> data = storage ? storage->GetData() : std::vector<Any>{};
    // Only the first object is looked at. The configuration storage must have been loaded by now,
    // since an empty one counts as a first start and gets a new id.
    const bool made = data.empty() || !data.front().TryGet<SaveConfiguration>();
    if (made) {
        _config = std::make_shared<SaveConfiguration>();
        _config->id = Guid::NewGuid().ToString();
        _config->SetStorage(std::string(ConfigStorageName));
    } else {
        _config = data.front().AsShared<SaveConfiguration>();
    }
    // The configuration storage was already initialised in Initialize, so its own Initialize has
    // to bear a second call.
    for (const auto& [key, each] : _storagesMap) each->Initialize();
    return made;
}

}  // namespace Framework::Save
