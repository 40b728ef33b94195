/*
 * Keeps each profile's gifts as JSON text, written whole by the setter and read by the check
 * route.
 */
#include "platform/backend/GifterRoutes.h"

#include <optional>

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

std::string GiftsKey(const std::string& profileId) { return "gifter/" + profileId; }

}  // namespace

void SetGifts(Store& store, const std::string& profileId, const std::vector<std::string>& gifts) {
    store.Put(GiftsKey(profileId), nlohmann::json(gifts).dump());
}

void AddGifterRoutes(BackendServer& server) {
    server.Route("POST", "/api/gifter/check", [](const Call& call) {
        // The key comes from the caller and not from the body. Checking removes nothing, so a
        // repeated check finds the same list.
        const std::optional<std::string> kept = call.store.Get(GiftsKey(call.caller));
        return Reply::Envelope(kept ? nlohmann::json::parse(*kept) : nlohmann::json::array(), true);
    });
}

}  // namespace Backend
