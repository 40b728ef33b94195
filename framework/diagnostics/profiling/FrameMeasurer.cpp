/*
 * Sets up the timing of frames and closes each one. Awake builds one set of watches whose
 * callbacks write into _currentFrame, and shares it with the two components that start and stop
 * them. The end-of-frame watch reports to CloseFrame, which completes the record, passes it on and
 * clears it. The current measurer is kept in one static handle, which Awake fills.
 */
#include "framework/diagnostics/profiling/FrameMeasurer.h"

#include "platform/base/Format.h"
#include "platform/base/Thread.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace Framework::Diagnostics {

namespace {
// The current measurer; a destroyed one reads as none.
Engine::Handle<FrameMeasurer>& _Instance() {
    // Built on the first call, so it does not depend on the order in which static objects are
    // initialised.
    static Engine::Handle<FrameMeasurer> instance;
    return instance;
}
}  // namespace

FrameMeasurer* FrameMeasurer::Instance() {
    CheckInstanceInit();
    return _Instance().Get();
}

std::uint64_t FrameMeasurer::SubscribeFrameEnd(FrameEndEvent::Handler handler) {
    // Engine objects belong to the main thread; another thread only adds its handler.
    if (Base::MainThread::IsCurrent()) CheckInstanceInit();
    return FrameEnd().Add(std::move(handler));
}

void FrameMeasurer::CheckInstanceInit() {
    if (_Instance().Get() != nullptr) return;
    Engine::GameObject* host = Engine::GameObject::Create("FrameMeasurer");
    // The handle is not set here; the new component's own Awake sets it.
    host->AddComponent<FrameMeasurer>();
    Engine::Object::DontDestroyOnLoad(host);
}

void FrameMeasurer::Awake() {
    // Returning before any watches or components are made leaves _last empty, so OnDestroy of an
    // inert measurer destroys nothing.
    if (_Instance().Get() != nullptr && _Instance().Get() != this) return;  // another one measures
    _Instance() = Engine::Handle<FrameMeasurer>(this);
    _watches = CreateWatches();
    FrameMeasurerFirst* firstComponent = gameObject()->AddComponent<FrameMeasurerFirst>();
    // The component exists before it has its watches, which is why its callbacks test for null.
    firstComponent->watches = _watches;
    _first = Engine::Handle<FrameMeasurerFirst>(firstComponent);
    Engine::Camera* camera = Engine::Camera::main();
    Engine::GameObject* lastHost = camera != nullptr ? camera->gameObject() : gameObject();
    FrameMeasurerLast* lastComponent = lastHost->AddComponent<FrameMeasurerLast>();
    lastComponent->watches = _watches;
    _last = Engine::Handle<FrameMeasurerLast>(lastComponent);
}

void FrameMeasurer::OnDestroy() {
    // The last component may live elsewhere; it measures nothing without its measurer.
    if (FrameMeasurerLast* lastComponent = _last.Get()) Engine::Object::Destroy(lastComponent);
}

std::shared_ptr<FrameWatches> FrameMeasurer::CreateWatches() {
    FrameDetails& f = _currentFrame;
    // The callbacks are matched to the fields of FrameWatches by position. All the fields have one
    // type, so a swapped pair would still compile and fill the wrong durations.
    return std::make_shared<FrameWatches>(FrameWatches{
        Framewatch([&f](std::int64_t t) { f.overheadDuration = t; }),
        Framewatch([&f](std::int64_t t) {
            // A frame may hold no fixed step or several, so the physics figures add up: steps of
            // 20,000 and 30,000 ticks give 2 passes and 50,000 ticks.
            ++f.physicsPassesCount;
            f.physicsDuration += t;
        }),
        Framewatch([&f](std::int64_t t) { f.fixedUpdateDuration += t; }),
        Framewatch([&f](std::int64_t t) { f.internalPhysicsDuration += t; }),
        Framewatch([&f](std::int64_t t) { f.waitForFixedUpdateDuration += t; }),
        Framewatch([&f](std::int64_t t) { f.gameLogicDuration = t; }),
        Framewatch([&f](std::int64_t t) { f.updateDuration = t; }),
        Framewatch([&f](std::int64_t t) { f.internalAnimationDuration = t; }),
        Framewatch([&f](std::int64_t t) { f.lateUpdateDuration = t; }),
        Framewatch([&f](std::int64_t t) { f.renderingDuration = t; }),
        Framewatch([this](std::int64_t t) { CloseFrame(t); }),
    });
}

void FrameMeasurer::CloseFrame(std::int64_t endOfFrameTicks) {
    // Stored first, because the rate below is taken from a total that includes it.
    _currentFrame.endOfFrameDuration = endOfFrameTicks;
    averageOfFps.Feed(_currentFrame.frameFps());
    if (Engine::UI::Text* text = logText.Get())
        text->SetText(Base::Format("FPS avg: {0}\n", {averageOfFps.Average()}) + _currentFrame.ToString());
    if (FrameEnd().HasHandlers()) FrameEnd().Raise(_currentFrame);
    // Assigned in place, since the watch callbacks hold a reference to this member. The physics
    // sums and the pass count must start again from 0.
    _currentFrame = FrameDetails{};
}

}  // namespace Framework::Diagnostics
