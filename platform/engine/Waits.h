#pragma once
// What a routine can wait for. Each is used as `co_await NextFrame{};` and so on inside an
// Engine::Routine.
//
// Where the wait ends, in the frame pump (see Runtime::RunFrame):
// - NextFrame: the routine step of the next frame (after the Updates).
// - EndOfFrame: the end of the current frame; begun at the end of a frame (or between
//   frames), the end of the next frame.
// - WaitForSeconds (scaled game time): the routine step of the first later frame in which
//   Time::time has advanced by the seconds since the wait began; never while timeScale is 0.
//   The object only holds the duration, so one object serves many waits.
// - WaitForSecondsRealtime: the same in unscaled real time.
// - WaitForFixedUpdate: the end of the next fixed step, right after its physics (in the
//   frame's fixed steps; with none due, a later frame's).
// - WaitForRoutine(handle): the first routine step, after the next-frame waiters, of a
//   later frame in which the routine the handle names has ended (at once ended counts).
// - WaitUntil(predicate): at once when the predicate holds already; otherwise the routine
//   step of the first later frame in which it holds (tested once per frame). An exception of
//   the predicate is thrown into the routine at its co_await.

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/engine/Routine.h"

namespace Engine {

namespace Internal {
enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Predicate, FixedStep, Routine };
using PredicateThunk = bool (*)(const void* predicate);
// Registers the frame's routine with the pump; defined by the runtime.
void BeginWait(Routine::promise_type& frame, WaitKind kind, double seconds = 0,
               PredicateThunk thunk = nullptr, const void* predicate = nullptr);

// The awaiter side shared by every wait: trivially destructible (see Routine.h).
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    PredicateThunk thunk = nullptr;
    const void* predicate = nullptr;
    Routine::promise_type* frame = nullptr;

    bool await_ready() const { return kind == WaitKind::Predicate && thunk(predicate); }
    void await_suspend(Routine::FrameHandle handle) {
        frame = &handle.promise();
        BeginWait(*frame, kind, seconds, thunk, predicate);
    }
    void await_resume() const {
        if (frame != nullptr) frame->RethrowResumeException();
    }
};
}  // namespace Internal

struct NextFrame {
    Internal::WaitAwaiter operator co_await() const noexcept { return {Internal::WaitKind::NextFrame}; }
};

struct EndOfFrame {
    Internal::WaitAwaiter operator co_await() const noexcept { return {Internal::WaitKind::EndOfFrame}; }
};

namespace Internal {
// A wait of a number of seconds of one clock. The object only holds the duration.
template <WaitKind Clock>
class SecondsWait {
public:
    explicit SecondsWait(float seconds) : _seconds(seconds) {}
    float seconds() const { return _seconds; }
    WaitAwaiter operator co_await() const noexcept { return {Clock, static_cast<double>(_seconds)}; }

private:
    float _seconds;
};

// The fixed steps run since the runtime's reset.
std::int64_t FixedStepCount();
}  // namespace Internal

// Scaled game time (Time::time).
using WaitForSeconds = Internal::SecondsWait<Internal::WaitKind::Seconds>;
// Unscaled real time (Time::realtimeSinceStartup).
using WaitForSecondsRealtime = Internal::SecondsWait<Internal::WaitKind::SecondsRealtime>;

struct WaitForFixedUpdate {
    Internal::WaitAwaiter operator co_await() const noexcept { return {Internal::WaitKind::FixedStep}; }
};

// Waits for a routine started on a host (StartCoroutine) to end; `co_await
// WaitForRoutine(StartCoroutine(Child()))`. The handle is read when the wait begins.
class WaitForRoutine {
public:
    explicit WaitForRoutine(RoutineHandle routine) : _routine(routine) {}
    Internal::WaitAwaiter operator co_await() const noexcept {
        return {Internal::WaitKind::Routine, 0, nullptr, &_routine};
    }

private:
    RoutineHandle _routine;
};

// Predicate: callable as `bool()` (const). The wait object must outlive the wait; it does
// when awaited as a temporary (`co_await WaitUntil([&] { return done; })`) or as a named
// local. A temporary's predicate must be trivially destructible (capture by reference or
// pointer), since g++ 12 would destroy it twice; name the wait object otherwise.
template <class Predicate>
class WaitUntil {
public:
    explicit WaitUntil(Predicate predicate) : _predicate(std::move(predicate)) {}

    Internal::WaitAwaiter operator co_await() const& noexcept { return Awaiter(); }
    Internal::WaitAwaiter operator co_await() const&& noexcept {
        static_assert(std::is_trivially_destructible_v<Predicate>,
                      "a temporary WaitUntil needs a trivially destructible predicate; name the wait object");
        return Awaiter();
    }

private:
    Internal::WaitAwaiter Awaiter() const noexcept {
        return {Internal::WaitKind::Predicate, 0,
                [](const void* p) { return static_cast<bool>((*static_cast<const Predicate*>(p))()); },
                &_predicate};
    }
    Predicate _predicate;
};

}  // namespace Engine
