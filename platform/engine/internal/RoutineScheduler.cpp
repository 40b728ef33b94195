#include "platform/engine/internal/RoutineScheduler.h"
#include "platform/engine/UnhandledExceptions.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/internal/GrowRoom.h"
#include "platform/engine/internal/RoutineFrames.h"
#include "platform/engine/internal/State.h"

namespace Engine {

// ---- The awaiter side -------------------------------------------------------------------

void* Routine::promise_type::operator new(std::size_t size) { return Internal::AllocateRoutineFrame(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    Internal::FreeRoutineFrame(frame, size);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(FrameHandle frame) noexcept {
    Internal::RoutineRecord* record = frame.promise().record();
    std::exception_ptr failure = frame.promise().TakeException();
    // The frame is suspended here, so it may be destroyed before control moves on.
    frame.destroy();
    if (record == nullptr) return std::noop_coroutine();
    record->frames.pop_back();
    if (record->frames.empty()) {
        record->failure = std::move(failure);
        return std::noop_coroutine();
    }
    // The caller goes on at once, in the same pump step; a failure is thrown at its co_await.
    Routine::FrameHandle caller = record->frames.back();
    caller.promise().SetResumeException(std::move(failure));
    return caller;
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(FrameHandle callerFrame) {
    caller = &callerFrame.promise();
    Internal::RoutineRecord* record = caller->record();
    child.promise().SetRecord(record);
    try {
        record->frames.push_back(child);
    } catch (...) {
        child.destroy();
        throw;
    }
    return child;
}

bool RoutineHandle::IsRunning() const { return Internal::State().routines.Get(_id) != nullptr; }

namespace Internal {

void BeginWait(Routine::promise_type& frame, WaitKind kind, double seconds, PredicateThunk thunk,
               const void* predicate) {
    RuntimeState& state = State();
    RoutineRecord* record = frame.record();
    record->wait = kind;
    record->waitFrame = state.clocks.frameCount;
    record->waitSeconds = seconds;
    record->thunk = thunk;
    record->predicate = predicate;
    record->waitStart = kind == WaitKind::SecondsRealtime ? Time::realtimeSinceStartupAsDouble() : state.clocks.time;
    switch (kind) {
        case WaitKind::EndOfFrame: state.endOfFrameWaiters.push_back(record->id); break;
        case WaitKind::FixedStep: state.fixedStepWaiters.push_back(record->id); break;
        case WaitKind::Routine:
            record->awaited = static_cast<const RoutineHandle*>(predicate)->Id();
            record->predicate = nullptr;
            state.routineWaiters.push_back(record->id);
            break;
        default: state.frameWaiters.push_back(record->id); break;
    }
}

// ---- The scheduler ----------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
    if (!routine.IsValid()) return RoutineHandle();
    RuntimeState& state = State();
    // A record of an ended routine is taken again when there is one (its frame list keeps
    // its room), so a start in a warm program allocates nothing. The spare list has room for
    // every record made, from the moment it is made, so an end (in any frame) allocates
    // nothing either.
    std::unique_ptr<RoutineRecord> owned;
    if (!state.spareRoutineRecords.empty()) {
        owned = std::move(state.spareRoutineRecords.back());
        state.spareRoutineRecords.pop_back();
    } else {
        // None spare: the records made are the running ones and this one.
        GrowRoom(state.spareRoutineRecords, state.routines.Count() + 1);
        owned = std::make_unique<RoutineRecord>();
    }
    RoutineRecord* record = owned.get();
    record->frames.reserve(4);  // before the frame is handed over
    Routine::FrameHandle frame = routine.Release();
    frame.promise().SetRecord(record);
    record->frames.push_back(frame);
    record->host = host;
    record->id = state.routines.Add(std::move(owned));
    ++host->_routineCount;
    RoutineHandle handle(record->id);
    Step(record);
    return handle;
}

void RoutineScheduler::Step(RoutineRecord* record) {
    RuntimeState& state = State();
    record->wait = WaitKind::None;
    record->running = true;
    ++state.runningRoutines;
    record->frames.back().resume();
    --state.runningRoutines;
    record->running = false;

    if (record->frames.empty()) {
        std::exception_ptr failure = std::move(record->failure);
        Behaviour* host = record->host;
        Discard(record);
        if (failure) UnhandledExceptions::Report(failure, host);
    } else if (record->stopRequested) {
        Discard(record);
    }
}

void RoutineScheduler::Discard(RoutineRecord* record) {
    RuntimeState& state = State();
    record->stopping = true;
    // Innermost first: a caller's frame still refers to the child it awaits.
    while (!record->frames.empty()) {
        Routine::FrameHandle frame = record->frames.back();
        record->frames.pop_back();
        frame.destroy();
    }
    --record->host->_routineCount;
    std::unique_ptr<RoutineRecord> owned = state.routines.Remove(record->id);
    if (owned == nullptr) return;
    // Kept for the next start, as a new record with its frame list's room.
    std::vector<Routine::FrameHandle> frames = std::move(owned->frames);
    frames.clear();
    *owned = RoutineRecord{};
    owned->frames = std::move(frames);
    state.spareRoutineRecords.push_back(std::move(owned));
}

void RoutineScheduler::Stop(SlotId id) {
    RoutineRecord* record = State().routines.Get(id);
    if (record == nullptr || record->stopping) return;
    if (record->running)
        record->stopRequested = true;
    else
        Discard(record);
}

void RoutineScheduler::StopAllOf(const Behaviour* host) {
    if (host->_routineCount == 0) return;
    for (SlotId id : State().routines.Ids()) {
        RoutineRecord* record = State().routines.Get(id);
        if (record != nullptr && record->host == host) Stop(id);
    }
}

void RoutineScheduler::StopAll() {
    for (SlotId id : State().routines.Ids()) Stop(id);
}

void RoutineScheduler::ResumeFrameWaiters() {
    RuntimeState& state = State();
    // The lists trade buffers with the state's spare ones, so a frame allocates nothing once
    // warm.
    std::vector<SlotId>& waiting = state.resumingWaiters;
    std::vector<SlotId>& kept = state.keptWaiters;
    waiting.clear();
    kept.clear();
    waiting.swap(state.frameWaiters);
    for (SlotId id : waiting) {
        RoutineRecord* record = state.routines.Get(id);
        if (record == nullptr || record->running) continue;
        if (record->host->IsDestroyScheduled()) {  // stopped with its host at the frame's end
            kept.push_back(id);
            continue;
        }
        bool due = false;
        if (record->waitFrame < state.clocks.frameCount) {
            switch (record->wait) {
                case WaitKind::NextFrame: due = true; break;
                case WaitKind::Seconds: due = state.clocks.time - record->waitStart >= record->waitSeconds; break;
                case WaitKind::SecondsRealtime:
                    due = Time::realtimeSinceStartupAsDouble() - record->waitStart >= record->waitSeconds;
                    break;
                case WaitKind::Predicate:
                    // The predicate lives in the routine's frame: while it runs, a stop of
                    // this routine is only noted.
                    record->running = true;
                    try {
                        due = record->thunk(record->predicate);
                    } catch (...) {
                        record->frames.back().promise().SetResumeException(std::current_exception());
                        due = true;
                    }
                    record->running = false;
                    if (record->stopRequested) {
                        Discard(record);
                        continue;
                    }
                    break;
                default: continue;  // not waiting here any more
            }
        }
        if (due)
            Step(record);
        else
            kept.push_back(id);
    }
    // Those still waiting keep their place ahead of the waits begun during this step.
    state.frameWaiters.insert(state.frameWaiters.begin(), kept.begin(), kept.end());
}

void RoutineScheduler::ResumeRoutineWaiters() {
    RuntimeState& state = State();
    std::vector<SlotId>& waiting = state.resumingWaiters;
    std::vector<SlotId>& kept = state.keptWaiters;
    waiting.clear();
    kept.clear();
    waiting.swap(state.routineWaiters);
    for (SlotId id : waiting) {
        RoutineRecord* record = state.routines.Get(id);
        if (record == nullptr || record->running || record->wait != WaitKind::Routine) continue;
        const bool due = !record->host->IsDestroyScheduled() && record->waitFrame < state.clocks.frameCount &&
                         state.routines.Get(record->awaited) == nullptr;
        if (due)
            Step(record);
        else
            kept.push_back(id);
    }
    state.routineWaiters.insert(state.routineWaiters.begin(), kept.begin(), kept.end());
}

void RoutineScheduler::ResumeAll(std::vector<SlotId>& list, WaitKind kind, int phase) {
    RuntimeState& state = State();
    std::vector<SlotId>& waiting = state.resumingWaiters;
    waiting.clear();
    waiting.swap(list);
    bool phaseHeard = false;
    auto hear = [&] {
        if (phaseHeard) return;
        phaseHeard = true;
        if (auto hook = state.phaseHook) hook(static_cast<FramePhase>(phase));
    };
    for (SlotId id : waiting) {
        RoutineRecord* record = state.routines.Get(id);
        if (record == nullptr || record->running || record->wait != kind) continue;
        if (record->host->_executionOrder != Behaviour::FirstPlace) hear();
        if (record->host->IsDestroyScheduled())
            list.push_back(id);  // stopped with its host at the frame's end
        else
            Step(record);
    }
    hear();
    // Waits begun during the resumption went to the emptied list; the buffer is kept warm.
    waiting.clear();
}

void RoutineScheduler::ResumeFixedStepWaiters() {
    ResumeAll(State().fixedStepWaiters, WaitKind::FixedStep, static_cast<int>(FramePhase::AfterFixedStep));
}

void RoutineScheduler::ResumeEndOfFrameWaiters() {
    ResumeAll(State().endOfFrameWaiters, WaitKind::EndOfFrame, static_cast<int>(FramePhase::EndOfFrame));
}

}  // namespace Internal
}  // namespace Engine
