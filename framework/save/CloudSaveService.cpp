#include "framework/save/CloudSaveService.h"

#include <algorithm>
#include <span>

#include "core/Log.h"
#include "framework/app/TrackingManager.h"
#include "framework/save/FileStorageManager.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/LocalStorage.h"
#include "framework/save/SaveManager.h"
#include "framework/save/StorageAttribute.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Waits.h"

namespace Framework::Save {

namespace {

std::string UploadedKey(const std::string& profileId) { return profileId + "_wasUploaded"; }

bool IsCloudSavedFile(const std::string& file) {
    const auto& types = FileStorageManager::GetSaveTypes();
    return std::any_of(types.begin(), types.end(), [&](const auto& entry) { return entry.first == file; });
}

// The storage an object goes to: the one holding an object of its type, else the one its
// type declares.
LocalStorage* TargetStorage(SaveManager& manager, const Any& item) {
    if (LocalStorage* holding = manager.GetStorage(item.Type())) return holding;
    const auto declarations = StorageAttribute::Of(item.Type());
    return declarations.empty() ? nullptr : manager.GetStorage(std::optional<std::string>(declarations.back()->Name()));
}

}  // namespace

CloudSaveStatus CloudSaveService::cloudSaveStatus() {
    if (!uploadAdapter) return CloudSaveStatus::NotSync;
    const std::int64_t server = uploadAdapter->OnlineProgress().Progress;
    const std::int64_t local = GetLocalSaveMetadata().Progress;
    if (server < 0) return CloudSaveStatus::NotSync;
    if (server < local) return CloudSaveStatus::NeedsUpload;
    if (server == local) return CloudSaveStatus::Sync;
    return CloudSaveStatus::NeedsDownload;
}

bool CloudSaveService::IsFetchAdapterInitialized() {
    if (!fetcherAdapter) {
        Log::WarningCategory(LogId,
                             "No fetcherAdapter, save fetching cannot be handled => END\nPlease setup "
                             "CloudSaveService.fetcherAdapter in your initialization loop");
        return false;
    }
    return fetcherAdapter->CheckInit();
}

bool CloudSaveService::FetchAvailable() { return IsFetchAdapterInitialized() && fetcherAdapter->IsAvailable(); }

Engine::Routine CloudSaveService::StartFetch() {
    if (!IsFetchAdapterInitialized()) co_return;
    const std::shared_ptr<CloudSaveFetchAdapter> adapter = fetcherAdapter;
    co_await adapter->Start();
}

void CloudSaveService::CancelFetch() {
    if (IsFetchAdapterInitialized()) fetcherAdapter->Stop();
}

bool CloudSaveService::isFetching() { return fetcherAdapter && fetcherAdapter->Started(); }

float CloudSaveService::FetchingProgress() { return fetcherAdapter ? fetcherAdapter->Progress() : 0.0f; }

const std::optional<std::vector<Any>>* CloudSaveService::GetFetchedSaveData() {
    if (!IsFetchAdapterInitialized() || !fetcherAdapter->IsFinnished()) return nullptr;
    const auto& data = fetcherAdapter->GetFetchedSaveData();
    return data ? &data : nullptr;
}

void CloudSaveService::OnUserApplyChoice(bool chooseToApply) {
    if (IsFetchAdapterInitialized()) fetcherAdapter->OnUserChoice(chooseToApply);
}

void CloudSaveService::OnSavedApplied(bool applied) {
    if (IsFetchAdapterInitialized()) fetcherAdapter->OnSavedApplied(applied);
}

bool CloudSaveService::IsUploadAdapterInitialized() { return uploadAdapter && uploadAdapter->CheckInit(); }

void CloudSaveService::ScheduleUpload() {
    if (IsUploadAdapterInitialized()) uploadAdapter->ScheduleUpload();
}

bool CloudSaveService::UploadAvailable() { return IsUploadAdapterInitialized() && uploadAdapter->IsAvailable(); }

void CloudSaveService::CancelUpload() {
    if (IsUploadAdapterInitialized()) uploadAdapter->CancelUpload();
}

Engine::Routine CloudSaveService::ReadSaveData(Files& outputData) {
    const std::shared_ptr<Base::IFileSystem> files = Base::FileSystem::Current();
    if (!(files && files->DirectoryExists(FileStorageManager::saveFolderFullPath()))) {
        Engine::WaitForSeconds waitTimer(1.0f);
        co_await waitTimer;
    }
    co_await FileStorageManager::GetAllSaveDataRaw(outputData);
}

Engine::Routine CloudSaveService::DeserializeSaveData(const Files& rawData, std::vector<Any>& deserializedData) {
    bool damaged = false;
    for (const auto& [file, bytes] : rawData) {
        Any decoded = FileStorageManager::DecompressSaveDataImpl(file, std::span<const std::uint8_t>(bytes));
        if (decoded)
            deserializedData.push_back(std::move(decoded));
        else if (IsCloudSavedFile(file))
            damaged = true;
        co_await Engine::NextFrame{};
    }
    if (damaged) {
        Log::ErrorCategory(LogId, "A downloaded save file did not decode; the download will not be applied.");
        deserializedData.clear();
    }
}

bool CloudSaveService::ApplySaveData(const std::vector<Any>& saveData) {
    Log::TraceCategory(LogId, "ApplySaveData");
    SaveManager& manager = SaveManager::Instance();
    const auto refuse = [](const std::string& reason) {
        TrackingManager::LogBug(std::string(LogId) + ": ApplySaveData refused: " + reason);
        return false;
    };
    if (saveData.empty()) return refuse("no save object");
    std::vector<LocalStorage*> targets;
    for (const Any& item : saveData) {
        LocalStorage* storage = TargetStorage(manager, item);
        if (storage == nullptr || !IsCloudSavedFile(storage->Filename())) return refuse("an object of no cloud-saved storage");
        targets.push_back(storage);
    }

    manager.SetCanSaveLocally(true);
    for (const auto& [name, storage] : manager.Storages()) {
        if (!IsCloudSavedFile(storage->Filename())) continue;
        storage->Clear();
        for (std::size_t i = 0; i < saveData.size(); ++i)
            if (targets[i] == storage.get()) storage->Push(saveData[i]);
        storage->Save(false);
    }
    for (const Any& item : saveData) GameLogicProvider::Instance()->SetLogic(item);
    GameLogicProvider::Reset();
    return true;
}

bool CloudSaveService::HasUploadedSaveForProfile(const std::string& profileId) {
    return Engine::Preferences::HasKey(UploadedKey(profileId));
}

void CloudSaveService::RememberUploadForProfile(const std::string& profileId) {
    Engine::Preferences::SetInt(UploadedKey(profileId), 0);
}

}  // namespace Framework::Save
