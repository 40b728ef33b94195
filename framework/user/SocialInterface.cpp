/*
 * Keeps the link between an account of one network and a backend identity, and looks up the
 * profile ids that belong to social ids. FetchLinkedIdentity reads the link from the user secrets
 * and sets linkPresenceVerified once the answer is definite; LinkIdentity and ApplyLinkedIdentity
 * refuse to work before that, so a fetch has to come first. A successful fetch or upload ends in
 * SaveLinkedIdentity, which updates the link and its profile id together. The id lookups send ids
 * in the form SocialId gives them and strip the network prefix from the answers.
 */
#include "framework/user/SocialInterface.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/GameplayException.h"
#include "framework/online/IdMapperService.h"
#include "framework/online/IdentityService.h"
#include "framework/online/JournalService.h"
#include "framework/online/OperationResult.h"
#include "framework/online/RetryOptions.h"
#include "framework/online/UserSecrets.h"
#include "framework/user/SocialUserHooks.h"
#include "framework/user/internal/ConnectionProfileId.h"
#include "framework/user/internal/LinkedIdentityRecord.h"
#include "framework/util/CacheHelper.h"
#include "platform/base/Exception.h"
#include "platform/base/Utf16.h"

namespace Framework::User {

using Online::IdentityBundle;
using Online::OperationResult;

namespace {

// Clears the flag when the routine ends, also when it is stopped while it waits.
struct FlagGuard {
    // Held by reference, so the owner of the flag must outlive the routine that holds the guard.
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

// {"profileId": "<id>"}, the id written as a JSON string.
std::vector<std::uint8_t> AccountLinkPayload(const std::string& profileId) {
    // dump() adds the quotes and escapes the content, so an id such as a"b becomes "a\"b" and the
    // text stays valid JSON.
    const std::string text = "{\"profileId\": " + Json(profileId).dump() + "}";
    return {text.begin(), text.end()};
}

}  // namespace

SocialInterface::SocialInterface(std::string name) : name(std::move(name)) {}

// Derived from the user id alone, so the same account gets the same token in every session. Both
// the read and the upload of the link pass it, and they have to agree. Without a user the token is
// empty.
std::string SocialInterface::GetUserToken() {
    const std::string userId = GetUserId();
    if (userId.empty()) return "";
    return std::to_string(Base::Utf16::StableHash(userId));
}

void SocialInterface::ShowInterface() {
    throw Base::NotImplementedException("ShowInterface() not implemented yet for: " + name);
}

void SocialInterface::ConnectToService() {
    // Set before the call, because an implementation may confirm the connection at once. In the
    // reverse order the flag would be left true after such a confirmation.
    IsConnecting = true;
    ConnectToServiceImpl();
}

void SocialInterface::Connect(ConnectEnd onConnectEnd) {
    IsConnecting = true;
    ConnectImpl(std::move(onConnectEnd));
}

void SocialInterface::Disconnect() {
    IsConnecting = false;
    DisconnectImpl();
}

// Ends the attempt that ConnectToService or Connect began. The flag is cleared before the hook
// runs, so a listener already sees the attempt as over.
void SocialInterface::ConfirmServiceConnection() {
    IsConnecting = false;
    if (SocialUserHooks::ConnectionEnd) SocialUserHooks::ConnectionEnd(*this);
}

bool SocialInterface::IsLinkedWithCurrentProfile() {
    return LinkedIdentityProfileId() == Internal::ConnectionProfileId();
}

// Compares the profile id only, so a bundle that differs in other parts still matches.
// LinkIdentity compares the whole bundle instead.
bool SocialInterface::LinkIdentityMatchCurrentIdentity(const IdentityBundle& identity) {
    return LinkedIdentityProfileId() == identity.ProfileId;
}

// An empty identity is ignored, so this cannot be used to clear a link.
void SocialInterface::SaveLinkedIdentity(const std::optional<IdentityBundle>& identity) {
    if (!identity) return;
    SetLinkedIdentityProfileId(identity->ProfileId);
    linkedIdentity = identity;
}

// Returns null when no hook is installed, so callers have to check the pointer.
IdentityFetchResult* SocialInterface::GetFetchResult() {
    return SocialUserHooks::FetchResult ? SocialUserHooks::FetchResult(name) : nullptr;
}

// Can be called repeatedly: it returns at once while disconnected or after the link state was
// verified. A success with a readable answer or a 404 settles that state; any other outcome leaves
// it open, so the next call asks again.
Engine::Routine SocialInterface::FetchLinkedIdentity() {
    if (!IsConnected() || linkPresenceVerified) co_return;
    Online::IdentityService* identities = Online::IdentityService::Instance();
    if (!identities) {
        Log::WarningCategory(LogginLogId(), "IdentityService not activated yet");
        co_return;
    }
    Online::UserSecrets* secrets = Online::UserSecrets::Instance();
    if (!secrets) {
        Log::WarningCategory(LogginLogId(), "UserSecrets not activated yet");
        co_return;
    }
    // If the known profile id already belongs to the active identity, no request is needed. The
    // active bundle is saved as the link, which also fills linkedIdentity when only the profile id
    // was known.
    if (identities->HasActiveIdentity() && LinkIdentityMatchCurrentIdentity(*identities->ActiveIdentity())) {
        Log::TraceCategory(LogginLogId(), "Local identity is matching this account's identity.");
        SaveLinkedIdentity(identities->ActiveIdentity());
        linkPresenceVerified = true;
        co_return;
    }

    // Placed after the early exits, so the flag covers only the request and the handling of its
    // answer. The guard also clears it on the return after a decoding error.
    FlagGuard fetching(isFetchingLinkedIdentity);
    Log::TraceCategory(LogginLogId(), "Requesting social account linked identity...");
    OperationResult<Online::Blob> result;
    result.ApplyRetryOptions({2, 1.0f, Online::RetryOptions::ExponentialIncrementer});
    // Path, token and user id are kept in locals that live as long as the routine, so they stay
    // unchanged while the request waits.
    const std::string path = ContentPath;
    const std::string token = GetUserToken();
    const std::string userId = GetUserId();
    co_await secrets->GetSecret(path, &result, name, token, userId);

    if (result.Successful()) {
        std::optional<Internal::LinkedIdentityRecord> record;
        try {
            // The blob's content is preferred; the raw response is decoded when the result has no
            // data or the blob has no content.
            const std::vector<std::uint8_t> content =
                result.HasData() && result.Data->Content ? *result.Data->Content : result.ResponseData;
            // Decoded as an optional, so a stored null gives an empty record and counts as no
            // link, while malformed content throws.
            record = secrets->MessagePackCodec().Deserialize<std::optional<Internal::LinkedIdentityRecord>>(content);
        } catch (const std::exception& e) {
            const std::string text = std::string("Exception during IdentityBundle deserialize: ") + e.what();
            Log::ErrorCategory(LogginLogId(), text);
            CrashlyticsHelper::LogException(GameplayException(LogginLogId(), text));
            // Leaves linkPresenceVerified false. Unreadable content is not taken for a missing
            // link, so LinkIdentity will not overwrite it.
            co_return;
        }
        // Set for an empty record too: the server has answered, and a first link may now be
        // created.
        linkPresenceVerified = true;
        if (record) {
            SaveLinkedIdentity(record->ToBundle());
            Log::TraceCategory(LogginLogId(), "Linked identity successfully retrieved.");
        } else {
            Log::TraceCategory(LogginLogId(), "Linked identity retrieved was null after deserialization.");
        }
    } else if (result.Code == 404) {
        Log::WarningCategory(LogginLogId(), "No identity found");
        // A 404 is a definite answer that nothing is stored, unlike other failures, so linking
        // becomes possible.
        linkPresenceVerified = true;
    } else {
        Log::ErrorCategory(LogginLogId(), "UserSecrets.GetSecret Failed");
        linkPresenceVerified = false;
    }
}

// Uploads the identity as the account's link and then registers the id mapping. It gives back no
// result; callers can tell the outcome from the linked identity.
Engine::Routine SocialInterface::LinkIdentity(std::optional<IdentityBundle> identity, bool overrideActiveIdentity) {
    // Without the override, any existing link stops the call here, even one to the same identity.
    if (HasLinkedIdentity() && !overrideActiveIdentity) {
        Log::ErrorCategory(LogginLogId(),
                           "Cannot override account identity. This account already has an associated identity. "
                           "Please use the account identity to avoid any cloud save lose.");
        co_return;
    }
    // Applies with the override as well, so a link on the server that was never looked up is not
    // replaced unnoticed.
    if (!linkPresenceVerified) {
        Log::ErrorCategory(LogginLogId(), "Cannot associate account identity, you need to check there is one before.");
        co_return;
    }
    if (!identity) co_return;

    // An equal bundle skips the upload and goes on to the mapping. The same profile id with other
    // parts changed is uploaded again.
    if (!(linkedIdentity && *linkedIdentity == *identity)) {
        Online::UserSecrets* secrets = Online::UserSecrets::Instance();
        if (!secrets) {
            Log::WarningCategory(LogginLogId(), "UserSecrets not activated yet");
            co_return;
        }
        std::vector<std::uint8_t> content = secrets->MessagePackCodec().Serialize(Internal::LinkedIdentityRecord::From(*identity));
        Log::TraceCategory(LogginLogId(), "Linking identity on server... (Details: Content.Length: " +
                                              std::to_string(content.size()) + ") \n");
        OperationResult<Online::Blob> result;
        result.ApplyRetryOptions(Online::RetryOptions::RetryWithDefaults());
        const std::string path = ContentPath;
        const std::string token = GetUserToken();
        const std::string userId = GetUserId();
        co_await secrets->PutPlayerSecret(path, std::move(content), &result, name, token, userId);
        if (result.Successful()) {
            Log::TraceCategory(LogginLogId(), "LinkingSocialNetwork successful. " + identity->ToString());
            // The link is taken over only after the server accepted it. A failed upload keeps the
            // old link, so a later sync sees the difference and can try again.
            SaveLinkedIdentity(identity);
            if (Online::JournalService* journal = Online::JournalService::Instance()) {
                Online::JournalEntry entry;
                entry.JournalId = SocialId(userId);
                entry.Kind = "AccountLink";
                entry.Payload = AccountLinkPayload(identity->ProfileId);
                // Started on its own and not awaited, with no result passed, so the link stands
                // whether or not the journal entry arrives.
                SystemUpdater::StartCoroutine(journal->AddEntry(std::move(entry), nullptr));
            }
        } else {
            Log::TraceCategory(LogginLogId(), "Failed to link identityBundle to socialInterface: " + name);
            CrashlyticsHelper::LogException(GameplayException(
                LogginLogId() + "PutPlayerSecret - " + name + " - " + std::to_string(result.Code),
                " request was unsuccessful"));
        }
    }

    // Reached after a failed upload too, and then registers the link still in force. If A was
    // linked and the upload of B failed, the mapping names A.
    if (linkedIdentity) {
        if (Online::IdMapperService* mapper = Online::IdMapperService::Instance())
            mapper->RegisterIdMapping(SocialId(GetUserId()), linkedIdentity->ProfileId, nullptr);
    }
}

// Activates the linked identity. The two checks tell apart a link that was never looked up and a
// lookup that found none.
Engine::Routine SocialInterface::ApplyLinkedIdentity() {
    Online::IdentityService* identities = Online::IdentityService::Instance();
    if (!identities) co_return;
    if (!linkPresenceVerified) {
        Log::ErrorCategory("QRUser", "No identity, please fetch linked identity before trying to apply it.");
        co_return;
    }
    if (!linkedIdentity) {
        Log::ErrorCategory("QRUser",
                           "No identity, the current account has no linked identity, perhaps your should link your "
                           "current identity to this social account.");
        co_return;
    }
    // A copy, so the activation keeps working on the same identity if the link changes while it
    // waits.
    IdentityBundle identity = *linkedIdentity;
    co_await identities->Activate(identity, true);
}

// Removes each occurrence it meets, not only the leading one. With the name "ab", "ab-1ab-2" loses
// "ab-" at 0 and again at 1, which leaves "12".
std::string SocialInterface::WithoutPrefix(std::string socialId) const {
    const std::string prefix = name + "-";
    for (std::size_t at = socialId.find(prefix); at != std::string::npos; at = socialId.find(prefix, at))
        socialId.erase(at, prefix.size());
    return socialId;
}

// Reports a found profile only: if the id is unknown or the request fails, the callback is not
// called. The routine runs on the mapper but uses this object after its wait, so the interface
// must outlive it.
void SocialInterface::FetchProfileId(const std::string& socialId, IdFetched onIdFetched) {
    Online::IdMapperService* mapper = Online::IdMapperService::Instance();
    if (!mapper) return;
    mapper->StartCoroutine(AskProfileIds({SocialId(socialId)}, std::move(onIdFetched), false));
}

void SocialInterface::FetchProfileIds(const std::vector<std::string>& socialIds, IdFetched onIdFetched) {
    // With an empty name, WithoutPrefix would look for a bare hyphen and strip the hyphens out of
    // the ids themselves.
    if (name.empty()) {
        Log::Error("FetchProfileIds: name is null");
        return;
    }
    std::vector<std::string> requested;
    for (const std::string& id : socialIds) {
        // An empty id is dropped from the request and gets no callback, so callers may receive
        // fewer answers than the ids they passed.
        if (id.empty()) {
            Log::ErrorCategory(name, "FetchProfileIds: one requested ID is null or empty, ignoring it");
            continue;
        }
        requested.push_back(SocialId(id));
    }
    Online::IdMapperService* mapper = Online::IdMapperService::Instance();
    if (!mapper) return;
    mapper->StartCoroutine(AskProfileIds(std::move(requested), std::move(onIdFetched), true));
}

// Takes the ids and the callback by value, since it goes on after the caller has returned.
// reportMissing decides whether ids without a profile are answered with an empty value or passed
// over.
Engine::Routine SocialInterface::AskProfileIds(std::vector<std::string> requested, IdFetched onIdFetched,
                                               bool reportMissing) {
    Online::IdMapperService* mapper = Online::IdMapperService::Instance();
    if (!mapper) co_return;
    OperationResult<Online::GetIDMappingAnswer> result;
    // The ids are copied into the request because the list is needed again after the wait to find
    // those without an answer.
    Online::IdMapperService::GetIDMappingRequest request{requested};
    co_await mapper->GetIdsMapping(std::move(request), &result);
    if (!onIdFetched) co_return;
    if (!reportMissing) {
        if (result.HasData())
            for (const auto& [socialId, profileId] : result.Data->IdMapping) onIdFetched(WithoutPrefix(socialId), profileId);
        co_return;
    }
    if (result.Successful() && result.HasData()) {
        const auto& mapping = result.Data->IdMapping;
        for (const auto& [socialId, profileId] : mapping) onIdFetched(WithoutPrefix(socialId), profileId);
        // Compared in prefixed form, as both sides still carry the prefix. If 1 and 2 were
        // requested and only 1 is mapped, the callback gets 1 with its profile and then 2 with no
        // value.
        for (const std::string& id : requested)
            if (!mapping.contains(id)) onIdFetched(WithoutPrefix(id), std::nullopt);
        co_return;
    }
    if (result.Successful())
        Log::ErrorCategory(name, "GetIDMappingAnswer: r.Data is null");
    else
        Log::ErrorCategory(name, "GetIDMappingAnswer: request failed, code=" + std::to_string(result.Code));
    // After a failure each requested id is still answered, so a caller that counts the answers
    // does not wait forever.
    for (const std::string& id : requested) onIdFetched(WithoutPrefix(id), std::nullopt);
}

// Fills profilesId from the cache first and asks the service only for the rest. The map belongs to
// the caller and must stay alive until the routine ends.
Engine::Routine SocialInterface::GetProfileIdBySocialId(std::vector<std::string> socialIds, ProfileIds* profilesId) {
    auto& cache = CacheHelper::Get<std::string, std::string>(ProfileIdCacheName, ProfileIdCacheSeconds);
    Log::TraceCategory(name, "GetProfileIdBySocialId: Check cache data.");
    std::map<std::string, std::string> found;
    std::vector<std::string> missing;
    cache.GetAll(socialIds, found, missing);
    if (!found.empty()) {
        Log::TraceCategory(name, "GetProfileIdBySocialId: Found " + std::to_string(found.size()) + " entries in cache.");
        for (const auto& [socialId, profileId] : found) (*profilesId)[socialId] = profileId;
    }
    if (missing.empty()) co_return;
    // Entered before the request, so each missing id has a key however the routine ends. If a is
    // cached, b is not and the request fails, the result holds a with its profile and b with no
    // value.
    for (const std::string& id : missing) (*profilesId)[id] = std::nullopt;
    Log::TraceCategory(name, "GetProfileIdBySocialId: " + std::to_string(missing.size()) +
                                 " were not found in cache, requesting online...");
    Online::IdMapperService* mapper = Online::IdMapperService::Instance();
    if (!mapper) co_return;
    Online::IdMapperService::GetIDMappingRequest request;
    // The cache and the caller's map use plain ids, while the service expects the form from
    // SocialId; WithoutPrefix turns the answers back below.
    for (const std::string& id : missing) request.Ids.push_back(SocialId(id));
    OperationResult<Online::GetIDMappingAnswer> result;
    co_await mapper->GetIdsMapping(std::move(request), &result);
    if (!result.Successful()) {
        Log::TraceCategory(name, "GetProfileIdBySocialId: failure. Code:" + std::to_string(result.Code));
        co_return;
    }
    if (!result.HasData()) {
        Log::ErrorCategory(name, "GetProfileIdBySocialId: failure. results.Data is null.");
        co_return;
    }
    const auto& mapping = result.Data->IdMapping;
    Log::TraceCategory(name, "GetProfileIdBySocialId: success. Retrieved " + std::to_string(mapping.size()) +
                                 " profileId.");
    // The cache is looked up again, so nothing depends on the earlier reference staying valid
    // during the request.
    auto& again = CacheHelper::Get<std::string, std::string>(ProfileIdCacheName, ProfileIdCacheSeconds);
    for (const auto& [socialId, profileId] : mapping) {
        const std::string id = WithoutPrefix(socialId);
        (*profilesId)[id] = profileId;
        // Only mapped ids are cached. An id without a profile is requested again next time, so a
        // later registration can be noticed.
        again.Put(id, profileId);
    }
}

}  // namespace Framework::User
