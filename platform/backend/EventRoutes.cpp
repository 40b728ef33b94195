/*
 * Keeps the live events as one MessagePack value, which the setter writes whole and the route
 * decodes on each request.
 */
#include "platform/backend/EventRoutes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendServer.h"
#include "platform/base/Clock.h"

namespace Backend {

namespace {

constexpr const char* kEventsKey = "events/active";

}  // namespace

void SetActiveEvents(Store& store, const nlohmann::json& events) {
    // JSON text has no binary type, so binary metadata would not survive being dumped and parsed.
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(events);
    store.Put(kEventsKey, std::string(bytes.begin(), bytes.end()));
}

void AddEventRoutes(BackendServer& server) {
    server.Route("GET", "/api/events/active", [](const Call& call) {
        const std::optional<std::string> stored = call.store.Get(kEventsKey);
        // With nothing stored, callers still get a list to iterate.
        nlohmann::json events = stored ? nlohmann::json::from_msgpack(*stored) : nlohmann::json::array();
        return Reply::Envelope({{"events", std::move(events)}, {"currentTime", Base::Clock::UtcNowMs()}}, true);
    });
}

}  // namespace Backend
