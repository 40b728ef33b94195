#pragma once
// The stand-in's push-notification function, on its route table; add it before the identity
// routes, whose cloud functions by name would answer its path first. POST "/<env>-pushnot"
// of the JSON post {"appId", "tag", "contents": {language: text}, "profileId" (not empty, no "/")}:
// the post is kept in the store under "pushnot/<profile id>/<n>" (n from 1, per profile) as
// its JSON text and the answer is 200 with an empty JSON object; any other body gets 400.

#include <string>
#include <vector>

namespace Backend {

class BackendServer;
class Store;

void AddPushRoutes(BackendServer& server);

// The posts kept for the profile, oldest first, as JSON texts.
std::vector<std::string> PushesFor(const Store& store, const std::string& profileId);

}  // namespace Backend
