/*
 * Runs the cloud save fetch as a queue of steps that share their results through members. The
 * metadata step picks the most advanced identity, the check compares it with the local save, the
 * player is asked, and the save is deserialised. The download runs beside the queue as its own
 * routine, so it can progress while the player decides; fetchingSave joins the two again. Any step
 * ends the run through CancelTaskQueue. OnSavedApplied comes last, from outside the queue.
 */
#include "framework/user/CloudSaveFetchOnline.h"

#include "core/CoroutineTask.h"
#include "core/Log.h"
#include "core/SimpleTask.h"
#include "core/SystemUpdater.h"
#include "framework/app/TrackingManager.h"
#include "framework/online/IdentityService.h"
#include "framework/online/OnlineCore.h"
#include "framework/save/CloudSaveService.h"
#include "framework/user/QRUser.h"
#include "platform/engine/Waits.h"

namespace Framework::User {

namespace {

// Clears the flag however the routine that holds it ends, also when it is stopped.
struct ClearOnExit {
    // A reference to the member, so the object owning the flag must outlive the routine. Without
    // this reset a stopped download would leave DeserializeSave polling forever.
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

}  // namespace

CloudSaveFetchOnline::~CloudSaveFetchOnline() {
    Stop();
    // The download isn't part of the queue, so Stop() doesn't reach it, and it would go on using
    // this object's members. The updater may already be gone at shutdown.
    if (_download.IsRunning() && SystemUpdater::Updater() != nullptr) SystemUpdater::StopCoroutine(_download);
}

// The login is asked about only when the online core is available.
bool CloudSaveFetchOnline::IsAvailable() { return Online::OnlineCore::Available() && Online::OnlineCore::LoggedIn(); }

Engine::Routine CloudSaveFetchOnline::Start() {
    taskQueue = std::make_shared<TaskQueue>("FetchProcess", TaskQueueType::Async);
    // The order matters: the check needs the metadata gathered by the earlier steps, and
    // deserialising needs both the player's answer and the download started by the check.
    taskQueue->Enqueue(std::make_shared<CoroutineTask>("FetchMetaData", CoroutineTask::Process([this] { return FetchCurrentProfileProgress(); })));
    taskQueue->Enqueue(std::make_shared<CoroutineTask>("FetchNetworkIdentities", CoroutineTask::Process([this] { return FetchSocialNetworkProgresses(); })));
    taskQueue->Enqueue(std::make_shared<SimpleTask>("FetchMetaData", Action([this] { CheckSaveProgresses(); })));
    taskQueue->Enqueue(std::make_shared<CoroutineTask>("AskUserValidation", CoroutineTask::Process([this] { return AskUserValidation(); })));
    taskQueue->Enqueue(std::make_shared<CoroutineTask>("DeserializeSave", CoroutineTask::Process([this] { return DeserializeSave(); })));
    const std::shared_ptr<TaskQueue> queue = taskQueue;
    queue->Start();
    Engine::WaitForSeconds poll(0.1f);
    while (taskQueue && !taskQueue->IsFinished()) co_await poll;
}

void CloudSaveFetchOnline::Stop() {
    if (taskQueue && !taskQueue->IsFinished()) taskQueue->Cancel();
}

void CloudSaveFetchOnline::CancelTaskQueue(const std::string& reason, std::int64_t errorCode) {
    const std::string text = LogId() + ": Fetching process canceled: " + reason;
    // An errorCode of -1 marks an ordinary end, such as a declined save, and is only traced; any
    // other code is sent to tracking as a bug.
    if (errorCode != -1)
        TrackingManager::LogBug(text, {"errorCode", std::to_string(errorCode)});
    else if (!reason.empty())
        Log::TraceCategory(LogId(), text);
    Stop();
}

Engine::Routine CloudSaveFetchOnline::FetchCurrentProfileProgress() { co_return; }

Engine::Routine CloudSaveFetchOnline::FetchSocialNetworkProgresses() {
    QRUser* user = QRUser::Instance();
    // Leaves the progress at its initial -100, so CheckSaveProgresses ends the run with no save
    // found.
    if (user == nullptr) co_return;
    co_await user->UpdateAllMetaData(true);
    for (const auto& [source, entry] : user->fetchedIdentities) {
        if (!entry.metaData) continue;
        // Strictly greater, so on a tie the first entry met stays: with 12, 30 and 30 the second
        // is taken and the third skipped.
        if (!(entry.progress > static_cast<float>(mostAdvancedMetadata.Progress))) continue;
        // These three are set together because they describe one identity: FetchSave downloads
        // with its auth info and OnSavedApplied activates its bundle.
        mostAdvancedMetadata = *entry.metaData;
        mostAdvancedAuthInfo = entry.authInfo;
        mostAdvancedIdentityBundle = entry.identity;
    }
}

void CloudSaveFetchOnline::CheckSaveProgresses() {
    // Negative means no entry was taken.
    if (mostAdvancedMetadata.Progress < 0) {
        // Found 35 against local 20 goes on to the download; 35 against 35 is cancelled, since an
        // equal save brings nothing new.
        CancelTaskQueue("No other save found", -1);
    } else if (Save::CloudSaveService::GetLocalSaveMetadata().Progress < mostAdvancedMetadata.Progress) {
        if (saveContentResult) {
            Log::TraceCategory(LogId(), "Save has already been downloaded.");
        } else {
            Log::TraceCategory(LogId(), "Start downloading the save while the player make a choice.");
            _download = SystemUpdater::StartCoroutine(FetchSave());
        }
    } else {
        CancelTaskQueue("Found save's progress is not more advance than the local progression", -1);
    }
    Log::TraceCategory(LogId(), "Asking user...");
}

Engine::Routine CloudSaveFetchOnline::FetchSave() {
    fetchingSave = true;
    ClearOnExit clear{fetchingSave};
    saveContentResult = std::make_unique<Save::SaveStorage::ContentResult>();
    // The storage fills the object through this pointer while saveContentResult owns it, so the
    // member must not be replaced before the read ends.
    Save::SaveStorage::ContentResult* result = saveContentResult.get();
    if (Save::SaveStorage* storage = Save::SaveStorage::Instance()) {
        Engine::Routine read = storage->FetchSave(result, mostAdvancedAuthInfo);
        co_await read;
    }
    if (!result->Successful()) {
        CancelTaskQueue("SaveStorage FetchSave Failure", result->Code);
        // Dropped so that a later check downloads again instead of taking the failed result for a
        // finished download.
        saveContentResult.reset();
    } else if (!result->HasData()) {
        CancelTaskQueue("SaveStorage FetchSave HasNoData", -1);
    }
}

Engine::Routine CloudSaveFetchOnline::AskUserValidation() {
    // Cleared first so that an answer from an earlier run doesn't count. OnUserChoice must be
    // called before the choice routine ends; with no routine set, the save counts as declined.
    userChoosedToApply = false;
    if (userChoiceRoutine) {
        Engine::Routine ask = userChoiceRoutine(mostAdvancedMetadata);
        co_await ask;
    }
    if (!userChoosedToApply) CancelTaskQueue("User choose to keep his save", -1);
}

Engine::Routine CloudSaveFetchOnline::DeserializeSave() {
    Engine::WaitForSeconds poll(0.1f);
    while (fetchingSave) co_await poll;
    if (saveContentResult && saveContentResult->HasData() && !saveContentResult->Data->Data.Files.empty()) {
        // A reference into saveContentResult, which has to stay in place until deserialising ends.
        const auto& files = saveContentResult->Data->Data.Files;
        Log::TraceCategory(LogId(), "Deserializing " + std::to_string(files.size()) + " files.");
        // Starts from an empty list, so nothing from an earlier run mixes in. GetFetchedSaveData
        // shows this list while it is still being filled.
        mostAdvancedSave = std::vector<Any>();
        co_await Save::CloudSaveService::DeserializeSaveData(files, *mostAdvancedSave);
        Log::TraceCategory(LogId(), "Deserialization done.");
    } else {
        Log::ErrorCategory(LogId(), "Error, something went wrong during the fetch save process.");
    }
}

void CloudSaveFetchOnline::OnSavedApplied(bool applied) {
    if (!applied) {
        Log::TraceCategory(LogId(), "The found save was not applied; the active identity stays.");
        return;
    }
    Online::IdentityService* identities = Online::IdentityService::Instance();
    // An entry may have come without an identity bundle; the upload adapter is told of the applied
    // save all the same.
    if (mostAdvancedIdentityBundle && identities != nullptr) identities->SetActiveIdentity(*mostAdvancedIdentityBundle);
    if (Save::CloudSaveService::uploadAdapter) Save::CloudSaveService::uploadAdapter->OnAppliedSave(mostAdvancedMetadata);
}

}  // namespace Framework::User
