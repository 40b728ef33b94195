#pragma once
// The stand-in's id mapper, on its route table: POST "/api/idmapper/socialmap-set" of
// {"game_id","social_id"} keeps the mapping (store key "idmapper/<social id>") and answers
// the MessagePack envelope around {"count":1}; POST "/api/idmapper/socialmap-get" of
// {"social_ids":[...]} answers {"map":{social id: game id}} for the ids it knows. A body
// without the ids gets 400. For logged-in callers (BackendServer.h); a mapping to another
// known player (Identities.h) than the caller gets 401.

namespace Backend {

class BackendServer;

void AddIdMapperRoutes(BackendServer& server);

}  // namespace Backend
