/*
 * Answers the geo-IP lookup from one store entry, read on each request, with a fixed default when
 * there is none.
 */
#include "platform/backend/GeoIpRoutes.h"

#include <optional>

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

constexpr const char* kGeoIpAnswerKey = "geoip/answer";

}  // namespace

void SetGeoIpAnswer(Store& store, std::string body) { store.Put(kGeoIpAnswerKey, std::move(body)); }

void AddGeoIpRoutes(BackendServer& server) {
    server.Route(
        "GET", kGeoIpPath,
        [](const Call& call) {
            const std::optional<std::string> kept = call.store.Get(kGeoIpAnswerKey);
            // The test is for presence, not content: an empty text that Get returns is still sent.
            if (!kept) return Reply::Json({{"ip", "127.0.0.1"}, {"country_code", ""}});
            Reply reply = Reply::Text(*kept);
            reply.contentType = "application/json";
            return reply;
        },
        RouteOptions{false, false});
}

}  // namespace Backend
