#pragma once
// The stand-in's gift check, on its route table: POST "/api/gifter/check" answers the
// MessagePack envelope around the list of texts kept for the caller (Call::caller) under
// the store's "gifter/<profile id>" (a JSON array of texts); an empty list when none is kept.
// Tests set the list with SetGifts.

#include <string>
#include <vector>

namespace Backend {

class BackendServer;
class Store;

void AddGifterRoutes(BackendServer& server);

void SetGifts(Store& store, const std::string& profileId, const std::vector<std::string>& gifts);

}  // namespace Backend
