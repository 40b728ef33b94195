#pragma once
// The social network's SDK, as a scriptable stand-in (one per process: Instance, Reset).
//
//   Social::SocialSdk& sdk = Social::SocialSdk::Instance();
//   sdk.SetUserId("10001");
//   sdk.ScriptLogin(Social::LoginOutcome::Declined);          // the next login only
//   sdk.ScriptGraph("me/friends", R"({"data":[]})");         // every request to that path
//   sdk.API("me/friends?limit=5", "GET", [](const Social::GraphResult& r) { ... });
//
// Initialisation completes at once. A login that is granted logs the user in with a fresh
// random access token (recorded in Tokens(), so a backend can check it) and adds the asked
// permissions to it; a declined one answers the error "Permission declined" and a cancelled
// one the cancelled flag, both leaving the login state as it was; logins answer granted
// unless scripted otherwise. A Graph request is answered from the JSON scripted for its
// path with the query ("me?fields=name"), else for its path without the query ("me"); a
// leading "/" does not count. A path without a script answers the error "No scripted answer
// for <path>". The dialogs answer what was scripted for them (a cancelled result when
// nothing was). App events, purchases, Graph requests and dialogs are recorded.
//
// Answers come at once, on the calling thread, or on a worker thread of their own when
// SetAnswerOnWorkerThread(true) (the call returns once the answer has run), as a platform
// SDK may answer. Callers must not rely on the thread. Scripting and recording are
// thread-safe; the operations are called from one thread.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/social/IssuedTokens.h"
#include "platform/social/SocialResults.h"

namespace Social {

enum class LoginOutcome { Granted, Declined, Cancelled };

class SocialSdk {
public:
    using FormData = std::map<std::string, std::string>;
    using LoginCallback = std::function<void(const LoginResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;
    using AppRequestCallback = std::function<void(const AppRequestResult&)>;
    using ShareCallback = std::function<void(const ShareResult&)>;

    struct GraphCall {
        std::string query;
        std::string method;
        FormData form;
    };
    struct LoginCall {
        bool publish = false;
        std::vector<std::string> permissions;
    };
    struct AppRequestCall {
        std::string message;
        std::vector<std::string> to;
        std::vector<std::string> excludeIds;
        std::string data;
        std::string title;
    };
    struct ShareCall {
        std::string toId, link, linkName, linkCaption, linkDescription, picture, mediaSource;
    };
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        nlohmann::json parameters;  // an object: name -> text or number
    };
    struct Purchase {
        float amount = 0;
        std::string currency;
        nlohmann::json parameters;  // an object, or null for none
    };

    static SocialSdk& Instance();
    // Logs out, forgets every script, record and issued token, answers on the caller again.
    static void Reset();

    // --- Scripting ---------------------------------------------------------------------
    // The user a granted login logs in; default "10000".
    void SetUserId(std::string userId);
    // The outcome of the next login not yet scripted (queued, one per login).
    void ScriptLogin(LoginOutcome outcome);
    void ScriptGraph(const std::string& path, std::string rawJson);
    void ScriptGraphError(const std::string& path, std::string error);
    void ScriptAppRequest(AppRequestResult result);
    void ScriptShare(ShareResult result);
    void SetAnswerOnWorkerThread(bool value);
    // Logs the user in with a fresh token, as a login made earlier would have.
    void LogInNow(std::vector<std::string> permissions = {});

    // --- What was asked ----------------------------------------------------------------
    std::vector<GraphCall> GraphCalls() const;
    std::vector<LoginCall> LoginCalls() const;
    std::vector<AppRequestCall> AppRequestCalls() const;
    std::vector<ShareCall> ShareCalls() const;
    std::vector<AppEvent> AppEvents() const;
    std::vector<Purchase> Purchases() const;
    int InitCalls() const;
    int Activations() const;
    // Every token issued so far; shared with the backends that check tokens.
    std::shared_ptr<const IssuedTokens> Tokens() const { return _tokens; }

    // --- The SDK -----------------------------------------------------------------------
    void Init(std::function<void()> onInitComplete);
    bool IsInitialized() const;
    bool IsLoggedIn() const;
    void ActivateApp();
    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback);
    // The callback may be empty.
    void LogInWithPublishPermissions(std::vector<std::string> permissions, LoginCallback callback);
    void LogOut();
    void API(const std::string& query, const std::string& method, GraphCallback callback, FormData formData = {});
    void AppRequest(std::string message, std::vector<std::string> to, std::vector<std::string> excludeIds,
                    std::string data, std::string title, AppRequestCallback callback);
    void FeedShare(ShareCall share, ShareCallback callback);
    void LogAppEvent(std::string name, std::optional<float> valueToSum, nlohmann::json parameters);
    // A purchase of `amount` in `currency` (a three-letter code), with its parameters.
    void LogPurchase(float amount, std::string currency, nlohmann::json parameters = nullptr);
    std::optional<AccessToken> CurrentAccessToken() const;

private:
    SocialSdk() = default;
    void LogIn(bool publish, std::vector<std::string> permissions, LoginCallback callback);
    // Runs the answer on the caller's thread or on a worker of its own.
    void Answer(const std::function<void()>& answer) const;
    AccessToken IssueToken(std::vector<std::string> permissions);

    mutable std::mutex _lock;
    bool _initialized = false;
    bool _workerThread = false;
    std::string _userId = "10000";
    std::optional<AccessToken> _token;
    std::vector<LoginOutcome> _logins;
    std::map<std::string, GraphResult> _graph;
    std::vector<AppRequestResult> _appRequests;
    std::vector<ShareResult> _shares;
    std::vector<GraphCall> _graphCalls;
    std::vector<LoginCall> _loginCalls;
    std::vector<AppRequestCall> _appRequestCalls;
    std::vector<ShareCall> _shareCalls;
    std::vector<AppEvent> _appEvents;
    std::vector<Purchase> _purchases;
    int _initCalls = 0;
    int _activations = 0;
    std::shared_ptr<IssuedTokens> _tokens = std::make_shared<IssuedTokens>();
};

}  // namespace Social
