/*
 * Keeps players under their profile id and finds them by nickname. Nicknames are lower-cased when
 * stored, while a search compares the asked nickname exactly as sent, so callers must send it
 * lower-cased: a player stored as "Ann" is found by "ann" and not by "Ann". There is no index by
 * nickname; a search walks the whole registry.
 */
#include "platform/backend/PlayersRegistryRoutes.h"

#include "platform/backend/BackendServer.h"
#include "platform/base/Culture.h"

namespace Backend {

namespace {

using nlohmann::json;

constexpr const char* kRegistryPrefix = "playersreg/";

std::string LowerText(std::string_view text) { return Base::Culture::Invariant().ToLower(text); }

}  // namespace

void SetRegisteredPlayer(Store& store, const std::string& profileId, const std::string& nickname,
                         const std::optional<std::string>& metadata) {
    // Missing metadata is kept as null, which stays distinct from an empty text. Both members are
    // written each time, and the search relies on finding them.
    const json player = {{"nickname", LowerText(nickname)}, {"meta", metadata ? json(*metadata) : json(nullptr)}};
    store.Put(kRegistryPrefix + profileId, player.dump());
}

void AddPlayersRegistryRoutes(BackendServer& server) {
    server.Route("POST", "/api/playersreg/find", [](const Call& call) {
        if (!call.body.is_object()) return Reply::Status(400);
        const auto nickname = call.body.find("nickname");
        if (nickname == call.body.end() || !nickname->is_string()) return Reply::Status(400);
        json hits = json::array();
        // Reads and parses each kept player, so the cost grows with the registry. Nicknames need
        // not be unique: all matching players are listed.
        for (const std::string& key : call.store.Keys(kRegistryPrefix)) {
            const std::optional<std::string> kept = call.store.Get(key);
            // No lock is held between listing the keys and reading them, so a key may have no
            // value by now.
            if (!kept) continue;
            const json player = json::parse(*kept);
            if (player["nickname"] != *nickname) continue;
            // The record does not hold the profile id, so it is cut from the key: "playersreg/p1"
            // gives "p1".
            hits.push_back({{"id", key.substr(std::string(kRegistryPrefix).size())}, {"meta", player["meta"]}});
        }
        return Reply::Envelope(hits, true);
    });
}

}  // namespace Backend
