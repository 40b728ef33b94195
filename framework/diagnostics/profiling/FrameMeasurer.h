#pragma once
// The frame-stage measurer: cuts every frame into overhead, physics (fixed-step callbacks,
// the engine's physics, the routines after each step), game logic (updates, animation, late
// callbacks), rendering and end of frame, timed between FrameMeasurerFirst (on the measurer's
// object, first in every phase) and FrameMeasurerLast (on the main camera's object, last in
// every phase). At each frame end it feeds the frame's rate into a 30-frame average, shows
// the figures in logText when one is set, raises FrameEnd with a copy of the record and
// clears the record.
//
// Nothing creates a measurer on its own: reading Instance or subscribing to FrameEnd (on the
// main thread) creates one named "FrameMeasurer" that survives scene changes, when none is
// alive. A second measurer placed while one is current stays inert. Without a main camera
// the last component goes on the measurer's object (and reports the missing camera).
// Measuring runs on the main thread; FrameEnd may be subscribed to from any thread.

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/diagnostics/profiling/AverageOf.h"
#include "framework/diagnostics/profiling/FrameDetails.h"
#include "framework/diagnostics/profiling/FrameEndEvent.h"
#include "framework/diagnostics/profiling/FrameMeasurerFirst.h"
#include "framework/diagnostics/profiling/FrameMeasurerLast.h"
#include "framework/diagnostics/profiling/FrameWatches.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Text.h"

namespace Framework::Diagnostics {

class FrameMeasurer : public Engine::Behaviour {
public:
    // The current measurer, created when none is alive.
    static FrameMeasurer* Instance();
    // The mean of the last 30 per-frame rates.
    float averageFPS() const { return averageOfFps.Average(); }

    // Subscribing creates the measurer when none is alive (on the main thread only; a
    // subscription from another thread waits for one made there). Unsubscribing never
    // creates one.
    static std::uint64_t SubscribeFrameEnd(FrameEndEvent::Handler handler);
    static void UnsubscribeFrameEnd(std::uint64_t key) { FrameEnd().Remove(key); }
    // The event itself; handlers outlive any measurer.
    static FrameEndEvent& FrameEnd() {
        static FrameEndEvent event;
        return event;
    }

    // Optional text that shows the figures every frame.
    Engine::Handle<Engine::UI::Text> logText;

    FrameMeasurerFirst* first() const { return _first.Get(); }
    FrameMeasurerLast* last() const { return _last.Get(); }
    // The record being filled.
    const FrameDetails& currentFrame() const { return _currentFrame; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void CheckInstanceInit();
    void CloseFrame(std::int64_t endOfFrameTicks);
    std::shared_ptr<FrameWatches> CreateWatches();

    Engine::Handle<FrameMeasurerFirst> _first;
    Engine::Handle<FrameMeasurerLast> _last;
    FrameDetails _currentFrame;
    AverageOf averageOfFps{30, true};
    std::shared_ptr<FrameWatches> _watches;
};

}  // namespace Framework::Diagnostics
