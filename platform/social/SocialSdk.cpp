/*
 * Answers SDK calls from scripted results and records what was asked. Each operation follows the
 * same path: under the lock it records the call and picks its result, then it releases the lock
 * and hands the callback to Answer. Login outcomes and dialog results are queues used up one per
 * call, while Graph answers stay in a map and serve repeated requests. The current token is the
 * login state, and each token issued also goes into the shared token record.
 */
#include "platform/social/SocialSdk.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

namespace Social {

namespace {

// The path of a Graph query without a leading "/", with or without its query.
std::string Trimmed(const std::string& query) { return query.starts_with("/") ? query.substr(1) : query; }
// "me?fields=name" gives "me". Without a "?" find returns npos, and substr then takes the whole
// path.
std::string WithoutQuery(const std::string& path) { return path.substr(0, path.find('?')); }

// Joins four random 32-bit values, each padded to eight hex digits, into a text of 32 characters.
std::string RandomToken() {
    std::random_device device;
    std::string token;
    // Eight digits and the terminating zero.
    char digits[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(device()));
        token += digits;
    }
    return token;
}

}  // namespace

SocialSdk& SocialSdk::Instance() {
    // Never deleted, so code that runs during static destruction can still use it.
    static SocialSdk* sdk = new SocialSdk();  // lives for the whole process
    return *sdk;
}

void SocialSdk::Reset() {
    SocialSdk& sdk = Instance();
    std::lock_guard guard(sdk._lock);
    sdk._initialized = false;
    sdk._workerThread = false;
    sdk._userId = "10000";
    sdk._token.reset();
    sdk._logins.clear();
    sdk._graph.clear();
    sdk._appRequests.clear();
    sdk._shares.clear();
    sdk._graphCalls.clear();
    sdk._purchases.clear();
    sdk._loginCalls.clear();
    sdk._appRequestCalls.clear();
    sdk._shareCalls.clear();
    sdk._appEvents.clear();
    sdk._initCalls = 0;
    sdk._activations = 0;
    // Emptied in place and not replaced, because holders of Tokens() share this object and must
    // see the tokens disappear.
    sdk._tokens->Clear();
}

void SocialSdk::SetUserId(std::string userId) {
    std::lock_guard guard(_lock);
    _userId = std::move(userId);
}
void SocialSdk::ScriptLogin(LoginOutcome outcome) {
    std::lock_guard guard(_lock);
    _logins.push_back(outcome);
}
void SocialSdk::ScriptGraph(const std::string& path, std::string rawJson) {
    GraphResult result;
    // With exceptions off, bad JSON yields a discarded value, which the next line turns into null.
    // Parsing has to come before the raw text is moved into the result.
    result.resultDictionary = nlohmann::json::parse(rawJson, nullptr, false);
    if (result.resultDictionary.is_discarded()) result.resultDictionary = nullptr;
    result.rawResult = std::move(rawJson);
    std::lock_guard guard(_lock);
    // Stored without the leading "/", the form in which API looks paths up. Scripting the same
    // path again replaces its answer, an error included.
    _graph[Trimmed(path)] = std::move(result);
}
void SocialSdk::ScriptGraphError(const std::string& path, std::string error) {
    GraphResult result;
    result.error = std::move(error);
    std::lock_guard guard(_lock);
    _graph[Trimmed(path)] = std::move(result);
}
void SocialSdk::ScriptAppRequest(AppRequestResult result) {
    std::lock_guard guard(_lock);
    _appRequests.push_back(std::move(result));
}
void SocialSdk::ScriptShare(ShareResult result) {
    std::lock_guard guard(_lock);
    _shares.push_back(std::move(result));
}
void SocialSdk::SetAnswerOnWorkerThread(bool value) {
    std::lock_guard guard(_lock);
    _workerThread = value;
}
void SocialSdk::LogInNow(std::vector<std::string> permissions) {
    std::lock_guard guard(_lock);
    // Bypasses the login queue and the recorded login calls. IssueToken reads the current token
    // and user, so the lock is held around it.
    _token = IssueToken(std::move(permissions));
}

// The recorded calls are returned as copies, so a caller can walk through them without the lock
// while more are being added.
std::vector<SocialSdk::GraphCall> SocialSdk::GraphCalls() const {
    std::lock_guard guard(_lock);
    return _graphCalls;
}
std::vector<SocialSdk::LoginCall> SocialSdk::LoginCalls() const {
    std::lock_guard guard(_lock);
    return _loginCalls;
}
std::vector<SocialSdk::AppRequestCall> SocialSdk::AppRequestCalls() const {
    std::lock_guard guard(_lock);
    return _appRequestCalls;
}
std::vector<SocialSdk::ShareCall> SocialSdk::ShareCalls() const {
    std::lock_guard guard(_lock);
    return _shareCalls;
}
std::vector<SocialSdk::AppEvent> SocialSdk::AppEvents() const {
    std::lock_guard guard(_lock);
    return _appEvents;
}
int SocialSdk::InitCalls() const {
    std::lock_guard guard(_lock);
    return _initCalls;
}
int SocialSdk::Activations() const {
    std::lock_guard guard(_lock);
    return _activations;
}

// Must be called without _lock held: it takes that mutex itself, and the mutex is not recursive.
// The lock is released again before the answer runs, so a callback may call back into the SDK, for
// example to send a Graph request after a login.
void SocialSdk::Answer(const std::function<void()>& answer) const {
    if (!answer) return;
    bool worker = false;
    {
        std::lock_guard guard(_lock);
        worker = _workerThread;
    }
    if (!worker) {
        answer();
        return;
    }
    std::thread thread(answer);
    // The answers passed in capture locals of the calling operation by reference, so the call has
    // to wait here until the worker has finished with them.
    thread.join();
}

// The caller holds _lock.
AccessToken SocialSdk::IssueToken(std::vector<std::string> permissions) {
    AccessToken token{_userId, RandomToken(), {}};
    // Permissions add up only while the same user is logged in: holding {a} and asking for {a, b}
    // gives {a, b}. After a logout or a change of user id the new token starts with just the
    // permissions asked for.
    if (_token && _token->userId == _userId) token.permissions = _token->permissions;
    for (std::string& p : permissions)
        if (std::find(token.permissions.begin(), token.permissions.end(), p) == token.permissions.end())
            token.permissions.push_back(std::move(p));
    // Adds to the tokens issued before, which remain known to the record.
    _tokens->Add(token.userId, token.tokenString);
    return token;
}

void SocialSdk::Init(std::function<void()> onInitComplete) {
    {
        std::lock_guard guard(_lock);
        ++_initCalls;
        // Set before the answer runs, so the completion callback already sees IsInitialized return
        // true.
        _initialized = true;
    }
    Answer(onInitComplete);
}

bool SocialSdk::IsInitialized() const {
    std::lock_guard guard(_lock);
    return _initialized;
}

bool SocialSdk::IsLoggedIn() const {
    std::lock_guard guard(_lock);
    return _token.has_value();
}

void SocialSdk::ActivateApp() {
    std::lock_guard guard(_lock);
    ++_activations;
}

void SocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) {
    LogIn(false, std::move(permissions), std::move(callback));
}

void SocialSdk::LogInWithPublishPermissions(std::vector<std::string> permissions, LoginCallback callback) {
    LogIn(true, std::move(permissions), std::move(callback));
}

// Both public logins end here and differ only in the recorded publish flag; the outcome does not
// depend on it.
void SocialSdk::LogIn(bool publish, std::vector<std::string> permissions, LoginCallback callback) {
    LoginResult result;
    {
        std::lock_guard guard(_lock);
        // Copied, not moved, because a granted login still needs the list below.
        _loginCalls.push_back({publish, permissions});
        LoginOutcome outcome = LoginOutcome::Granted;
        if (!_logins.empty()) {
            // Outcomes are taken in the order they were scripted. With Declined queued, the first
            // login is declined and the second is granted.
            outcome = _logins.front();
            _logins.erase(_logins.begin());
        }
        switch (outcome) {
            case LoginOutcome::Granted:
                _token = IssueToken(std::move(permissions));
                result.rawResult = nlohmann::json{{"user_id", _token->userId}, {"access_token", _token->tokenString}}.dump();
                break;
            case LoginOutcome::Declined:
                result.error = "Permission declined";
                result.rawResult = R"({"error":"Permission declined"})";
                break;
            case LoginOutcome::Cancelled:
                result.cancelled = true;
                result.rawResult = R"({"cancelled":true})";
                break;
        }
        // Copied for every outcome: a declined or cancelled login made while a user is logged in
        // still carries that user's existing token, so the token alone does not show that this
        // login succeeded.
        result.accessToken = _token;
    }
    if (callback) Answer([&] { callback(result); });
}

void SocialSdk::LogOut() {
    std::lock_guard guard(_lock);
    // Drops only the current token. The issued record keeps it, so verifiers still accept it.
    _token.reset();
}

void SocialSdk::API(const std::string& query, const std::string& method, GraphCallback callback, FormData formData) {
    GraphResult result;
    {
        std::lock_guard guard(_lock);
        // Recorded as the caller wrote it, with any leading "/" and query text.
        _graphCalls.push_back({query, method, std::move(formData)});
        const std::string path = Trimmed(query);
        // The more specific script wins: "/me?fields=name" looks for "me?fields=name" first and
        // falls back to "me".
        auto found = _graph.find(path);
        if (found == _graph.end()) found = _graph.find(WithoutQuery(path));
        if (found != _graph.end()) {
            // A copy, so the script is still there for the next request to this path.
            result = found->second;
        } else {
            result.error = "No scripted answer for " + query;
        }
    }
    if (callback) Answer([&] { callback(result); });
}

void SocialSdk::AppRequest(std::string message, std::vector<std::string> to, std::vector<std::string> excludeIds,
                           std::string data, std::string title, AppRequestCallback callback) {
    AppRequestResult result;
    {
        std::lock_guard guard(_lock);
        _appRequestCalls.push_back({std::move(message), std::move(to), std::move(excludeIds), std::move(data),
                                    std::move(title)});
        if (_appRequests.empty()) {
            // With an empty queue the request answers as if the player had closed the dialog, with
            // no error text.
            result.cancelled = true;
        } else {
            // Taken from the front and then erased, so each scripted result answers one request,
            // in scripting order.
            result = std::move(_appRequests.front());
            _appRequests.erase(_appRequests.begin());
        }
    }
    if (callback) Answer([&] { callback(result); });
}

void SocialSdk::FeedShare(ShareCall share, ShareCallback callback) {
    ShareResult result;
    {
        std::lock_guard guard(_lock);
        // The share is recorded whether or not a result was scripted for it.
        _shareCalls.push_back(std::move(share));
        if (_shares.empty()) {
            result.cancelled = true;
        } else {
            result = std::move(_shares.front());
            _shares.erase(_shares.begin());
        }
    }
    // The result is captured by reference, which holds because Answer returns only after the
    // callback has run.
    if (callback) Answer([&] { callback(result); });
}

void SocialSdk::LogAppEvent(std::string name, std::optional<float> valueToSum, nlohmann::json parameters) {
    std::lock_guard guard(_lock);
    _appEvents.push_back({std::move(name), valueToSum, std::move(parameters)});
}

void SocialSdk::LogPurchase(float amount, std::string currency, nlohmann::json parameters) {
    std::lock_guard guard(_lock);
    // Purchases have a list of their own and do not appear among the app events.
    _purchases.push_back({amount, std::move(currency), std::move(parameters)});
}

std::vector<SocialSdk::Purchase> SocialSdk::Purchases() const {
    std::lock_guard guard(_lock);
    return _purchases;
}

std::optional<AccessToken> SocialSdk::CurrentAccessToken() const {
    std::lock_guard guard(_lock);
    // Returns a copy, so a token already handed out is unaffected by a later login or logout.
    return _token;
}

}  // namespace Social
