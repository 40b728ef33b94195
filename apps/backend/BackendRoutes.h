#pragma once
// Every route set of the stand-in backend on one server, as cellblock-backend serves them:
// the save functions (a save per profile), the push-notification function, the prototype
// store (its access token from the environment variable CELLBLOCK_PROTOTYPE_TOKEN; while it
// is unset every request to the store gets 401), identity (register, login), time, cloud
// functions by name, user secrets (no network verifier is installed, so every secret request
// gets 401), the blob storages, the keyring, the id mapper, the journals, the counters, the
// live events, the mailboxes and the gift check.

namespace Backend {
class BackendServer;
}

namespace BackendApp {

void AddRoutes(Backend::BackendServer& server);

}  // namespace BackendApp
