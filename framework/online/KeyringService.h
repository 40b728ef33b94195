#pragma once
// Key-value entries owned by a social account (service "keyring"), in MessagePack. A read
// carries the social network's authorisation in its body; a write carries the entry alone.

#include "framework/online/IdentityBundle.h"
#include "framework/online/KeyringRecords.h"
#include "framework/online/OperationResult.h"
#include "framework/online/ServiceComponent.h"

namespace Framework::Online {

class KeyringService : public ServiceComponent<KeyringService> {
public:
    static constexpr std::string_view serviceName = "keyring";

    // POST of {entry, auth} to "/query"; on success Data is the first entry of the answer's
    // pack (none for a pack without keys). An empty owner, key or network sends nothing and
    // leaves the result unfinished.
    Engine::Routine GetKey(KeyringAuth auth, KeyringEntry entry, OperationResult<KeyringEntry>* result);
    // PUT of the entry to the service's bare address; on success Data is the entry answered.
    // An empty owner, key or network sends nothing and leaves the result unfinished.
    Engine::Routine PutKey(KeyringEntry entry, OperationResult<KeyringEntry>* result);
    // Asks the keyring for the key "account" of the owner (authorised by the network and
    // token) and leaves the keyring's code in the result, with no data and unfinished. An
    // empty owner or token sends nothing.
    Engine::Routine LoadThirdPartyKey(std::string network, std::string fbid, std::string token,
                                      OperationResult<IdentityBundle>* result);
};

}  // namespace Framework::Online
