#pragma once
// QA recordings: between StartRecord and StopRecord, one frame record per frame after the
// frame's updates, handed to the onLateUpdate subscribers to fill; StopRecord condenses them
// into a report with its differences from the previous and the first report. While a
// recording runs, renderDuration is the time from the first camera's render to the last
// enabled camera's in the latest frame, in seconds at millisecond resolution (-1 before).
// Nothing creates the manager (Instantiate gives none); without a recording it does nothing.
// Main thread only.

#include <memory>
#include <vector>

#include "core/HandlerList.h"
#include "framework/diagnostics/profiling/FramePerf.h"
#include "framework/diagnostics/profiling/RecordPerf.h"
#include "platform/base/Stopwatch.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class Camera;
}

namespace Framework::Diagnostics {

class QaPerfReportManager : public Engine::Behaviour {
public:
    static QaPerfReportManager* Instantiate() { return nullptr; }

    // Starts over: an empty frame list and the start time; the reports stay.
    void StartRecord();
    // Ends the recording and reports the frames it holds (again the same ones when called
    // once more without a new start).
    std::shared_ptr<RecordPerf> StopRecord();

    Framework::HandlerList<FramePerf&> onLateUpdate;
    float renderDuration = -1;

    bool recordingPerf() const { return _recordingPerf; }
    const std::shared_ptr<RecordPerf>& lastRecord() const { return _lastRecord; }
    const std::shared_ptr<RecordPerf>& firstRecord() const { return _firstRecord; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnCamPreRender(Engine::Camera& camera);
    void OnCamPostRender(Engine::Camera& camera);

    bool _recordingPerf = false;
    std::vector<FramePerf> frameHistory;  // oldest first; the newest is on top
    std::shared_ptr<RecordPerf> _lastRecord;
    std::shared_ptr<RecordPerf> _firstRecord;
    float recordStartTime = 0;
    int cameraCount = 0;
    Base::Stopwatch stopwatch;
    int _beforeRenderKey = 0;
    int _afterRenderKey = 0;
};

}  // namespace Framework::Diagnostics
