#pragma once
// One started routine: the chain of its frames (outermost first; the innermost is the one
// that runs) and what it waits for.

#include <exception>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace Engine {
class Behaviour;
}

namespace Engine::Internal {

struct RoutineRecord {
    SlotId id;
    Behaviour* host = nullptr;  // alive as long as the record: its destroy stops the routine
    std::vector<Routine::FrameHandle> frames;

    WaitKind wait = WaitKind::None;
    int waitFrame = 0;          // frameCount when the wait began
    double waitStart = 0;       // game or real time when the wait began
    double waitSeconds = 0;
    PredicateThunk thunk = nullptr;
    const void* predicate = nullptr;
    SlotId awaited;             // the routine a WaitForRoutine waits for

    bool running = false;        // a frame of it is executing
    bool stopRequested = false;  // stopped while running: ends when control comes back
    bool stopping = false;       // its frames are being destroyed
    std::exception_ptr failure;  // what ended the outermost frame
};

}  // namespace Engine::Internal
