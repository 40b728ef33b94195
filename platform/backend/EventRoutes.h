#pragma once
// The stand-in's live events, on its route table: GET "/api/events/active" answers the
// MessagePack envelope around {"events": [...], "currentTime": <Unix milliseconds now>}. The
// events are the store's "events/active" (a MessagePack array, each event a map of "name",
// "appId", "category", "startTime", "endTime" (Unix milliseconds or nil), "metadata"
// (binary)); none while it is not set. Tests set them with SetActiveEvents.

#include <nlohmann/json.hpp>

namespace Backend {

class BackendServer;
class Store;

void AddEventRoutes(BackendServer& server);

// The events the route lists from now on (a JSON array; binary values stay binary).
void SetActiveEvents(Store& store, const nlohmann::json& events);

}  // namespace Backend
