#pragma once
// The user of the application at run time: owns the account providers of this device (the
// device, the social network and Google Play), logs the player in at start and keeps, per
// source, the identity found there with the save metadata stored under it.
//
//   QRUser::Instantiate()->Login();          // once the save objects are loaded
//   QRUser::onFullLoginEnd().Add(done);      // the login and its synchronisation ended
//
// The login connects every interface, waits until none is still connecting (at most
// LoginTimeLimit seconds of scaled frame time, so a paused game never times out), switches
// the achievements on, then synchronises identities with the backend: it restores the
// identity of the user record, or finds one linked to an account, or registers a new one
// (up to 10 tries, waiting RegistrationBackoffSeconds before the second and doubling);
// it links the device and the accounts to the identity in use, gathers the save metadata
// of every linked identity and ends with identity logs and the "SocialLoginDone" event.
// After a registration the wait for the backend login gives up after
// RegistrationLoginTimeout real seconds, and the finishing step still runs.
//
// The user is the interfaces' SocialUserHooks while it exists. Tokens are never logged:
// identities appear in logs by their text form (the profile id). Main thread only; the
// routines run on the update-loop component and must end before Release.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/StrictSingleton.h"
#include "core/util/Dictionary.h"
#include "framework/user/IdentityFetchResult.h"
#include "platform/engine/Routine.h"

namespace Framework::User {

class QRUserData;
class SocialInterface;
class SocialInterfaceDevice;
class SocialInterfaceFacebook;
class SocialInterfaceGooglePlay;

class QRUser : public StrictSingleton<QRUser> {
public:
    using FetchedIdentities = Dictionary<std::string, IdentityFetchResult>;

    static constexpr const char* LogId = "QRUser";
    static constexpr const char* LogginLogId = "QRUser";
    static constexpr const char* LocalSource = "local";
    static constexpr float LoginTimeLimit = 60.0f;
    static constexpr int RegistrationTries = 10;
    // Settings of the registration: the real seconds the wait for the new identity's login
    // lasts at most, and the first pause between two tries (doubled after each).
    static inline float RegistrationLoginTimeout = 30.0f;
    static inline float RegistrationBackoffSeconds = 1.0f;

    // The identity service's network names, in this order.
    static const std::vector<std::string>& allSocialInterfaceNames();
    // A seven-digit number drawn once per process.
    static const std::string& DefaultPlayerName();
    static const std::vector<std::string>& firstName();
    static const std::vector<std::string>& secondName();

    // The interfaces of the instance (none without one; Device also none while device login
    // is off).
    static inline SocialInterfaceDevice* Device = nullptr;
    static inline SocialInterfaceFacebook* Facebook = nullptr;
    static inline SocialInterfaceGooglePlay* GooglePlay = nullptr;

    // Raised on the main thread, in the main-thread queue's next update, when an interface's
    // connection attempt ended.
    static HandlerList<SocialInterface&>& OnSocialLoginDone();
    // Raised when a login's synchronisation ended.
    static HandlerList<>& onFullLoginEnd();

    QRUser();
    ~QRUser();
    QRUser(const QRUser&) = delete;
    QRUser& operator=(const QRUser&) = delete;

    std::vector<std::unique_ptr<SocialInterface>> SocialInterfaces;
    bool isInitialLoggingDone = false;
    // Per source, in the order the sources were first added.
    FetchedIdentities fetchedIdentities;
    bool isLogging = false;

    // Starts the login routine on the update-loop component.
    void Login();
    Engine::Routine LoginRoutine();
    Engine::Routine SynchronizeIdentities();
    // Links the device and the accounts to the active identity where the local save is at
    // least as advanced as the account's.
    Engine::Routine SyncSocialIdentitiesFromLocal();
    // Fills fetchedIdentities: "local" and one entry per interface.
    Engine::Routine UpdateAllMetaData(bool forceUpdate);
    IdentityFetchResult GetLocalFetchResult();
    // Called by every interface when a connection attempt ended.
    void OnSocialInterfaceConnectionEnd(SocialInterface& socialInterface);

    SocialInterface* GetSocialInterface(const std::string& name);
    bool HasVerifiedIdentity(const std::string& name);
    bool IsSocialInterfaceLinked(const std::string& name);
    bool IsSocialInterfaceLinked();
    SocialInterface* GetPlatformSocialInterface();
    std::string GetPlatformSocialInterfaceId() const { return "google"; }
    void ShowSocialInterface();

    // The user record's flag; setting it adds (at the end) or removes the device interface.
    bool EnableDeviceLogin();
    void SetEnableDeviceLogin(bool value);

    static std::shared_ptr<QRUserData> UserData();
    // The record's player name when there is one, else DefaultPlayerName.
    std::string GetPlayerName();
    void SetCustomName(const std::string& customName);
    // A word of firstName followed directly by one of secondName.
    static std::string GetRandomName();

    bool IsInitialLoggingDone() const { return isInitialLoggingDone; }
    bool IsLogging() const { return isLogging; }
    void Reset() {}

private:
    template <class T>
    T* AddInterface(std::string name);
    // Steps 3 to 9 of the synchronisation: registration, the wait for its login and the
    // device's link.
    Engine::Routine CreateIdentity();
    void FinishLogin();
    bool Owns(const SocialInterface* socialInterface) const;

    // Interfaces removed from the list while routines may still use them.
    std::vector<std::unique_ptr<SocialInterface>> _removed;
};

}  // namespace Framework::User
