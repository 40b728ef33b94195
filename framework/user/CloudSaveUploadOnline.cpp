/*
 * Runs one upload attempt at a time as a coroutine whose handle, uploadRoutine, marks the uploader
 * as busy. ScheduleUpload starts UploadSave directly when the server's progress is known, or else
 * FetchAndUpload, which reads it first and then awaits UploadSave. serverMetadata is the shared
 * state that decides whether anything is sent: a read, an applied save or a successful upload sets
 * it. An attempt that gets past its waits finishes through EndAttempt, which frees the handle and
 * restarts the interval, while CancelUpload stops an attempt from outside.
 */
#include "framework/user/CloudSaveUploadOnline.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "framework/app/TrackingManager.h"
#include "framework/online/IdentityService.h"
#include "framework/online/OnlineCore.h"
#include "framework/save/CloudSaveService.h"
#include "framework/save/SaveStorage.h"
#include "framework/user/QRUser.h"
#include "framework/user/SocialInterface.h"
#include "framework/user/internal/ConnectionProfileId.h"
#include "platform/base/Clock.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Framework::User {

using Save::SaveMetadata;

namespace {

constexpr std::uint64_t LocalKindBit = 1ULL << 63;
constexpr std::uint64_t TicksMask = (1ULL << 62) - 1;

}  // namespace

// A routine still waiting would go on to use this object's members, so it is stopped first.
CloudSaveUploadOnline::~CloudSaveUploadOnline() { CancelUpload(); }

float CloudSaveUploadOnline::Now() { return Engine::Time::time(); }

bool CloudSaveUploadOnline::IsAvailable() { return Online::OnlineCore::Available() && Online::OnlineCore::LoggedIn(); }

std::string CloudSaveUploadOnline::DateText(const Base::DateTime& utc) {
    // Bit 63 makes the signed value negative: 1 tick is written as -9223372036854775807.
    // ParseDateText masks the flag off again and gets 1 back.
    const std::uint64_t bits = LocalKindBit | (static_cast<std::uint64_t>(utc.Ticks()) & TicksMask);
    return std::to_string(static_cast<std::int64_t>(bits));
}

Base::DateTime CloudSaveUploadOnline::ParseDateText(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that is empty, out of range or followed by other characters, such as "12x", counts as
    // 0, the same as a preference that was never set.
    if (error != std::errc() || end != text.data() + text.size()) value = 0;
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & TicksMask);
    return Base::DateTime(std::min(ticks, Base::DateTime::kMaxTicks), Base::DateTimeKind::Utc);
}

Base::DateTime CloudSaveUploadOnline::LastUploadDate() const {
    return ParseDateText(Engine::Preferences::GetString(LastUploadDateKey, "0"));
}

float CloudSaveUploadOnline::GetDelayBeforeNextUpload() const {
    // With the last attempt at 100, a minimum of 60 and the clock at 130 this gives 30; from 160
    // on it stays at 0.
    return std::max(lastUpload + static_cast<float>(minimumDelayBetweenUploads) - Now(), 0.0f);
}

void CloudSaveUploadOnline::ScheduleUpload() {
    if (!uploadRoutine.IsNone()) return;
    // NoSave (-1) and above mean the server's state is known, so only the unread -100 costs a
    // fetch.
    if (serverMetadata.Progress >= NoSave)
        uploadRoutine = SystemUpdater::StartCoroutine(UploadSave());
    else
        uploadRoutine = SystemUpdater::StartCoroutine(FetchAndUpload());
    // A routine that ended within its first step has already cleared its handle.
    if (!uploadRoutine.IsRunning()) uploadRoutine = {};
}

void CloudSaveUploadOnline::CancelUpload() {
    if (uploadRoutine.IsNone()) return;
    // The destructor comes through here too, so the updater is checked before it is asked to stop
    // the routine.
    if (uploadRoutine.IsRunning() && SystemUpdater::Updater() != nullptr) SystemUpdater::StopCoroutine(uploadRoutine);
    uploadRoutine = {};
    // A stopped routine does not reach its own resets. A fetchingProgress left true could keep a
    // later UploadSave polling without end.
    isUploadInProgress = false;
    fetchingProgress = false;
}

void CloudSaveUploadOnline::ForceUpload() {
    // Moves the last attempt far into the past so that the interval has run out. The cancel has to
    // precede the schedule, which returns at once while a handle is held. Availability and the
    // progress comparison still apply.
    lastUpload = -60000.0f;
    CancelUpload();
    ScheduleUpload();
}

void CloudSaveUploadOnline::OnAppliedSave(const std::optional<SaveMetadata>& saveMeta) {
    // Without metadata the known server progress stays as it is, but the upload date is still
    // renewed.
    if (saveMeta) serverMetadata = *saveMeta;
    UpdateLastUploadDate(saveMeta);
}

// Called by the routine itself just before it ends. Skipped and failed attempts restart the
// interval as well, so repeated scheduling cannot hammer the backend.
void CloudSaveUploadOnline::EndAttempt() {
    uploadRoutine = {};
    lastUpload = Now();
    isUploadInProgress = false;
}

Engine::Routine CloudSaveUploadOnline::FetchAndUpload() {
    co_await FetchServerSaveProgress();
    // A failed first read leaves Progress at -100, and comparing against that would let any local
    // save through.
    if (serverMetadata.Progress < NoSave) {
        Log::TraceCategory(LogId(), "Save was not uploaded: the online save progress could not be read.");
        EndAttempt();
        co_return;
    }
    co_await UploadSave();
}

Engine::Routine CloudSaveUploadOnline::FetchServerSaveProgress() {
    fetchingProgress = true;
    Engine::WaitForSeconds poll(0.1f);
    while (!IsAvailable()) co_await poll;
    Save::SaveStorage* storage = Save::SaveStorage::Instance();
    Save::SaveStorage::MetadataResult result;
    if (storage != nullptr) {
        Engine::Routine read = storage->FetchMetadata(&result);
        co_await read;
    }
    if (result.Successful() && result.HasData()) {
        serverMetadata = result.Data->Data;
        Log::TraceCategory(LogId(), "Online save progress retrieved: {0}", serverMetadata.Progress);
    } else if (result.Successful() || result.Code == 404) {
        // The server holds no save.
        serverMetadata.Progress = NoSave;
    } else if (Save::CloudSaveService::HasUploadedSaveForProfile(Internal::ConnectionProfileId())) {
        // Progress is left untouched, so an unread value stays unread and the next scheduled
        // attempt fetches again.
        Log::ErrorCategory(LogId(), "FetchServerSaveProgress SaveStorage FetchMetadata Failure - code: {0}", result.Code);
    }
    fetchingProgress = false;
}

Engine::Routine CloudSaveUploadOnline::UploadSave() {
    Log::TraceCategory(LogId(), "Upload scheduled.");
    const float delay = GetDelayBeforeNextUpload();
    if (delay > 0) {
        Engine::WaitForSeconds wait(delay);
        co_await wait;
    }
    Engine::WaitForSeconds poll(0.1f);
    while (!IsAvailable()) co_await poll;
    while (fetchingProgress) co_await poll;

    // Set only after the waits: until here the upload is scheduled but not in progress. The local
    // metadata is also read this late, so it reflects the save as it is after the delay.
    isUploadInProgress = true;
    Log::TraceCategory(LogId(), "Reading local save progress...");
    const SaveMetadata local = Save::CloudSaveService::GetLocalSaveMetadata();
    Log::TraceCategory(LogId(), "SaveProgress: (server={0} local={1})", serverMetadata.Progress, local.Progress);
    if (local.Progress == 0) {
        Log::TraceCategory(LogId(), "Save was not uploaded. Reason: Progress == 0");
        EndAttempt();
        co_return;
    }
    // Equal progress is skipped too: server 12 and local 12 send nothing, while NoSave (-1) lets a
    // local progress of 1 through.
    if (serverMetadata.Progress >= local.Progress) {
        Log::TraceCategory(LogId(), "Save was not uploaded because online save is more advanced.");
        EndAttempt();
        co_return;
    }

    Files files;
    Log::TraceCategory(LogId(), "Reading local save data...");
    if (saveDataReader) {
        Engine::Routine reading = saveDataReader(files);
        co_await reading;
    }
    Save::SavePack pack;
    pack.Metadata = local;
    pack.Content = Save::SaveContent{std::move(files)};
    Log::TraceCategory(LogId(), "Uploading save data (progress={0})...", local.Progress);
    Save::SaveStorage::Result<Save::SavePack> result;
    if (Save::SaveStorage* storage = Save::SaveStorage::Instance()) {
        Engine::Routine push = storage->PushSave(std::move(pack), &result);
        co_await push;
    }
    if (result.Successful()) {
        Save::CloudSaveService::RememberUploadForProfile(Internal::ConnectionProfileId());
        Log::TraceCategory(LogId(), "Uploading Successful");
        // Later attempts compare against what was just sent, so an unchanged save is not uploaded
        // twice.
        serverMetadata = local;
        UpdateLastUploadDate(local);
    } else {
        Log::TraceCategory(LogId(), "Upload failure - Error: {0}", result.Code);
        const std::string answer(result.ResponseData.begin(), result.ResponseData.end());
        TrackingManager::LogBug(LogId() + ": Upload process canceled: SaveStorage PushSave Failure",
                                {"errorCode", std::to_string(result.Code)}, {"ResponseData", answer});
    }
    EndAttempt();
}

void CloudSaveUploadOnline::UpdateLastUploadDate(const std::optional<SaveMetadata>& metadata) {
    Online::IdentityService* identities = Online::IdentityService::Instance();
    QRUser* user = QRUser::Instance();
    if (metadata && identities != nullptr && identities->HasActiveIdentity() && user != nullptr) {
        const auto progress = static_cast<float>(metadata->Progress);
        for (const auto& s : user->SocialInterfaces) {
            IdentityFetchResult* entry = s->GetFetchResult();
            // Raises the login's entry for the active identity but never lowers it: for a progress
            // of 8, an entry at 5 becomes 8 and one at 9 stays.
            if (entry != nullptr && entry->identity == identities->ActiveIdentity() && entry->progress < progress)
                entry->progress = progress;
        }
    }
    Engine::Preferences::SetString(LastUploadDateKey, DateText(Base::Clock::UtcNow()));
}

}  // namespace Framework::User
