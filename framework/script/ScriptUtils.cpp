#include "framework/script/ScriptUtils.h"

#include "core/Loom.h"
#include "core/SystemUpdater.h"
#include "platform/base/Exception.h"
#include "platform/base/Thread.h"
#include "platform/engine/Time.h"

namespace QuorScript {

namespace {

void RequireWaitCallables(const std::function<bool()>& isReady, const Framework::Action& success) {
    if (!isReady) throw Base::ArgumentNullException("isReady");
    if (!success) throw Base::ArgumentNullException("success");
}

}  // namespace

std::int64_t ScriptUtils::CallDelayed(float delay, Framework::Action action) {
    if (!action) return InvalidCall;
    return Framework::SystemUpdater::CallDelayed(delay, std::move(action));
}

std::int64_t ScriptUtils::CallNextFrame(Framework::Action action) { return CallDelayedFrames(1, std::move(action)); }

std::int64_t ScriptUtils::CallDelayedFrames(int frames, Framework::Action action) {
    if (!action) return InvalidCall;
    return Framework::SystemUpdater::CallDelayedFrames(frames, std::move(action));
}

bool ScriptUtils::CancelDelayedAction(std::int64_t id) {
    return id != InvalidCall && Framework::SystemUpdater::CancelDelayedAction(id);
}

bool ScriptUtils::ExecuteDelayedActionNow(std::int64_t id) {
    return id != InvalidCall && Framework::SystemUpdater::ExecuteDelayedActionNow(id);
}

bool ScriptUtils::RefreshDelayedAction(std::int64_t id, float duration) {
    return id != InvalidCall && Framework::SystemUpdater::RefreshDelayedAction(id, duration);
}

void ScriptUtils::CallMainThread(Framework::Action action) {
    if (!action) return;
    if (Base::MainThread::IsCurrent()) {
        action();
        return;
    }
    Loom::QueueOnMainThread(std::move(action));
}

void ScriptUtils::WaitWithTimeout(float timeout, std::function<bool()> isReady, Framework::Action success,
                                  Framework::Action timedOut) {
    RequireWaitCallables(isReady, success);
    if (isReady()) {
        success();
        return;
    }
    if (timeout > 0) {
        CallNextFrame([timeout, isReady = std::move(isReady), success = std::move(success),
                       timedOut = std::move(timedOut)]() mutable {
            WaitWithTimeout(timeout - Engine::Time::deltaTime(), std::move(isReady), std::move(success),
                            std::move(timedOut));
        });
        return;
    }
    if (timedOut) timedOut();
}

void ScriptUtils::WaitWithTimeout(float refreshRate, float timeout, std::function<bool()> isReady,
                                  Framework::Action success, Framework::Action timedOut) {
    RequireWaitCallables(isReady, success);
    if (isReady()) {
        success();
        return;
    }
    if (timeout > 0 && refreshRate <= 0) {
        // A retry "at once" would never let a frame pass: wait for the next one instead.
        WaitWithTimeout(timeout, std::move(isReady), std::move(success), std::move(timedOut));
        return;
    }
    if (timeout > 0) {
        CallDelayed(refreshRate, [refreshRate, timeout, isReady = std::move(isReady), success = std::move(success),
                                  timedOut = std::move(timedOut)]() mutable {
            WaitWithTimeout(refreshRate, timeout - refreshRate, std::move(isReady), std::move(success),
                            std::move(timedOut));
        });
        return;
    }
    if (timedOut) timedOut();
}

}  // namespace QuorScript
