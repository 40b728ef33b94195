// The identity synchronisation of the user: restoring, finding or registering the backend
// identity, linking the accounts to it and gathering the save metadata of every linked
// identity.

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "core/util/StringHelper.h"
#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/TrackingManager.h"
#include "framework/online/IdentityService.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/OperationResult.h"
#include "framework/save/CloudSaveService.h"
#include "framework/save/SaveStorage.h"
#include "framework/user/QRUser.h"
#include "framework/user/QRUserData.h"
#include "framework/user/SocialInterfaceDevice.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Framework::User {

using Online::AuthInfo;
using Online::IdentityBundle;
using Online::IdentityService;
using Online::OperationResult;

namespace {

std::string IdentityText(const std::optional<IdentityBundle>& identity) {
    return identity ? identity->ToString() : "null";
}

}  // namespace

// Builds the entry that stands for the active identity under LocalSource. Without the identity
// service the identity stays empty, and without a metadata provider the progress keeps its
// default, so a caller still gets a usable entry.
IdentityFetchResult QRUser::GetLocalFetchResult() {
    IdentityFetchResult local;
    local.source = LocalSource;
    if (IdentityService* identities = IdentityService::Instance()) local.identity = identities->ActiveIdentity();
    if (Save::CloudSaveService::HasMetadataProvider())
        local.progress = static_cast<float>(Save::CloudSaveService::GetLocalSaveMetadata().Progress);
    return local;
}

// Looks for an identity in a fixed order: the stored user record, then the device link, and only
// then a new registration. Each step runs only while the service still has no active identity.
// FinishLogin ends every path, also the one without an identity service.
Engine::Routine QRUser::SynchronizeIdentities() {
    IdentityService* identities = IdentityService::Instance();
    if (identities != nullptr) {
        std::string lines;
        for (const auto& s : SocialInterfaces)
            lines += Base::Format("{0}: {1} - {2}\n", {s->name, s->GetUserId(), s->GetUserName()});
        Log::TraceCategory(LogId, "SocialLoginDone with ids:\n{0}Name: {1}", lines, GetPlayerName());
        const auto record = UserData();
        // Restoring comes before the check below, so a returning user goes straight to verifying
        // links. An empty profile id leaves the service as it is.
        if (record && !record->ProfileId().empty()) identities->SetActiveIdentity(record->ProfileId(), record->OnlineToken());

        if (identities->HasActiveIdentity()) {
            Log::TraceCategory(LogId, "Active identity found. Verifying social network links.");
            co_await SyncSocialIdentitiesFromLocal();
        } else {
            Log::TraceCategory(LogId, "No active identity found. Searching for identity on social networks...");
            std::vector<Engine::RoutineHandle> searches;
            // The lookups run side by side, and the wait below lasts until none of them is
            // running. The list of handles lives in this routine, so the waiting lambda can hold
            // it by reference.
            for (std::size_t i = 0; i < SocialInterfaces.size(); ++i)
                searches.push_back(SystemUpdater::StartCoroutine(SocialInterfaces[i]->FetchLinkedIdentity()));
            co_await Engine::WaitUntil([&searches] {
                return std::none_of(searches.begin(), searches.end(), [](const Engine::RoutineHandle& h) { return h.IsRunning(); });
            });

            // Fetching records a link without activating it, so the device link still has to be
            // applied here.
            if (!identities->HasActiveIdentity() && Device != nullptr && Device->HasLinkedIdentity()) {
                Log::TraceCategory(LogId, "Applying device identity: {0}", Device->GetLinkedIdentity()->ToString());
                SocialInterfaceDevice* device = Device;
                co_await device->ApplyLinkedIdentity();
            }
            // Applying returns no result, so the service is asked again. If the activation did not
            // take hold, a new identity is registered.
            if (identities->HasActiveIdentity()) {
                Log::TraceCategory(LogId, "An associated identity was found!");
            } else {
                Log::TraceCategory(LogId, "No identity found on social networks. Creating a new one...");
                co_await CreateIdentity();
            }
        }
    }
    FinishLogin();
}

// Registers a new identity, waits for its login and then links the device and the accounts to it.
// Only the registration is retried; once it succeeds, the loop ends whatever happens afterwards.
Engine::Routine QRUser::CreateIdentity() {
    IdentityService* identities = IdentityService::Instance();
    OperationResult<IdentityBundle> result;
    int triesLeft = RegistrationTries;
    float pause = RegistrationBackoffSeconds;
    bool first = true;
    // The counter is tested last, so it drops only when another try really starts. With three
    // tries that all fail, GenerateIdentity runs three times, with pauses of p and 2p between them
    // for a first pause of p.
    while (identities != nullptr && !result.Successful() && triesLeft-- > 0) {
        if (!first) {
            Engine::WaitForSecondsRealtime backoff(pause);
            co_await backoff;
            pause *= 2;
        }
        first = false;
        co_await identities->GenerateIdentity(true, &result);
        // A failure returns to the loop condition, which decides whether a try is left. Success
        // without data also ends the loop there, because the condition looks at Successful()
        // alone.
        if (!(result.Successful() && result.HasData())) continue;

        Log::TraceCategory(LogId, "Identity creation successful. Waiting for auth...");
        const IdentityBundle created = *result.Data;
        float waited = 0;
        // Registration and login finish separately, so the login state is polled once per frame.
        // The time is summed from unscaled deltas, so a slowed or paused game clock does not
        // stretch the limit.
        while (!Online::OnlineCore::LoggedIn() && waited < RegistrationLoginTimeout) {
            co_await Engine::NextFrame{};
            waited += Engine::Time::unscaledDeltaTime();
        }
        if (!Online::OnlineCore::LoggedIn()) {
            Log::ErrorCategory(LogId, "The new identity did not log in within {0} s; ending the login without it.",
                               RegistrationLoginTimeout);
            break;
        }
        SocialInterfaceDevice* device = Device;
        // The fetch must come before the link, because LinkIdentity refuses until the presence of
        // a link has been verified. Passing false keeps a link that this fetch may have just
        // discovered.
        if (device != nullptr && !device->HasLinkedIdentity()) {
            Log::TraceCategory(LogId, "Creating 1st time device interface");
            co_await device->FetchLinkedIdentity();
            std::optional<IdentityBundle> link = created;
            co_await device->LinkIdentity(link, false);
        } else if (device != nullptr && !(*device->GetLinkedIdentity() == created)) {
            Log::ErrorCategory(LogId, "Unexpected device identity does not match local one");
        }
        co_await SyncSocialIdentitiesFromLocal();
    }
}

// Hands the fetched identities to the user record first and counts the logs afterwards, so the
// event is built after this login's entries were registered.
void QRUser::FinishLogin() {
    Log::TraceCategory(LogId, "Login process done.");
    const auto record = UserData();
    if (record) {
        for (const auto& [source, entry] : fetchedIdentities)
            if (source != LocalSource && entry.identity)
                record->RegisterIdentityLog(entry.source, entry.identity->ProfileId, entry.progress);
    }
    TrackingManager::Properties properties;
    // Each known network starts at "0", so the event carries its property even when no log exists
    // for it. The loop below overwrites the networks that have one.
    for (const std::string& name : allSocialInterfaceNames()) properties["totalIdentityCount_" + name] = "0";
    // A set, because one profile may appear on several networks. With profile A logged on two
    // networks and B on one of them, the network counts are 2 and 1, while the total is 2.
    std::set<std::string> profiles;
    if (record) {
        if (const auto logs = record->identityLogs()) {
            for (const auto& [network, list] : *logs) {
                const std::size_t count = list ? list->size() : 0;
                properties["totalIdentityCount_" + network] = std::to_string(count);
                if (list)
                    for (const LogActivity& activity : *list) profiles.insert(activity.profileId);
            }
        }
    }
    // The distinct profiles seen over all networks.
    properties["totalIdentityCount"] = std::to_string(profiles.size());
    TrackingManager::Instance()->LogEvent("SocialLoginDone", properties);
}

// Brings the accounts in line with the active identity. The device always follows it; any other
// account keeps its own identity if that one has more progress.
Engine::Routine QRUser::SyncSocialIdentitiesFromLocal() {
    IdentityService* identities = IdentityService::Instance();
    if (identities == nullptr || !identities->HasActiveIdentity()) co_return;
    Log::TraceCategory(LogId, "SyncSocialIdentitiesFromLocal");
    const IdentityBundle active = *identities->ActiveIdentity();

    // The device is linked before the metadata is gathered, so that its entry below is built from
    // the new link. The fetch inside satisfies LinkIdentity's demand for a verified link state.
    if (SocialInterfaceDevice* device = Device; device != nullptr && !(device->HasLinkedIdentity() && *device->GetLinkedIdentity() == active)) {
        co_await device->FetchLinkedIdentity();
        std::optional<IdentityBundle> link = active;
        co_await device->LinkIdentity(link, true);
    }

    co_await UpdateAllMetaData(false);

    const IdentityFetchResult* found = fetchedIdentities.Find(LocalSource);
    if (found == nullptr) co_return;
    // A copy, because the map may change while the loop below waits for LinkIdentity. For the same
    // reason the loop walks a snapshot of the keys and looks each one up again. Sorting makes the
    // order of the links and of the report independent of the map.
    const IdentityFetchResult local = *found;
    std::vector<std::string> keys;
    for (const auto& [key, entry] : fetchedIdentities) keys.push_back(key);
    std::sort(keys.begin(), keys.end());

    // Both lists grow together, so after joining, the n-th progress belongs to the n-th source.
    std::vector<std::string> overridden;
    std::vector<std::string> progresses;
    for (const std::string& key : keys) {
        if (key == LocalSource) continue;
        const IdentityFetchResult* at = fetchedIdentities.Find(key);
        if (at == nullptr) continue;
        const IdentityFetchResult entry = *at;
        Log::TraceCategory(LogId, "SyncSocialIdentitiesFromLocal: Checking " + entry.source);
        SocialInterface* s = GetSocialInterface(entry.source);
        if (s == nullptr) continue;
        bool relink = false;
        if (s->HasLinkedIdentity()) {
            // Only strictly greater progress protects a differing link. With local progress 10, an
            // account at 12 is left alone, while one at 10 or 8 is relinked.
            relink = !(*s->GetLinkedIdentity() == active) && !(entry.progress > local.progress);
        } else {
            // No link is known. It is created only if a lookup confirmed that there is none; an
            // unverified account is left for a later sync.
            relink = s->linkPresenceVerified;
        }
        if (!relink) continue;
        co_await s->LinkIdentity(local.identity, true);
        overridden.push_back(entry.source);
        progresses.push_back(Base::Format("{0}", {entry.progress}));
    }

    if (!overridden.empty()) {
        const TrackingManager::Pair current{"progressCurrent", Base::Format("{0}", {local.progress})};
        const TrackingManager::Pair sources{"overridenSocials", StringHelper::Join(overridden, ",")};
        const TrackingManager::Pair values{"overridenProgress", StringHelper::Join(progresses, ",")};
        TrackingManager::Instance()->LogEvent("Override Social Identities", current, sources, values);
        CrashlyticsHelper::LogEvent("Override Social Identities", current, sources, values);
    }
    Log::TraceCategory(LogId, "SyncSocialIdentitiesFromLocal END");
}

// Works in three passes: fetch the links, read the metadata once per distinct identity, then write
// one entry per account. Without forceUpdate, accounts that already have metadata are not fetched
// again.
Engine::Routine QRUser::UpdateAllMetaData(bool forceUpdate) {
    std::unordered_map<IdentityBundle, Save::SaveMetadata> metadata;
    std::unordered_map<IdentityBundle, AuthInfo> logins;
    IdentityService* identities = IdentityService::Instance();
    if (identities != nullptr && identities->HasActiveIdentity()) fetchedIdentities.Set(LocalSource, GetLocalFetchResult());

    std::vector<IdentityBundle> linked;
    for (std::size_t i = 0; i < SocialInterfaces.size(); ++i) {
        SocialInterface* s = SocialInterfaces[i].get();
        if (!forceUpdate) {
            const IdentityFetchResult* entry = fetchedIdentities.Find(s->name);
            if (entry != nullptr && entry->metaData) continue;
        }
        co_await s->FetchLinkedIdentity();
        // Accounts often share an identity, so duplicates are dropped here. Three accounts linked
        // to the same identity cost one token and one metadata read.
        if (s->HasLinkedIdentity() && std::find(linked.begin(), linked.end(), *s->GetLinkedIdentity()) == linked.end())
            linked.push_back(*s->GetLinkedIdentity());
    }

    for (const IdentityBundle& identity : linked) {
        if (identities == nullptr) break;
        OperationResult<AuthInfo> login;
        co_await identities->GenerateApiToken(identity, &login, false);
        if (!login.Successful() || !login.HasData()) {
            Log::ErrorCategory(LogId, "IdentityService.GenerateApiToken Failure for {0} - Code {1}: ", identity.ToString(),
                               login.Code);
            // A failure affects this identity alone. Its accounts simply find no metadata in the
            // last pass.
            continue;
        }
        Save::SaveStorage* storage = Save::SaveStorage::Instance();
        if (storage == nullptr) continue;
        Save::SaveStorage::MetadataResult read;
        std::optional<AuthInfo> auth = *login.Data;
        co_await storage->FetchMetadata(&read, auth);
        if (read.Successful() && read.HasData()) {
            metadata[identity] = read.Data->Data;
            logins[identity] = *login.Data;
        }
    }

    for (std::size_t i = 0; i < SocialInterfaces.size(); ++i) {
        SocialInterface* s = SocialInterfaces[i].get();
        const std::optional<IdentityBundle>& identity = s->GetLinkedIdentity();
        const auto meta = identity ? metadata.find(*identity) : metadata.end();
        const bool found = meta != metadata.end();
        // Without new metadata an existing entry stays, so a failed read does not wipe earlier
        // progress. An account with no entry still gets one, which lets the sync consider it for
        // linking. With forceUpdate the entry is replaced in either case.
        if (!forceUpdate && !found && fetchedIdentities.ContainsKey(s->name)) continue;
        IdentityFetchResult entry;
        entry.source = s->name;
        entry.identity = identity;
        if (found) {
            entry.progress = static_cast<float>(meta->second.Progress);
            entry.profileLevel = meta->second.ProfileLevel;
            entry.metaData = meta->second;
            entry.authInfo = logins[*identity];
        }
        fetchedIdentities.Set(s->name, std::move(entry));
    }

    for (const auto& [source, entry] : fetchedIdentities)
        Log::TraceCategory(LogId, "{0} - {1} - Progress: {2}", entry.source, IdentityText(entry.identity), entry.progress);
}

}  // namespace Framework::User
