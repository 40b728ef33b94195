#pragma once
// The script-execution services the rest of the program calls, in their callable forms:
// delayed and frame-delayed calls through the update loop and their ids, calls brought to the
// main thread, polling with a time-out, and getting or adding a component. The forms that run
// script programs extend this class above the language (framework/script/host/ScriptUtils.h).
//
// The update loop must exist (SystemUpdater::Initialize): scheduling before that is refused
// with an invalid-operation error. Main thread only, except CallMainThread.

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "core/Action.h"
#include "platform/engine/GameObject.h"

namespace QuorScript {

class ScriptUtils {
public:
    // The id that means nothing was queued: the call ran at once, was refused, or found
    // nothing. Never the id of a queued call.
    static constexpr std::int64_t InvalidCall = std::numeric_limits<std::int64_t>::min();

    // Runs the action once after `delay` seconds of scaled frame time; returns the delayed
    // call's id. A delay of 0 or less runs it at once and an absent action is ignored: both
    // return InvalidCall.
    static std::int64_t CallDelayed(float delay, Framework::Action action);
    // Runs the action once in the next frame; returns the call's id (InvalidCall for an
    // absent action).
    static std::int64_t CallNextFrame(Framework::Action action);
    // Runs the action once `frames` frames later; 0 or fewer run it at once. InvalidCall when
    // it ran at once or is absent.
    static std::int64_t CallDelayedFrames(int frames, Framework::Action action);
    // Runs `run` in the next frame on behalf of `owner` (a class with weak_from_this). An
    // owner held by a shared pointer is not kept alive by the pending call: when it is gone by
    // then, nothing runs. One owned otherwise is its holder's to keep alive until then.
    template <class Owner, class Run>
    static std::int64_t CallNextFrameFor(Owner& owner, Run run) {
        auto self = owner.weak_from_this();
        const bool shared = !self.expired();
        return CallNextFrame([self = std::move(self), shared, run = std::move(run)] {
            if (!shared) {
                run();
                return;
            }
            if (auto alive = self.lock()) run();
        });
    }

    // The update loop's operations on a pending call; false for InvalidCall without asking
    // the loop. ExecuteDelayedActionNow runs the call at once and takes it off the queue;
    // RefreshDelayedAction gives a time-delayed call `duration` seconds as its new delay.
    static bool CancelDelayedAction(std::int64_t id);
    static bool ExecuteDelayedActionNow(std::int64_t id);
    static bool RefreshDelayedAction(std::int64_t id, float duration);

    // From any thread. On the main thread the action runs at once, inside this call; from any
    // other thread it is queued for the main thread and runs there in a later frame, in the
    // order queued. Nothing for an absent action.
    static void CallMainThread(Framework::Action action);

    // Calls `isReady`; when true, `success`. Otherwise, while `timeout` is above 0, tries
    // again in the next frame with `timeout` less that frame's scaled duration (the first
    // form) or `refreshRate` seconds later with `timeout` less `refreshRate` (the second);
    // once it is not, calls `timedOut` when there is one. The first test runs inside the call.
    // A refresh rate of 0 or less retries in the next frame, as the first form does (a retry
    // without a frame between would never end). `isReady` and `success` must be present.
    static void WaitWithTimeout(float timeout, std::function<bool()> isReady, Framework::Action success,
                                Framework::Action timedOut = {});
    static void WaitWithTimeout(float refreshRate, float timeout, std::function<bool()> isReady,
                                Framework::Action success, Framework::Action timedOut = {});

    // The object's first component of type T, added when it has none; nullptr for nullptr.
    template <class T>
    static T* GetOrAddComponent(Engine::GameObject* gameObject) {
        if (gameObject == nullptr) return nullptr;
        if (T* present = gameObject->GetComponent<T>()) return present;
        return gameObject->AddComponent<T>();
    }
};

}  // namespace QuorScript
