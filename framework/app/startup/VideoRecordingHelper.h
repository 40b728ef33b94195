#pragma once
// The cross-platform face of screen recording: nothing is recorded here; the requests are
// traced in "VideoRecordingHelper".

#include "core/Log.h"

namespace Framework {

class VideoRecordingHelper {
public:
    static constexpr const char* logId = "VideoRecordingHelper";

    static bool isRecording() { return false; }
    static bool IsPreviewAvailable() { return false; }
    static void StartRecording() { Log::TraceCategory(logId, "StartVideoRecording()"); }
    static void StopRecording() { Log::TraceCategory(logId, "StopRecording()"); }
    static void ShareVideo() { Log::TraceCategory(logId, "ShareVideo()"); }
};

}  // namespace Framework
