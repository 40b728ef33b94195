#pragma once
// The frame-stage measurer's event: once per closed frame, FrameEnd is raised with a copy of
// that frame's record. For now the class carries only the event; the measuring components
// come with the engine's full frame phases.

#include <cstdint>
#include <utility>

#include "framework/diagnostics/profiling/FrameEndEvent.h"

namespace Framework::Diagnostics {

class FrameMeasurer {
public:
    // Any thread may subscribe and unsubscribe; unsubscribing never creates anything.
    static std::uint64_t SubscribeFrameEnd(FrameEndEvent::Handler handler) { return FrameEnd().Add(std::move(handler)); }
    static void UnsubscribeFrameEnd(std::uint64_t key) { FrameEnd().Remove(key); }
    // The event itself (the measurer raises it at each frame end).
    static FrameEndEvent& FrameEnd() {
        static FrameEndEvent event;
        return event;
    }
};

}  // namespace Framework::Diagnostics
