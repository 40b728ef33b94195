/*
 * Collects one FramePerf per late update while a recording runs and turns the list into a
 * RecordPerf. The camera hooks registered in OnEnable time the rendering independently of that
 * list: the first camera of a frame starts the stopwatch and the last one reads it. StopRecord
 * links each report to the earlier ones through _lastRecord and _firstRecord, which outlive a new
 * StartRecord.
 */
#include "framework/diagnostics/profiling/QaPerfReportManager.h"

#include <ranges>

#include "framework/diagnostics/profiling/PerformanceHelper.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace Framework::Diagnostics {

void QaPerfReportManager::StartRecord() {
    _recordingPerf = true;
    recordStartTime = Engine::Time::time();
    frameHistory.clear();
}

std::shared_ptr<RecordPerf> QaPerfReportManager::StopRecord() {
    _recordingPerf = false;
    FramePerf average = FramePerf::GetAverage(frameHistory | std::views::reverse);  // newest first
    std::int32_t total = 0, active = 0;
    PerformanceHelper::GetGameObjectCount(total, active);
    const auto frameCount = static_cast<std::int32_t>(frameHistory.size());
    const float recordTime = Engine::Time::time() - recordStartTime;
    const auto tweens = static_cast<std::int32_t>(Tween::Tweens::PlayingTweens().size());
    auto record = std::make_shared<RecordPerf>(std::move(average), frameCount, recordTime, total, active, tweens);
    // Compared before _lastRecord is replaced below, or the report would be measured against
    // itself. The first report gets no differences at all, and the second gets the same ones
    // twice, as previous and first are then one report.
    if (_lastRecord) record->UpdateDeltaPerformance(_lastRecord->averageFramePerformance);
    if (_firstRecord)
        record->UpdateAbsoluteDeltaPerformance(_firstRecord->averageFramePerformance);
    else
        _firstRecord = record;
    _lastRecord = record;
    return record;
}

void QaPerfReportManager::OnEnable() {
    _beforeRenderKey = Engine::Camera::AddBeforeRender([this](Engine::Camera& camera) { OnCamPreRender(camera); });
    _afterRenderKey = Engine::Camera::AddAfterRender([this](Engine::Camera& camera) { OnCamPostRender(camera); });
}

void QaPerfReportManager::OnDisable() {
    Engine::Camera::RemoveBeforeRender(_beforeRenderKey);
    Engine::Camera::RemoveAfterRender(_afterRenderKey);
}

void QaPerfReportManager::LateUpdate() {
    if (!_recordingPerf) return;
    // The reference is good only during the Raise: a later emplace_back may move the frames in
    // memory.
    FramePerf& frame = frameHistory.emplace_back();
    onLateUpdate.Raise(frame);
}

void QaPerfReportManager::OnCamPreRender(Engine::Camera&) {
    if (!_recordingPerf) return;
    if (cameraCount == 0) {
        stopwatch.Reset();
        stopwatch.Start();
    }
}

void QaPerfReportManager::OnCamPostRender(Engine::Camera&) {
    if (!_recordingPerf) return;
    ++cameraCount;
    if (cameraCount == static_cast<int>(Engine::Camera::allCameras().size())) {
        renderDuration = static_cast<float>(stopwatch.ElapsedMilliseconds()) / 1000.0f;
        stopwatch.Stop();
        cameraCount = 0;
    }
}

}  // namespace Framework::Diagnostics
