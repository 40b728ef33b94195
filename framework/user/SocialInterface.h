#pragma once
// The user's connection to one account provider (the device, a social network) and the link
// between that account and a backend identity.
//
// The link lives on the backend in three places: the identity bundle as a user secret of
// the account under "varnok-account" (read and written with the provider's user id and
// token), a journal entry "AccountLink" for every new link, and the id mapper's record that
// the account's social id ("<name>-<user id>") belongs to the profile.
//
//   co_await social.FetchLinkedIdentity();              // is there a link? (verifies)
//   co_await social.LinkIdentity(active, false);        // writes it when there is none
//   co_await social.ApplyLinkedIdentity();              // logs the linked identity in
//
// Nothing may be linked before a fetch has verified the account (a 404 verifies it as
// unlinked); a fetch that failed otherwise, or whose secret does not decode, leaves it
// unverified so that the next fetch asks again. The interface reports to the user through
// SocialUserHooks. Linking messages go to the category "QRUser-<name>". Main thread only;
// the routines run on the update-loop component, and the interface must outlive them.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/IdentityBundle.h"
#include "platform/engine/Routine.h"

namespace Framework::User {

struct IdentityFetchResult;

class SocialInterface {
public:
    using ConnectEnd = std::function<void(bool connected, const std::string& error)>;
    // (social id without the provider's prefix, profile id; none when unknown).
    using IdFetched = std::function<void(const std::string& socialId, const std::optional<std::string>& profileId)>;
    using ProfileIds = std::map<std::string, std::optional<std::string>>;

    static constexpr const char* ContentPath = "varnok-account";
    static constexpr const char* ProfileIdCacheName = "GetProfileIdBySocialId";
    static constexpr int ProfileIdCacheSeconds = 900;

    explicit SocialInterface(std::string name);
    virtual ~SocialInterface() = default;
    SocialInterface(const SocialInterface&) = delete;
    SocialInterface& operator=(const SocialInterface&) = delete;

    bool IsConnecting = false;
    // "device", "facebook", "google", ...: the provider's name.
    std::string name;
    bool isFetchingLinkedIdentity = false;
    bool linkPresenceVerified = false;
    std::optional<Online::IdentityBundle> linkedIdentity;

    // "QRUser-" + name.
    std::string LogginLogId() const { return "QRUser-" + name; }

    virtual std::string GetUserId() { return ""; }
    virtual std::string GetUserName() { return ""; }
    // The token that authorises the account's secret: "" without a user id; otherwise the
    // user id's stable 32-bit hash (Base::Utf16::StableHash) in signed decimal. Fixed for
    // good: every stored secret of an account is reached through it.
    virtual std::string GetUserToken();
    virtual bool IsInitialized() { return false; }
    virtual bool IsConnected() { return false; }
    virtual void ConnectToServiceImpl() { IsConnecting = false; }
    virtual void ConnectImpl(ConnectEnd onConnectEnd) { (void)onConnectEnd; }
    virtual void DisconnectImpl() {}
    // NotImplementedException "ShowInterface() not implemented yet for: <name>".
    virtual void ShowInterface();
    // The profile id of the linked identity; the base keeps it in memory only.
    virtual std::string LinkedIdentityProfileId() { return _linkedIdentityProfileId; }
    virtual void SetLinkedIdentityProfileId(const std::string& profileId) { _linkedIdentityProfileId = profileId; }

    void ConnectToService();
    void Connect(ConnectEnd onConnectEnd);
    void Disconnect();
    // Clears IsConnecting and tells the user that the attempt ended.
    void ConfirmServiceConnection();

    const std::optional<Online::IdentityBundle>& GetLinkedIdentity() const { return linkedIdentity; }
    bool HasLinkedIdentity() const { return linkedIdentity.has_value(); }
    bool CanOverrideIdentity() const { return linkPresenceVerified; }
    // LinkedIdentityProfileId is the backend connection's profile id.
    bool IsLinkedWithCurrentProfile();
    bool LinkIdentityMatchCurrentIdentity(const Online::IdentityBundle& identity);
    // Keeps the identity as the linked one (its profile id too); none changes nothing.
    void SaveLinkedIdentity(const std::optional<Online::IdentityBundle>& identity);

    // Asks the backend for the account's linked identity (two attempts; 404 verifies the
    // account as unlinked). Nothing while not connected or once verified.
    Engine::Routine FetchLinkedIdentity();
    // Writes the identity as the account's link (after a verifying fetch; over an existing
    // link only with overrideActiveIdentity), adds the "AccountLink" journal entry and
    // registers the id mapping of the linked identity.
    Engine::Routine LinkIdentity(std::optional<Online::IdentityBundle> identity, bool overrideActiveIdentity);
    // Activates and logs in the linked identity (final).
    Engine::Routine ApplyLinkedIdentity();
    // The user's fetch result under name; nullptr when there is none.
    IdentityFetchResult* GetFetchResult();

    // The backend profiles of friends' ids on this provider (asked as "<name>-<id>").
    void FetchProfileId(const std::string& socialId, IdFetched onIdFetched);
    void FetchProfileIds(const std::vector<std::string>& socialIds, IdFetched onIdFetched);
    // Fills profilesId with the profile of every id: cached ones (900 s) at once, the others
    // first with none, then from the backend. The map must outlive the routine.
    Engine::Routine GetProfileIdBySocialId(std::vector<std::string> socialIds, ProfileIds* profilesId);

    // "<name>-<id>".
    std::string SocialId(const std::string& userId) const { return name + "-" + userId; }

private:
    // The id with every occurrence of "<name>-" removed.
    std::string WithoutPrefix(std::string socialId) const;
    Engine::Routine AskProfileIds(std::vector<std::string> requested, IdFetched onIdFetched, bool reportMissing);

    std::string _linkedIdentityProfileId;
};

}  // namespace Framework::User
