#pragma once
// Resumable routines: the one coroutine type of the runtime.
//
//     Engine::Routine Blink(Light* light) {
//         Engine::WaitForSeconds pause(0.5f);
//         while (true) {
//             light->Toggle();
//             co_await pause;              // scaled game time; the wait object is reusable
//         }
//     }
//     RoutineHandle h = behaviour->StartCoroutine(Blink(light));
//
// A routine does nothing until it is started on a Behaviour (its first step then runs
// inside StartCoroutine) or awaited by another routine (`co_await Child();` runs the child
// at once as a nested part of the caller; the caller goes on right after the child's last
// step, in the same pump step). Waits are in Waits.h.
//
// An exception that leaves a nested routine is thrown again at the caller's co_await, so a
// caller may catch it; one that leaves the outermost routine ends that routine and is logged
// through the engine's log handler. Other routines go on.
//
// As with any coroutine, what a routine refers to (a lambda's captures, arguments taken by
// reference) must outlive it; arguments taken by value are kept in the routine's frame.
//
// g++ 12 destroys twice every temporary with a non-trivial destructor that stands in a
// co_await expression. The awaitables here are built so that their temporary forms are safe
// (`co_await Child()`, `co_await NextFrame{}`, `co_await WaitUntil([&] { ... })`), but do
// not pass such temporaries yourself: no `co_await Child(std::string("x"))`; name the value
// first.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/engine/Handle.h"

namespace Engine {

namespace Internal {
struct RoutineRecord;
}

// Names a started routine; all-zero is none. Stale once the routine has ended or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(SlotId id) : _id(id) {}
    SlotId Id() const { return _id; }
    bool IsNone() const { return _id.IsNone(); }
    // The routine has not yet ended or been stopped.
    bool IsRunning() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    SlotId _id;
};

class Routine {
public:
    class promise_type;
    using FrameHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(FrameHandle frame) noexcept;
        void await_resume() const noexcept {}
    };

    class promise_type {
    public:
        // Frames are kept for reuse (internal/RoutineFrames.h).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() noexcept { return Routine(FrameHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { _exception = std::current_exception(); }

        // Runtime side: the started routine this frame belongs to.
        Internal::RoutineRecord* record() const { return _record; }
        void SetRecord(Internal::RoutineRecord* record) { _record = record; }
        // What ended this frame, if it ended by an exception.
        std::exception_ptr TakeException() { return std::exchange(_exception, nullptr); }
        // An error to throw into the frame when it resumes (a failed child or wait).
        void SetResumeException(std::exception_ptr e) { _resumeException = std::move(e); }
        void RethrowResumeException() {
            if (_resumeException) std::rethrow_exception(std::exchange(_resumeException, nullptr));
        }

    private:
        Internal::RoutineRecord* _record = nullptr;
        std::exception_ptr _exception;
        std::exception_ptr _resumeException;
    };

    // Awaiting a routine runs it as a nested part of the awaiting one.
    struct ChildAwaiter {
        FrameHandle child;
        promise_type* caller = nullptr;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(FrameHandle callerFrame);
        void await_resume() const {
            if (caller != nullptr) caller->RethrowResumeException();
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is dropped with its frame.
    ~Routine() { Reset(); }

    // False for a default-constructed or already started routine.
    bool IsValid() const { return static_cast<bool>(_frame); }

    // Hands the frame over (to the runtime, or to an awaiting routine); the Routine is empty
    // afterwards, which keeps a co_await temporary's destruction a no-op.
    FrameHandle Release() { return std::exchange(_frame, {}); }
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{Release()}; }
    ChildAwaiter operator co_await() & noexcept { return ChildAwaiter{Release()}; }

private:
    explicit Routine(FrameHandle frame) : _frame(frame) {}
    void Reset() {
        if (_frame) std::exchange(_frame, {}).destroy();
    }
    FrameHandle _frame;
};

}  // namespace Engine
