#pragma once
// Every route set of the stand-in backend on one server, as cellblock-backend serves them, in
// the order they are tried: the save functions (a save per profile), the profanity check,
// the geo-IP lookup, the push-notification function, the prototype store (its access token
// from the environment variable CELLBLOCK_PROTOTYPE_TOKEN; while it is unset every request
// to the store gets 401), the leaderboards, identity (register, login), time and cloud
// functions by name, user secrets (the device's verifier is installed: a device's secret is
// read and written with its token, the stable hash of its id, so anyone who knows a device
// id may read and write its secrets; any other network's request gets 401), the blob
// storages, the keyring (its queries checked by the same verifiers), the id mapper, the
// journals, the counters, the live events, the mailboxes, the gift check, the second
// leaderboards with the patch table, the groups, the players' registry and the profiles.

namespace Backend {
class BackendServer;
}

namespace BackendApp {

void AddRoutes(Backend::BackendServer& server);

}  // namespace BackendApp
