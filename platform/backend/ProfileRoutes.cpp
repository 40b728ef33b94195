/*
 * Counts logins per player in the store and places profile blobs where the file storage keeps
 * them. The login route reads the count through ProfileLogins and stores it raised by one, under a
 * mutex that its handler owns.
 */
#include "platform/backend/ProfileRoutes.h"

#include <memory>
#include <mutex>

#include "platform/backend/BackendServer.h"
#include "platform/backend/StorageRoutes.h"

namespace Backend {

namespace {

std::string LoginsKey(const std::string& profileId) { return "profile/logins/" + profileId; }

}  // namespace

void SetProfile(Store& store, const std::string& profileId, const std::string& content) {
    store.Put(BlobKey("file-storage", profileId + "/profile"), content);
}

// Gives 0 for a player who never logged in. It takes no lock, and must not take the route's: the
// login handler calls it while holding that non-recursive mutex.
int ProfileLogins(const Store& store, const std::string& profileId) {
    const std::optional<std::string> kept = store.Get(LoginsKey(profileId));
    return kept ? std::stoi(*kept) : 0;
}

void AddProfileRoutes(BackendServer& server) {
    auto lock = std::make_shared<std::mutex>();
    server.Route("POST", "/api/profile/login", [lock](const Call& call) {
        const std::string& caller = call.caller;
        std::lock_guard guard(*lock);
        // Read and write share one lock, so two logins arriving at a count of 4 end at 6 and do
        // not both store 5.
        call.store.Put(LoginsKey(caller), std::to_string(ProfileLogins(call.store, caller) + 1));
        return Reply::Envelope(nullptr, true);
    });
}

}  // namespace Backend
