#pragma once
// The stand-in's development prototype store: one function, POST "/<env>-prototype-storage",
// that keeps files by full name. Every request must carry the header "authorization" with
// the store's access token (given here; an empty token refuses everything), else 401. The
// body is a JSON command:
// - {"cmd": "lst"}: {"list": [every stored name, in order]};
// - {"cmd": "get", "fname": n}: the stored content as plain text; 404 when none;
// - {"cmd": "put", "fname": n, "data": text}: keeps the text, answers "stored";
// - {"cmd": "del", "fname": n}: removes it, answers "deleted"; 404 when none;
// anything else 400. Files live in the store under "prototype/<name>".

#include <string>

namespace Backend {

class BackendServer;

void AddPrototypeStoreRoutes(BackendServer& server, std::string accessToken);
// The store key of a file.
std::string PrototypeKey(const std::string& fullName);

}  // namespace Backend
