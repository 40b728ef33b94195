#pragma once
// The stand-in's analytics ingest function, on its route table; add it before the identity
// routes, whose cloud functions by name would answer its path first. POST "/<env>-events" of
// the JSON push {"appId", "userId", "events": [{"kind", "creationTime", "properties"}]}: the
// push is kept in the store under "tracking/<n>" (n from 1) as its JSON text and the answer
// is {"ingestedCount": <events>, "failedCount": 0}; a body that is no such object gets 400.
// No identity is checked: the function takes events before any login.

#include <string>
#include <vector>

namespace Backend {

class BackendServer;
class Store;

void AddTrackingRoutes(BackendServer& server);

// The pushes kept so far, oldest first, as JSON texts.
std::vector<std::string> TrackingPushes(const Store& store);

}  // namespace Backend
