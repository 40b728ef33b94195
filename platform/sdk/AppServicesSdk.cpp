/*
 * Plays the app-services side in two ways: reporting calls go straight to the call log, while
 * dependency checks and push handlers are stored until a test fires them. CheckDependencies queues
 * a continuation and CompleteDependencyCheck runs it; Add*Received stores a handler and Raise*
 * calls it. _lock guards the three lists but is not held while callbacks run, so a callback may
 * call back into the SDK.
 */
#include "platform/sdk/AppServicesSdk.h"

namespace Sdk {

AppServicesSdk& AppServicesSdk::Instance() {
    static AppServicesSdk sdk;
    return sdk;
}

void AppServicesSdk::Reset() {
    AppServicesSdk& sdk = Instance();
    {
        std::lock_guard guard(sdk._lock);
        sdk._pending.clear();
        sdk._tokenHandlers.clear();
        sdk._messageHandlers.clear();
    }
    sdk._calls.Clear();
}

void AppServicesSdk::CheckDependencies(DependencyCallback continuation) {
    _calls.Add("CheckDependencies");
    std::lock_guard guard(_lock);
    _pending.push_back(std::move(continuation));
}

std::string AppServicesSdk::DefaultAppName() const { return "[DEFAULT]"; }

void AppServicesSdk::RecordException(const std::string& type, const std::string& message) {
    _calls.Add("RecordException", {type, message});
}

void AppServicesSdk::SetCustomKey(const std::string& key, const std::string& value) {
    _calls.Add("SetCustomKey", {key, value});
}

void AppServicesSdk::Log(const std::string& line) { _calls.Add("Log", {line}); }

void AppServicesSdk::LogEvent(const std::string& name, const Parameters& parameters) {
    // The name comes first, then the parameters in the given order, duplicates included:
    // "level_up" with level 3 becomes {"level_up", "level=3"}.
    std::vector<std::string> args{name};
    for (const auto& [key, value] : parameters) args.push_back(key + "=" + value);
    _calls.Add("LogEvent", std::move(args));
}

void AppServicesSdk::AddTokenReceived(TokenHandler handler) {
    std::lock_guard guard(_lock);
    _tokenHandlers.push_back(std::move(handler));
}

void AppServicesSdk::AddMessageReceived(MessageHandler handler) {
    std::lock_guard guard(_lock);
    _messageHandlers.push_back(std::move(handler));
}

bool AppServicesSdk::CompleteDependencyCheck(int status) {
    std::vector<DependencyCallback> pending;
    {
        std::lock_guard guard(_lock);
        // Swapping the list out lets continuations run unlocked; one that calls CheckDependencies
        // would otherwise deadlock on _lock. Such a new check stays pending until the next
        // completion.
        pending.swap(_pending);
    }
    // An empty std::function is skipped, since calling it would throw.
    for (DependencyCallback& continuation : pending)
        if (continuation) continuation(status);
    // The loop leaves the local list filled, so this still tells whether a check was waiting, even
    // one with an empty continuation.
    return !pending.empty();
}

int AppServicesSdk::PendingChecks() const {
    std::lock_guard guard(_lock);
    return static_cast<int>(_pending.size());
}

void AppServicesSdk::RaiseTokenReceived(const std::string& token) {
    std::vector<TokenHandler> handlers;
    {
        std::lock_guard guard(_lock);
        // Copied, not swapped, because handlers stay registered for later events; one added during
        // this round first hears the next token.
        handlers = _tokenHandlers;
    }
    for (TokenHandler& handler : handlers) handler(token);
}

void AppServicesSdk::RaiseMessageReceived(const std::string& from) {
    std::vector<MessageHandler> handlers;
    {
        std::lock_guard guard(_lock);
        handlers = _messageHandlers;
    }
    for (MessageHandler& handler : handlers) handler(from);
}

int AppServicesSdk::TokenHandlers() const {
    std::lock_guard guard(_lock);
    return static_cast<int>(_tokenHandlers.size());
}

}  // namespace Sdk
