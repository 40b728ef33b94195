#include "framework/script/ScriptUtils.h"

#include "core/SystemUpdater.h"

namespace QuorScript {

std::int64_t ScriptUtils::CallDelayed(float delay, Framework::Action action) {
    if (!action) return InvalidCall;
    return Framework::SystemUpdater::CallDelayed(delay, std::move(action));
}

std::int64_t ScriptUtils::CallNextFrame(Framework::Action action) {
    if (!action) return InvalidCall;
    return Framework::SystemUpdater::CallDelayedFrames(1, std::move(action));
}

}  // namespace QuorScript
