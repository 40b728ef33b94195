/*
 * Turns the plug-in's two callbacks into calls of the actions held by the proxy. The constructor
 * defines a handler for each callback name; it passes the first argument as text to the matching
 * method, which queues a main-thread task that runs the action.
 */
#include "framework/app/startup/AndroidInfoCallback.h"

#include "framework/script/ScriptUtils.h"
#include "platform/engine/android/FakeMainActivity.h"

namespace Framework {

using Engine::Android::DeviceInfoCallback;
using Engine::Android::JavaValue;

namespace {
// An empty list or a first argument of another kind gives an empty text, so the result is still
// delivered.
std::string FirstTextOf(const std::vector<JavaValue>& args) {
    const auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    return text != nullptr ? *text : std::string();
}
}  // namespace

AndroidInfoCallback::AndroidInfoCallback() {
    Define(DeviceInfoCallback::kComplete, [this](const std::vector<JavaValue>& args) -> JavaValue {
        GetAdvertisingIdComplete(FirstTextOf(args));
        return {};
    });
    Define(DeviceInfoCallback::kFail, [this](const std::vector<JavaValue>& args) -> JavaValue {
        GetAdvertisingIdFail(FirstTextOf(args));
        return {};
    });
}

void AndroidInfoCallback::GetAdvertisingIdComplete(const std::string& advertisingId) {
    // The task holds its own copy of the text, since the caller's may be gone when it runs; lock()
    // keeps the proxy alive during the action.
    QuorScript::ScriptUtils::CallMainThread([self = weak_from_this(), advertisingId] {
        if (const auto callback = self.lock(); callback && callback->onGetAdvertisingIdComplete)
            callback->onGetAdvertisingIdComplete(advertisingId);
    });
}

void AndroidInfoCallback::GetAdvertisingIdFail(const std::string& errorMessage) {
    QuorScript::ScriptUtils::CallMainThread([self = weak_from_this(), errorMessage] {
        if (const auto callback = self.lock(); callback && callback->onGetAdvertisingIdFail)
            callback->onGetAdvertisingIdFail(errorMessage);
    });
}

}  // namespace Framework
