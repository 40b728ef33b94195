#pragma once
// Starting, stepping and stopping routines (the awaiters' side is in Routine.h / Waits.h).

#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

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
    // The frame pump's resumptions (see Runtime.h).
    static void ResumeFixedStepWaiters();
    static void ResumeFrameWaiters();
    static void ResumeRoutineWaiters();
    static void ResumeEndOfFrameWaiters();

private:
    // Resumes, in order, the routines of `list` that wait for `kind` (once each; those that
    // wait again wait for the next resumption); the phase hook hears `phase` after those of
    // hosts in the first place.
    static void ResumeAll(std::vector<SlotId>& list, WaitKind kind, int phase);
    static void Step(RoutineRecord* record);
    static void Discard(RoutineRecord* record);
};

}  // namespace Engine::Internal
