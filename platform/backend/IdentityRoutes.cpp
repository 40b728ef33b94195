/*
 * Registers profiles, logs them in, tells the time and serves stored answers as cloud functions.
 * Register stores the account token that Login later compares, and Login hands each new API token
 * to KeepIssuedToken before answering with it. Function and SetFunctionAnswer meet only in the
 * store, through the same "function/" keys, so an answer can be set or replaced while the server
 * runs.
 */
#include "platform/backend/IdentityRoutes.h"

#include <atomic>
#include <mutex>
#include <random>

#include "platform/backend/Identities.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"

namespace Backend {

namespace {

// Gives 32 lowercase hex digits. The generator is shared by every call and changes state with each
// draw, so the lock is held for the whole token.
std::string NewToken() {
    static std::mutex lock;
    static std::mt19937_64 random{std::random_device{}()};
    const std::lock_guard guard(lock);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i) token += kDigits[random() % 16];
    return token;
}

// A body that is no object, a missing key and a value that is not text all give an empty string,
// which Login turns into 401.
std::string BodyText(const nlohmann::json& body, const char* key) {
    if (!body.is_object()) return {};
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string IsoText(const Base::DateTime& time) { return time.ToString("o", Base::Culture::Invariant()); }

Reply Register(const Call& call) {
    static std::atomic<int> profiles{0};
    const std::string profileId = "profile-" + std::to_string(++profiles);
    const std::string accountToken = NewToken();
    call.store.Put(AccountTokenKey(profileId), accountToken);
    return Reply::Envelope({{"profileId", profileId}, {"accountToken", accountToken}});
}

Reply Login(const Call& call) {
    const std::string profileId = BodyText(call.body, "profileId");
    const std::string accountToken = BodyText(call.body, "accountToken");
    const auto known = call.store.Get(AccountTokenKey(profileId));
    // The empty checks come before the comparison, so a missing account token can't match an empty
    // stored one.
    if (profileId.empty() || accountToken.empty() || !known || *known != accountToken) return Reply::Status(401);
    const std::string apiToken = NewToken();
    KeepIssuedToken(call.store, call.tokens, profileId, apiToken);
    return Reply::Envelope({{"profileId", profileId},
                            {"apiToken", apiToken},
                            {"expirationTime", IsoText(Base::DateTime::FromUnixMs(call.tokens.ExpiryOfNewToken()))}});
}

Reply Time(const Call& call) {
    const Base::DateTime now = Base::Clock::UtcNow();
    return Reply::Json({{"serverTimeMillis", now.ToUnixMs()},
                        {"serverTime", call.store.Get("time/server").value_or(IsoText(now))}});
}

// The first capture of the route's pattern is the path without its leading slash, which is the
// name that SetFunctionAnswer is given.
Reply Function(const Call& call) { return FunctionAnswer(call.store, call.matches[1]).value_or(Reply::Status(404)); }

}  // namespace

void AddIdentityRoutes(BackendServer& server) {
    server.Route("POST", "/api/auth/register", Register, RouteOptions::Unchecked());
    server.Route("POST", "/api/auth/login", Login, RouteOptions::Unchecked());
    server.Route("GET", "/api/time", Time, RouteOptions::Unchecked());
    // The pattern needs letters or digits, then a hyphen, and no further slash:
    // "/prod-zrt-remote-config" fits, "/api/time" does not.
    for (const char* method : {"GET", "POST"})
        server.Route(method, "/([A-Za-z0-9]+-[^/]+)", Function, RouteOptions{false, false});
}

std::optional<Reply> FunctionAnswer(Store& store, const std::string& name) {
    const std::string key = "function/" + name;
    const auto body = store.Get(key);
    // Tests for presence, not content: a function set to an empty body still answers with it.
    if (!body) return std::nullopt;
    Reply reply;
    reply.body = *body;
    reply.contentType = store.Get(key + "/content-type").value_or("application/x-msgpack");
    return reply;
}

void SetFunctionAnswer(Store& store, const std::string& name, std::string body, std::string contentType) {
    store.Put("function/" + name, std::move(body));
    store.Put("function/" + name + "/content-type", std::move(contentType));
}

}  // namespace Backend
