/*
 * Stores each accepted push under a numbered key, so that reading the keys in order gives the
 * pushes in order of arrival.
 */
#include "platform/backend/TrackingRoutes.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/backend/BackendServer.h"

namespace Backend {

namespace {

constexpr const char* TrackingPrefix = "tracking/";

}  // namespace

std::vector<std::string> TrackingPushes(const Store& store) {
    std::vector<std::string> pushes;
    for (const std::string& key : store.Keys(TrackingPrefix))
        if (const std::optional<std::string> push = store.Get(key)) pushes.push_back(*push);
    return pushes;
}

void AddTrackingRoutes(BackendServer& server) {
    auto lock = std::make_shared<std::mutex>();
    server.Route(
        "POST", "/[A-Za-z0-9]+-events",
        [lock](const Call& call) {
            const nlohmann::json& body = call.body;
            if (!body.is_object() || !body.contains("events") || !body["events"].is_array()) return Reply::Status(400);
            // Counting and storing are two store calls; without this lock, two pushes at once
            // could take the same number and one would replace the other.
            std::lock_guard guard(*lock);
            char number[24];
            // Zero padding makes text order match number order: 0000000002 sorts before
            // 0000000010, while a bare "10" would sort before "2".
            std::snprintf(number, sizeof number, "%010zu", call.store.Keys(TrackingPrefix).size() + 1);
            call.store.Put(std::string(TrackingPrefix) + number, body.dump());
            return Reply::Json({{"ingestedCount", body["events"].size()}, {"failedCount", 0}});
        },
        RouteOptions::Unchecked());
}

}  // namespace Backend
