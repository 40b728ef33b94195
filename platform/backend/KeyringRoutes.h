#pragma once
// The stand-in's keyring, on its route table, for logged-in callers (BackendServer.h). An
// entry belongs to a social account (network, owner):
// - PUT "/api/keyring" of {network, owner, key, value} keeps the entry (store key
//   "keyring/<network>/<owner>/<key>") and answers the MessagePack envelope around it. The
//   profile that first wrote an entry is the only one that may write it again (401 for
//   another).
// - POST "/api/keyring/query" of {entry, auth: {mode, token}} answers {"keys": [the stored
//   entry]} or {"keys": []}, when the authorisation is the entry's network ("mode") with a
//   token that the network's verifier (UserSecretRoutes.h) accepts for the owner; else 401.
// A body without those texts gets 400.

#include <memory>

namespace Backend {

class BackendServer;
class SecretVerifiers;

void AddKeyringRoutes(BackendServer& server, std::shared_ptr<const SecretVerifiers> verifiers);

}  // namespace Backend
