#include "apps/debug/FramesCommand.h"

#include <string>

#include "framework/diagnostics/profiling/FrameMeasurer.h"
#include "framework/diagnostics/profiling/KezProfiler.h"
#include "platform/base/Format.h"
#include "platform/base/Stopwatch.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace DebugApp {

namespace {

using Framework::Diagnostics::AverageOf;
using Framework::Diagnostics::FrameDetails;
using Framework::Diagnostics::FrameMeasurer;
using Framework::Diagnostics::KezProfiler;

// Busy (not sleeping) for its set time in every update.
class BusyBehaviour : public Engine::Behaviour {
public:
    explicit BusyBehaviour(std::int64_t ticks) : _ticks(ticks) {}

protected:
    void Update() override {
        const Base::Stopwatch watch = Base::Stopwatch::StartNew();
        while (watch.ElapsedTicks() < _ticks) {
        }
    }

private:
    std::int64_t _ticks;
};

std::string Milliseconds(const AverageOf& average) {
    return FrameDetails::TicksToMSFormat(static_cast<std::int64_t>(average.Average())) + " ms";
}

}  // namespace

void RunFrames(const FramesOptions& options, std::ostream& out) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    Engine::GameObject::Create("Work")->AddComponent<BusyBehaviour>(std::int64_t{options.workMicroseconds} * 10);
    Engine::Runtime::SetFixedStepsPerFrame(options.fixedSteps);

    FrameDetails last;
    const std::uint64_t key = FrameMeasurer::SubscribeFrameEnd([&last](FrameDetails record) { last = record; });
    const std::unique_ptr<KezProfiler::ProfilerSession> session = KezProfiler::Start(false);
    for (std::int32_t i = 0; i < options.frames; ++i) Engine::Runtime::RunFrame();
    session->Stop();
    FrameMeasurer::UnsubscribeFrameEnd(key);
    Engine::Runtime::SetFixedStepsPerFrame(-1);

    out << "Last frame:\n" << last.ToString();
    out << "Averages over " << options.frames << " frames:\n";
    const std::pair<const char*, const AverageOf*> stages[] = {
        {" > Overhead: ", &session->overheadDurationAvg},
        {" > Physics: ", &session->physicsDurationAvg},
        {"   > FixedUpdate: ", &session->fixedUpdateDurationAvg},
        {"   > InternalPhysics: ", &session->internalPhysicsDurationAvg},
        {"   > WaitForFixedUpdate: ", &session->waitForFixedUpdateDurationAvg},
        {" > GameLogic: ", &session->gameLogicDurationAvg},
        {"   > Update: ", &session->updateDurationAvg},
        {"   > InternalAnimation: ", &session->internalAnimationDurationAvg},
        {"   > LateUpdate: ", &session->lateUpdateDurationAvg},
        {" > Rendering: ", &session->renderingDurationAvg},
        {" > EndOfFrame: ", &session->endOfFrameDurationAvg},
        {"duration: ", &session->totalFrameDurationAvg},
    };
    out << "Physics update count: " << Base::Format("{0:F1}", {session->physicsPassesCountAvg.Average()}) << "\n";
    for (const auto& [label, average] : stages) out << label << Milliseconds(*average) << "\n";
    out << "averageFPS: " << Base::Format("{0:F1}", {session->averageFPS()}) << "\n";
}

}  // namespace DebugApp
