#pragma once
// The app-services SDK, as a recording stand-in (one per process: Instance, Reset): the
// asynchronous dependency check, the crash reporter, event analytics and push messaging.
//
//   Sdk::AppServicesSdk& sdk = Sdk::AppServicesSdk::Instance();
//   sdk.CheckDependencies([](int status) { ... });   // pending
//   sdk.CompleteDependencyCheck(0);                   // from a test, on any thread
//   sdk.RaiseTokenReceived("token");                  // the push token event
//
// A dependency check stays pending until CompleteDependencyCheck, which runs the waiting
// continuations on the calling thread with the status (0 means available). The push events
// are lists of handlers; Raise* calls them on the calling thread. The crash reporter's and
// event analytics' calls are recorded in Calls(), each under its own name.

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkCalls.h"

namespace Sdk {

class AppServicesSdk {
public:
    using DependencyCallback = std::function<void(int status)>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::string& from)>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static AppServicesSdk& Instance();
    // Drops pending checks, handlers and calls; the app name back to "[DEFAULT]".
    static void Reset();

    // App core.
    void CheckDependencies(DependencyCallback continuation);
    std::string DefaultAppName() const;
    // Crash reporter.
    void RecordException(const std::string& type, const std::string& message);
    void SetCustomKey(const std::string& key, const std::string& value);
    void Log(const std::string& line);
    // Event analytics: recorded as the name followed by "key=value" per parameter.
    void LogEvent(const std::string& name, const Parameters& parameters);
    // Push messaging.
    void AddTokenReceived(TokenHandler handler);
    void AddMessageReceived(MessageHandler handler);

    // --- For tests ---
    // Completes every pending check with `status`; false when none was pending.
    bool CompleteDependencyCheck(int status);
    int PendingChecks() const;
    void RaiseTokenReceived(const std::string& token);
    void RaiseMessageReceived(const std::string& from);
    int TokenHandlers() const;
    SdkCalls& Calls() { return _calls; }

private:
    AppServicesSdk() = default;

    mutable std::mutex _lock;
    std::vector<DependencyCallback> _pending;
    std::vector<TokenHandler> _tokenHandlers;
    std::vector<MessageHandler> _messageHandlers;
    SdkCalls _calls;
};

}  // namespace Sdk
