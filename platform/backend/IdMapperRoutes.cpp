/*
 * Maps social ids to game ids, one store entry for each social id. The set route writes a pair
 * once the caller is allowed to act for the game id, and the get route resolves a list of social
 * ids in one call.
 */
#include "platform/backend/IdMapperRoutes.h"

#include <optional>
#include <string>

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

std::string MappingKey(const std::string& socialId) { return "idmapper/" + socialId; }

}  // namespace

void AddIdMapperRoutes(BackendServer& server) {
    server.Route("POST", "/api/idmapper/socialmap-set", [](const Call& call) {
        const nlohmann::json& body = call.body;
        // The types are checked before get<std::string>, which throws on a value that isn't text.
        if (!body.is_object() || !body.contains("game_id") || !body["game_id"].is_string() ||
            !body.contains("social_id") || !body["social_id"].is_string())
            return Reply::Status(400);
        if (!call.MayActFor(body["game_id"].get<std::string>())) return Reply::Status(401);
        // Keyed by social id, so several social ids can lead to one game id.
        call.store.Put(MappingKey(body["social_id"].get<std::string>()), body["game_id"].get<std::string>());
        return Reply::Envelope({{"count", 1}}, true);
    });
    server.Route("POST", "/api/idmapper/socialmap-get", [](const Call& call) {
        const nlohmann::json& body = call.body;
        if (!body.is_object() || !body.contains("social_ids") || !body["social_ids"].is_array())
            return Reply::Status(400);
        // Made an object from the start, so that no hits still give an empty map and not null.
        nlohmann::json map = nlohmann::json::object();
        for (const nlohmann::json& id : body["social_ids"]) {
            // Ids that aren't text or have no mapping are left out: asking for "a" and "b" with
            // only "a" mapped returns just "a".
            if (!id.is_string()) continue;
            if (const std::optional<std::string> game = call.store.Get(MappingKey(id.get<std::string>())))
                map[id.get<std::string>()] = *game;
        }
        return Reply::Envelope({{"map", std::move(map)}}, true);
    });
}

}  // namespace Backend
