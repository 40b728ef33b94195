#pragma once
// The stand-in's profile service, on its route table:
// - "/api/profile/login" without a body: counts a login of the caller (Call::caller) and
//   answers the envelope around nil, as MessagePack.
// The players' public profiles are blobs of the file storage (StorageRoutes.h) named
// "<profile id>/profile"; SetProfile keeps one there.

#include <optional>
#include <string>

namespace Backend {

class BackendServer;
class Store;

void AddProfileRoutes(BackendServer& server);

// Keeps the profile blob of the player with the content.
void SetProfile(Store& store, const std::string& profileId, const std::string& content);
// The logins counted for the profile.
int ProfileLogins(const Store& store, const std::string& profileId);

}  // namespace Backend
