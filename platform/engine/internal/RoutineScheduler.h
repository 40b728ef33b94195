#pragma once
// Starting, stepping and stopping routines (the awaiters' side is in Routine.h / Waits.h).

#include "platform/engine/Routine.h"

namespace Engine {
class Behaviour;
}

namespace Engine::Internal {

struct RoutineRecord;

class RoutineScheduler {
public:
    static RoutineHandle Start(Behaviour* host, Routine routine);
    static void Stop(SlotId id);
    // Stops every routine of the host; cheap when it has none.
    static void StopAllOf(const Behaviour* host);
    static void StopAll();
    // Frame pump steps 3 and 5.
    static void ResumeFrameWaiters();
    static void ResumeEndOfFrameWaiters();

private:
    static void Step(RoutineRecord* record);
    static void Discard(RoutineRecord* record);
};

}  // namespace Engine::Internal
