#pragma once
// The state of the connection to the game backend: one component on the online scene
// object, beside every service component. It holds the process-wide settings
// (OnlineSettings, under this class's name), the logged-in profile's identity, the request
// counters and the MessagePack codec.
//
//   OnlineCore::WhenLoggedIn([] { ... });           // now, or once at the first login
//   if (OnlineCore::LoggedIn()) ...
//
// When it wakes it logs "[Online] Starting online with env: <Env>", installs the MessagePack
// protocol and, on a device whose language is Chinese or Chinese traditional, sends cloud
// functions through the relay host. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "framework/data/MessagePackHelper.h"
#include "framework/online/OnlineSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Framework::Online {

class OnlineCore : public Engine::Behaviour, public OnlineSettings {
public:
    // The live component; nullptr before one woke and once it is destroyed.
    static OnlineCore* Instance() { return Registered().Get(); }

    // Online access is on and a core has woken.
    static bool Available() { return OnlineEnabled && Instance() != nullptr; }
    // Available and a login has stored an API token (the profile id is not consulted).
    static bool LoggedIn() { return Available() && !Instance()->AuthToken.empty(); }

    // Runs the action at once when Available.
    static void IfAvailable(const std::function<void()>& action) {
        if (Available() && action) action();
    }
    // The provider's value when Available (the provider is not called otherwise), else R's
    // default.
    template <class Provider>
        requires(!std::is_void_v<decltype(std::declval<const Provider&>()())>)
    static auto IfAvailable(const Provider& provider) -> decltype(provider()) {
        if (!Available()) return {};
        return provider();
    }

    // When LoggedIn, runs the action before returning; otherwise runs it once, at the next
    // login, and not again at later ones.
    static void WhenLoggedIn(std::function<void()> action);

    // The "Authorization" value of an API token: "kez <token>".
    static std::string FormatAuthTokenHeader(std::string_view token);

    // Whether cloud functions go through the relay host; setting it moves FunctionHostPath
    // to FunctionsHostProxy (true) or FunctionsHost (false). Addresses built earlier keep
    // their host.
    static bool UseFunctionHostProxy() { return FunctionHostPath == FunctionsHostProxy; }
    static void SetUseFunctionHostProxy(bool value) { FunctionHostPath = value ? FunctionsHostProxy : FunctionsHost; }

    const MessagePackHelper& MessagePack() const { return _messagePack; }

    // Stores the identity of a final login and tells those waiting for a login. Called by
    // the identity service.
    void Login(std::string profileId, std::string authToken);

    // The API token and profile id of the logged-in profile; empty before the first login.
    // Secrets: never logged.
    std::string AuthToken;
    std::string ProfileId;
    // Written by the analytics service.
    std::string TrackingId;
    // Requests handed to the HTTP layer, and answers counted as failed, since start.
    std::int64_t RequestsCount = 0;
    std::int64_t RequestsFailed = 0;

protected:
    // Also marks the scene object to survive scene changes.
    void Awake() override;

private:
    static Engine::Handle<OnlineCore>& Registered() {
        static Engine::Handle<OnlineCore> instance;
        return instance;
    }
    // The actions waiting for the first login, run and dropped by it.
    static std::vector<std::function<void()>>& LoginActions();

    MessagePackHelper _messagePack;
};

}  // namespace Framework::Online
