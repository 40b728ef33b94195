/*
 * Keeps named text files in the store behind a single POST function. Answer does all the work: it
 * checks the token, then the shape of the body, then runs the command. Names become keys through
 * PrototypeKey, and the listing cuts the same prefix off again, so a listed name can be sent back
 * unchanged as "fname".
 */
#include "platform/backend/PrototypeStoreRoutes.h"

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

constexpr const char* Prefix = "prototype/";

// Points into the body without copying, so the result is valid as long as the body is. Null means
// missing or not a text, which keeps an empty text distinct from an absent one.
const std::string* Text(const nlohmann::json& body, const char* member) {
    const auto found = body.find(member);
    return found != body.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

Reply Answer(const Call& call, const std::string& token) {
    // The empty token is refused first because a missing header reads as "" and would equal it.
    // The header must match the token whole; no scheme word is stripped.
    if (token.empty() || call.request.Header("authorization") != token) return Reply::Status(401);
    if (!call.body.is_object()) return Reply::Status(400);
    const std::string* command = Text(call.body, "cmd");
    if (!command) return Reply::Status(400);
    // Handled before the name check, since it is the one command without "fname".
    if (*command == "lst") {
        nlohmann::json list = nlohmann::json::array();
        for (const std::string& key : call.store.Keys(Prefix)) list.push_back(key.substr(std::string(Prefix).size()));
        return Reply::Json({{"list", list}});
    }
    const std::string* name = Text(call.body, "fname");
    if (!name || name->empty()) return Reply::Status(400);
    if (*command == "get") {
        const std::optional<std::string> stored = call.store.Get(PrototypeKey(*name));
        // Tests whether a value exists, not its content: an empty file answers 200 with an empty
        // text.
        return stored ? Reply::Text(*stored) : Reply::Status(404);
    }
    if (*command == "put") {
        const std::string* data = Text(call.body, "data");
        // Refuses missing data but accepts "", which stores an empty file.
        if (!data) return Reply::Status(400);
        call.store.Put(PrototypeKey(*name), *data);
        return Reply::Text("stored");
    }
    if (*command == "del") return call.store.Delete(PrototypeKey(*name)) ? Reply::Text("deleted") : Reply::Status(404);
    return Reply::Status(400);
}

}  // namespace

void AddPrototypeStoreRoutes(BackendServer& server, std::string accessToken) {
    server.Route(
        "POST", "/[A-Za-z0-9]+-prototype-storage",
        [token = std::move(accessToken)](const Call& call) { return Answer(call, token); }, RouteOptions::Unchecked());
}

// Names are not checked, so they may contain slashes: "a/b" is kept under "prototype/a/b" and
// listed as "a/b".
std::string PrototypeKey(const std::string& fullName) { return Prefix + fullName; }

}  // namespace Backend
