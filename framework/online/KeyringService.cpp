/*
 * Reads and writes keyring entries over the game API, running each request directly on the result
 * in use, so the data is decoded from that result's own response. GetKey and PutKey check their
 * input, send, decode on success and then finish. LoadThirdPartyKey sends nothing itself: it
 * builds the account's entry and goes through GetKey.
 */
#include "framework/online/KeyringService.h"

#include <optional>
#include <utility>

namespace Framework::Online {

Engine::Routine KeyringService::GetKey(KeyringAuth auth, KeyringEntry entry, OperationResult<KeyringEntry>* result) {
    OperationResult<KeyringEntry> own;
    if (result == nullptr) result = &own;
    if (entry.Owner.empty() || entry.Key.empty() || auth.Network.empty()) co_return;
    // The checks must come before this line, which empties both arguments. The values follow the
    // field order of KeyringOperation: entry, then auth.
    const KeyringOperation operation{std::move(entry), std::move(auth)};
    RequestParams request = MessagePackPost(serviceName, "/query", operation);
    co_await RunRequest(std::move(request), result);
    if (result->Successful()) {
        std::optional<KeyringPack> pack = DecodeResponse<KeyringPack>(result->ResponseData);
        // front() needs a key to be there, hence the empty check; of two keys only the first is
        // kept.
        if (pack && !pack->Keys.empty()) result->Data = std::move(pack->Keys.front());
    }
    result->Finish();
}

Engine::Routine KeyringService::PutKey(KeyringEntry entry, OperationResult<KeyringEntry>* result) {
    OperationResult<KeyringEntry> own;
    if (result == nullptr) result = &own;
    if (entry.Owner.empty() || entry.Key.empty() || entry.Network.empty()) co_return;
    RequestParams request;
    request.Method = "PUT";
    request.Url = MakeGameApiUrl(serviceName, "");
    request.Body = MessagePack().Serialize(entry);
    co_await RunRequest(std::move(request), result);
    if (result->Successful()) result->Data = DecodeResponse<KeyringEntry>(result->ResponseData);
    result->Finish();
}

Engine::Routine KeyringService::LoadThirdPartyKey(std::string network, std::string fbid, std::string token,
                                                  OperationResult<IdentityBundle>* result) {
    OperationResult<IdentityBundle> own;
    if (result == nullptr) result = &own;
    if (fbid.empty() || token.empty()) co_return;
    OperationResult<KeyringEntry> entry;
    KeyringAuth auth{network, std::move(token)};
    // The network is copied into both records, so it must not be moved into the first.
    KeyringEntry account{network, std::move(fbid), "account", ""};
    co_await GetKey(std::move(auth), std::move(account), &entry);
    // With an empty network GetKey returns before sending, and the code copied is the one a new
    // result starts with.
    result->Code = entry.Code;
}

}  // namespace Framework::Online
