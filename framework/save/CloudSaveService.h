#pragma once
// The cloud save: a copy of the player's whole local save on the backend, uploaded when the
// local save is ahead, and a more advanced copy stored under one of the player's identities
// brought back when the player accepts it.
//
// The application fills three plug points at start-up: the provider of the local save's
// metadata, the fetch adapter and the upload adapter (with their user-choice routine and
// save reader; ReadSaveData has the form of the save reader). Its side of a fetch:
//
//   co_await CloudSaveService::StartFetch();       // the user-choice routine reports the answer
//   if (auto data = CloudSaveService::GetFetchedSaveData())
//       CloudSaveService::OnSavedApplied(CloudSaveService::ApplySaveData(*data));
//
// ApplySaveData replaces the cloud-saved storages only, each written whole, and applies
// nothing (false, reported) when the list is empty or names a storage that is not
// cloud-saved; DeserializeSaveData leaves the list empty when any cloud-saved file did not
// decode, so a damaged download applies nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "framework/save/CloudSaveFetchAdapter.h"
#include "framework/save/CloudSaveStatus.h"
#include "framework/save/CloudSaveUploadAdapter.h"
#include "framework/save/SaveMetadata.h"
#include "platform/engine/Routine.h"

namespace Framework::Save {

class CloudSaveService {
public:
    static constexpr const char* LogId = "CloudSaveService";
    using localSaveMetadataProviderDelegate = std::function<SaveMetadata()>;
    using Files = CloudSaveUploadAdapter::Files;

    static inline localSaveMetadataProviderDelegate metaDataProvider;
    static inline std::shared_ptr<CloudSaveFetchAdapter> fetcherAdapter;
    static inline std::shared_ptr<CloudSaveUploadAdapter> uploadAdapter;

    static bool HasMetadataProvider() { return static_cast<bool>(metaDataProvider); }
    // The provider's answer; an empty record (progress 0) without a provider.
    static SaveMetadata GetLocalSaveMetadata() { return metaDataProvider ? metaDataProvider() : SaveMetadata{}; }

    // NotSync also while the upload adapter is missing.
    static CloudSaveStatus cloudSaveStatus();

    static bool FetchAvailable();
    static bool IsFetchAdapterInitialized();
    static Engine::Routine StartFetch();
    static void CancelFetch();
    static bool isFetching();
    static float FetchingProgress();
    static const std::optional<std::vector<Any>>* GetFetchedSaveData();
    static void OnUserApplyChoice(bool chooseToApply);
    static void OnSavedApplied(bool applied);

    static void ScheduleUpload();
    static bool IsUploadAdapterInitialized();
    static bool UploadAvailable();
    static void CancelUpload();

    // The cloud-saved files as stored, by file name (waits 1 s first when the save folder
    // does not exist yet). The map must outlive the routine.
    static Engine::Routine ReadSaveData(Files& outputData);
    // Downloaded files to save objects, one per frame; the list is left empty when any
    // cloud-saved file gives no object. Both must outlive the routine.
    static Engine::Routine DeserializeSaveData(const Files& rawData, std::vector<Any>& deserializedData);
    // Replaces the local save with the objects; true when applied.
    static bool ApplySaveData(const std::vector<Any>& saveData);

    static bool HasUploadedSaveForProfile(const std::string& profileId);
    static void RememberUploadForProfile(const std::string& profileId);
};

}  // namespace Framework::Save
