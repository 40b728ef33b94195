/*
 * Serves named blobs from the store for two services, singly as raw bytes or several at once in a
 * batch. Both services share the raw GET and PUT handlers, while their batch routes differ in the
 * body key they read and in how they encode the files. Reads pass through Readable before the
 * store is asked, so a refused caller gets 401 whether or not the blob exists.
 */
#include "platform/backend/StorageRoutes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

std::string Base64(const std::string& bytes) {
    // Every started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a NUL that
    // needs one more: 4 bytes take 4 * 2 + 1 = 9, of which the resize keeps 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool HasDotOrEmptySegment(std::string_view name) {
    std::size_t start = 0;
    while (true) {
        // Without a further slash, find gives npos and min turns it into the size, which marks the
        // last segment. For "a/" the second round starts at 2, finds an empty segment and returns
        // true.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return true;
        if (end == name.size()) return false;
        start = end + 1;
    }
}

// The blob of another player that any player may read, by service: the public profile of
// the durable storage, the presence of the short-lived one.
const char* PublicPart(const std::string& service) { return service == "file-storage" ? "profile" : "presence"; }

// Whether the caller may read the blob: its own, a player's public one, or one that is no
// known player's (the game's own files, "patch/...", "stats/...").
bool Readable(const Call& call, const std::string& service, const std::string& name) {
    const std::size_t slash = name.find('/');
    // A name without a slash is taken whole as the owner, since substr accepts npos as its length.
    const std::string owner = name.substr(0, slash);
    if (call.MayActFor(owner)) return true;
    // The whole rest of the name must match, so "p1/profile" is public in the file storage but
    // "p1/profile/x" is not.
    return slash != std::string::npos && name.substr(slash + 1) == PublicPart(service);
}

bool AllReadable(const Call& call, const std::string& service, const std::vector<std::string>& names) {
    // True for an empty list, so a batch without names is answered with no files instead of 401.
    return std::all_of(names.begin(), names.end(), [&](const std::string& name) { return Readable(call, service, name); });
}

std::vector<std::string> Names(const nlohmann::json& body, const char* key) {
    std::vector<std::string> names;
    // The contains test must come before body[key], because operator[] on a const json needs the
    // key to exist.
    if (!body.is_object() || !body.contains(key) || !body[key].is_array()) return names;
    for (const auto& name : body[key])
        if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}

void AddRawRoutes(BackendServer& server, const std::string& service) {
    const std::string raw = "/api/" + service + "/raw/(.+)";
    // The handlers hold their own copy of the service name, since they run after this function has
    // returned.
    server.Route("GET", raw, [service](const Call& call) {
        if (!Readable(call, service, call.matches[1])) return Reply::Status(401);
        const std::optional<std::string> content = call.store.Get(BlobKey(service, call.matches[1]));
        if (!content) return Reply::Status(404);
        Reply reply = Reply::Text(*content);
        reply.contentType = "application/octet-stream";
        return reply;
    });
    server.Route(
        "PUT", raw,
        [service](const Call& call) {
            const std::string& name = call.matches[1];
            // Checked before ownership, because "p1/../p2/x" begins with "p1/" and would pass the
            // prefix test below.
            if (HasDotOrEmptySegment(name)) return Reply::Status(400);
            // The slash belongs to the prefix: without it, caller "p1" could write below "p12/".
            if (call.caller.empty() || !name.starts_with(call.caller + "/")) return Reply::Status(401);
            call.store.Put(BlobKey(service, name), call.request.body);
            return Reply::Status(200);
        },
        RouteOptions::RawBody());
}

}  // namespace

std::string BlobKey(const std::string& service, const std::string& name) { return service + "/" + name; }

void AddStorageRoutes(BackendServer& server) {
    AddRawRoutes(server, "file-storage");
    AddRawRoutes(server, "volatile-storage");
    server.Route("POST", "/api/file-storage/batch", [](const Call& call) {
        const std::vector<std::string> names = Names(call.body, "names");
        if (!AllReadable(call, "file-storage", names)) return Reply::Status(401);
        // An ordered object keeps insertion order, where plain json would sort the names.
        nlohmann::ordered_json files = nlohmann::ordered_json::object();
        for (const std::string& name : names)
            if (const std::optional<std::string> content = call.store.Get(BlobKey("file-storage", name)))
                files[name] = Base64(*content);
        nlohmann::ordered_json pack = {{"context", nullptr}, {"files", std::move(files)}};
        return Reply{200, pack.dump(), "application/json"};
    });
    server.Route("POST", "/api/volatile-storage/batch", [](const Call& call) {
        const std::vector<std::string> names = Names(call.body, "Names");
        if (!AllReadable(call, "volatile-storage", names)) return Reply::Status(401);
        nlohmann::json files = nlohmann::json::object();
        // Bytes go in as a binary value, so MessagePack carries them as bin and they need not be
        // valid UTF-8.
        for (const std::string& name : names)
            if (const std::optional<std::string> content = call.store.Get(BlobKey("volatile-storage", name)))
                files[name] = nlohmann::json::binary(std::vector<std::uint8_t>(content->begin(), content->end()));
        return Reply::Envelope({{"Context", nullptr}, {"Files", std::move(files)}}, true);
    });
}

}  // namespace Backend
