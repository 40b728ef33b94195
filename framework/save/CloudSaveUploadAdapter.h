#pragma once
// The base of the cloud save's uploaders: they upload the cloud-saved files, read by the
// save reader (set by the application), when the local save is ahead of the backend's, at
// most once per minimumDelayBetweenUploads seconds.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/save/SaveMetadata.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Routine.h"

namespace Framework::Save {

class CloudSaveUploadAdapter {
public:
    using Files = std::map<std::string, std::vector<std::uint8_t>>;
    // Fills the map with the files to upload, by file name.
    using ReadSaveDataDelegate = std::function<Engine::Routine(Files& outputData)>;
    static constexpr std::int32_t ONE_MINUTE = 60;

    virtual ~CloudSaveUploadAdapter() = default;

    std::int32_t minimumDelayBetweenUploads = 3 * ONE_MINUTE;
    ReadSaveDataDelegate saveDataReader;

    virtual std::string LogId() const = 0;
    virtual bool IsAvailable() = 0;
    virtual float LastUpload() const = 0;
    virtual Base::DateTime LastUploadDate() const = 0;
    virtual const SaveMetadata& OnlineProgress() const = 0;
    virtual bool UploadScheduled() const = 0;
    virtual bool UploadInProgress() const = 0;
    virtual void ForceUpload() = 0;
    virtual void ScheduleUpload() = 0;
    virtual float GetDelayBeforeNextUpload() const = 0;
    virtual void CancelUpload() = 0;
    virtual void OnAppliedSave(const std::optional<SaveMetadata>& saveMeta) = 0;

    bool CheckInit() const {
        if (saveDataReader) return true;
        Log::WarningCategory(LogId(), "saveDataReader not set, cannot retrieve local save => Fetching process: END");
        return false;
    }
};

}  // namespace Framework::Save
