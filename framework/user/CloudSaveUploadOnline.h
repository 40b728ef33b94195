#pragma once
// The cloud save's uploader over the backend's save functions (SaveStorage): a scheduled
// upload waits out the interval since the last attempt, the availability of the backend and
// a running read of the server's progress, then sends the cloud-saved files when the local
// progress is ahead of the server's.
//
// The server's progress is -100 until read; the first upload reads it first. Only an
// explicit "no save" (404, or an answer without metadata) makes it -1 (upload whatever the
// local progress above 0); any other failed read leaves it unread and this attempt uploads
// nothing, so a passing outage never lets a less advanced local save overwrite a better one
// on the server. Main thread only; routines run on the update-loop component.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/save/CloudSaveUploadAdapter.h"
#include "framework/save/SaveMetadata.h"
#include "platform/engine/Routine.h"

namespace Framework::User {

class CloudSaveUploadOnline : public Save::CloudSaveUploadAdapter {
public:
    static constexpr const char* Id = "CloudSaveUploadOnline";
    static constexpr const char* LastUploadDateKey = "CloudSaveUploadOnlinelastUploadDate";
    static constexpr std::int64_t NotRead = -100;
    static constexpr std::int64_t NoSave = -1;

    ~CloudSaveUploadOnline() override;

    std::string LogId() const override { return Id; }
    bool IsAvailable() override;
    float LastUpload() const override { return lastUpload; }
    Base::DateTime LastUploadDate() const override;
    const Save::SaveMetadata& OnlineProgress() const override { return serverMetadata; }
    bool UploadScheduled() const override { return !uploadRoutine.IsNone(); }
    bool UploadInProgress() const override { return isUploadInProgress; }
    void ForceUpload() override;
    void ScheduleUpload() override;
    float GetDelayBeforeNextUpload() const override;
    void CancelUpload() override;
    void OnAppliedSave(const std::optional<Save::SaveMetadata>& saveMeta) override;

    // The 64-bit date text of the preference: bit 63 (local time) and the UTC ticks.
    static std::string DateText(const Base::DateTime& utc);
    static Base::DateTime ParseDateText(const std::string& text);

private:
    Engine::Routine FetchAndUpload();
    Engine::Routine FetchServerSaveProgress();
    Engine::Routine UploadSave();
    void UpdateLastUploadDate(const std::optional<Save::SaveMetadata>& metadata);
    // The end of an attempt that went past its waits.
    void EndAttempt();
    static float Now();

    bool isUploadInProgress = false;
    float lastUpload = -60000.0f;
    Save::SaveMetadata serverMetadata{NotRead, 0};
    Engine::RoutineHandle uploadRoutine;
    bool fetchingProgress = false;
};

}  // namespace Framework::User
