#pragma once
// The proxy of the device-information plug-in's callback interface. The plug-in calls it on
// a thread of its own; each result is handed to the main thread and reaches the action set
// then (a result for an action not set is dropped).
//
//   auto callback = std::make_shared<AndroidInfoCallback>();
//   callback->onGetAdvertisingIdComplete = [](const std::string& id) { ... };
//   plugin->Call("getAdvertisingId", {callback});

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/android/AndroidJava.h"

namespace Framework {

// Made with std::make_shared: a result queued while the proxy is released is dropped.
class AndroidInfoCallback : public Engine::Android::JavaObject, public std::enable_shared_from_this<AndroidInfoCallback> {
public:
    using ResultAction = std::function<void(const std::string&)>;

    AndroidInfoCallback();

    // Called by the plug-in, from any thread.
    void GetAdvertisingIdComplete(const std::string& advertisingId);
    void GetAdvertisingIdFail(const std::string& errorMessage);

    // Main thread only.
    ResultAction onGetAdvertisingIdComplete;
    ResultAction onGetAdvertisingIdFail;
};

}  // namespace Framework
