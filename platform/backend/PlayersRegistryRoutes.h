#pragma once
// The stand-in's player registry, on its route table: players kept in the store under
// "playersreg/<profile id>" as JSON {"nickname", "meta"} (the nickname lower-cased, "meta"
// the player's metadata text or null).
// - "/api/playersreg/find" {"nickname"} (MessagePack): the envelope, as MessagePack, around
//   the list of hits [{"id", "meta"}] of the players whose nickname equals the one asked, by
//   profile id. A body that is not a map, or a nickname that is not a text, gets 400.

#include <optional>
#include <string>

namespace Backend {

class BackendServer;
class Store;

void AddPlayersRegistryRoutes(BackendServer& server);

// Keeps a player in the registry, as the game's own writes would.
void SetRegisteredPlayer(Store& store, const std::string& profileId, const std::string& nickname,
                         const std::optional<std::string>& metadata = std::nullopt);

}  // namespace Backend
