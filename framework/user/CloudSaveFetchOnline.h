#pragma once
// The cloud save's fetcher over the backend's save functions: one run ("FetchProcess", a
// task queue stepping over frames) gathers the save metadata of every identity of the user
// (QRUser::UpdateAllMetaData), takes the most advanced save, and when it is ahead of the
// local one downloads it while the player is asked, then deserialises it.
//
// The identity of the save found becomes the active one only once the application reports
// the save applied (OnSavedApplied with true); a declined choice, a damaged download or a
// refused apply keep the identity and the upload adapter's view of the server as they were.
// Main thread only; the adapter must outlive its runs.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TaskQueue.h"
#include "framework/online/AuthInfo.h"
#include "framework/online/IdentityBundle.h"
#include "framework/save/CloudSaveFetchAdapter.h"
#include "framework/save/SaveStorage.h"

namespace Framework::User {

class CloudSaveFetchOnline : public Save::CloudSaveFetchAdapter {
public:
    static constexpr const char* Id = "CloudSaveFetchOnline";

    CloudSaveFetchOnline() = default;
    // Stops its run and a download still under way (a declined save may still be coming).
    ~CloudSaveFetchOnline() override;
    CloudSaveFetchOnline(const CloudSaveFetchOnline&) = delete;
    CloudSaveFetchOnline& operator=(const CloudSaveFetchOnline&) = delete;

    std::string LogId() const override { return Id; }
    bool IsAvailable() override;
    float Progress() const override { return taskQueue ? taskQueue->Progress() : 0.0f; }
    bool Started() const override { return taskQueue != nullptr; }
    bool IsFinnished() const override { return taskQueue && taskQueue->IsFinished(); }
    Engine::Routine Start() override;
    void Stop() override;
    void OnUserChoice(bool chooseToApply) override { userChoosedToApply = chooseToApply; }
    const std::optional<std::vector<Any>>& GetFetchedSaveData() const override { return mostAdvancedSave; }
    void OnSavedApplied(bool applied) override;

    const Save::SaveMetadata& MostAdvancedMetadata() const { return mostAdvancedMetadata; }

private:
    void CancelTaskQueue(const std::string& reason, std::int64_t errorCode);
    Engine::Routine FetchCurrentProfileProgress();
    Engine::Routine FetchSocialNetworkProgresses();
    void CheckSaveProgresses();
    Engine::Routine FetchSave();
    Engine::Routine AskUserValidation();
    Engine::Routine DeserializeSave();

    std::optional<std::vector<Any>> mostAdvancedSave;
    std::shared_ptr<TaskQueue> taskQueue;
    std::unique_ptr<Save::SaveStorage::ContentResult> saveContentResult;
    Save::SaveMetadata mostAdvancedMetadata{-100, 0};
    std::optional<Online::IdentityBundle> mostAdvancedIdentityBundle;
    std::optional<Online::AuthInfo> mostAdvancedAuthInfo;
    bool userChoosedToApply = false;
    bool fetchingSave = false;
    Engine::RoutineHandle _download;
};

}  // namespace Framework::User
