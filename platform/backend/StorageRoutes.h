#pragma once
// The stand-in's blob storages, on its route table:
// - "file-storage": GET and PUT of "/api/file-storage/raw/<name>" (404 for a missing blob),
//   POST of {"names":[...]} to "/api/file-storage/batch", answered by
//   {"context":null,"files":{"<name>":"<Base64>",...}} with the known names in the order
//   asked;
// - "volatile-storage": the same raw paths, and a MessagePack batch ({"Context","Names"})
//   answered by the MessagePack envelope around {"Context":nil,"Files":{name: binary}}.
// Every route is for logged-in callers (BackendServer.h). A player writes only below its own
// profile id (the caller followed by "/"; 401 otherwise) and never through an empty, "." or
// ".." segment (400). It reads its own blobs, the public ones of other players
// ("<profile id>/profile" of the file storage, "<profile id>/presence" of the short-lived
// one) and blobs that belong to no player the store knows (Identities.h: the game's own,
// such as "patch/..."); any other read, or a batch that names one, is 401. Blobs are kept in
// the store under "<service>/<name>"; tests may fill them there.

#include <string>

namespace Backend {

class BackendServer;

void AddStorageRoutes(BackendServer& server);
// The store key of a blob of the service ("file-storage" or "volatile-storage").
std::string BlobKey(const std::string& service, const std::string& name);

}  // namespace Backend
