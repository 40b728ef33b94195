#pragma once
// The stand-in's save functions, on its route table; add them before the identity routes,
// whose catch-all for cloud functions would answer these paths first:
//
//   Backend::AddSaveRoutes(backend);
//   Backend::AddIdentityRoutes(backend);
//
// POST "/<env>-save-write", "/<env>-save-metadata" and "/<env>-save-content", MessagePack
// both ways. Each answers for the caller, the identity on the request (BackendServer.h: its
// issued token checked, or with identity off its "X-VK-ProfileId" as sent); without one,
// 401. So a read made with another identity's headers reads that identity's save, whoever
// else is logged in.
// - save-write with a pack {"metadata": {...}, "content": {"files": {...}}, "filename"}
//   replaces the profile's save (400 without a metadata or content map) and answers with
//   the pack as kept.
// - save-metadata answers the envelope {"status": 200, "data": <metadata>}, save-content
//   {"status": 200, "data": {"files": {...}}}; 404 for a profile without a save.
// The save is kept in the store as MessagePack under "save/<profile id>/metadata" and
// "save/<profile id>/content"; tests may fill or read it there.

#include <string>

namespace Backend {

class BackendServer;
class Store;

void AddSaveRoutes(BackendServer& server);
// The store key of a profile's save metadata or content ("metadata", "content").
std::string SaveKey(const std::string& profileId, const std::string& part);

}  // namespace Backend
