#pragma once
// The stand-in's keyring, on its route table: PUT "/api/keyring" of {network, owner, key,
// value} keeps the entry (store key "keyring/<network>/<owner>/<key>") and answers the
// MessagePack envelope around it; POST "/api/keyring/query" of {entry, auth: {mode, token}}
// answers {"keys": [the stored entry]} or {"keys": []}. A body without those texts gets 400.

namespace Backend {

class BackendServer;

void AddKeyringRoutes(BackendServer& server);

}  // namespace Backend
