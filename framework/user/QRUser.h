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
// Beside the login (QRUserPrivacy.cpp): the construction looks up once, over https, which
// country the device is in (the geo-IP host is a setting) and stores a non-empty answer in
// the user record through the main-thread queue; the privacy pop-up's answer is recorded
// with a screen capture, the local IPv4 address and the local date in the consent file of
// the persistent folder, and that file goes to the player's blob storage as soon as the
// connection has a profile id, then is deleted. Reading and deleting the file are tried
// ConsentFileTries times, waiting ConsentFileRetrySeconds of real time before the second
// try and doubling; then the failure is logged and the file stays for the next attempt.
//
// The user is the interfaces' SocialUserHooks while it exists. Tokens are never logged:
// identities appear in logs by their text form (the profile id). Main thread only; the
// routines run on the update-loop component and must end before Release.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Action.h"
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

    static constexpr const char* GDPRLogId = "GDPR";
    // Settings of the online country: the geo-IP host ("name" or "name:port", asked over
    // https; the stand-in backend answers the lookup) and the seconds its answer may take.
    // Empty, the default: no host is named and the country is not looked up online.
    static inline std::string GeoIpHost;
    static inline int OnlineCountryTimeoutSeconds = 30;
    // Settings of the consent file's reading and deleting: the tries at most, and the real
    // seconds waited before the second (doubled before each further one).
    static inline int ConsentFileTries = 5;
    static inline float ConsentFileRetrySeconds = 0.25f;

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

    // ---- The online country and privacy consent ----
    // The lookup's routine, once started (never cleared: one lookup per user).
    std::optional<Engine::RoutineHandle> onlineCountryRoutine;
    // The consent file's name in the persistent folder.
    std::string GDPRRegisteredDataPath = "GDPRRegisteredData";
    // The consent record's JSON text while it is held.
    std::optional<std::vector<std::uint8_t>> GDPRRegisteredData;
    // Runs once when the pop-up's next answer has been written.
    Action afterGDPRPopUpAction;

    // Starts CheckOnlineCountry on the update-loop component unless it was started already
    // or no geo-IP host is set.
    void RefreshOnlineCountry();
    // The lookup: a GET of the geo-IP host's "/api/freegeoip/json/"; a "country_code" that
    // is a non-empty text is stored on the main thread, anything else stores nothing (a
    // failed request is logged).
    static Engine::Routine CheckOnlineCountry();
    // Keeps afterPopUpAction, starts sending a record left by an earlier answer, and calls
    // `action` (which shows the pop-up) unless the record says consent was given and privacy
    // data may be shared.
    void CheckGDPRStatus(const Action& action, Action afterPopUpAction);
    // Starts SavePrivacyDataPopUpResultImp on the update-loop component.
    void SavePrivacyDataPopUpResult(bool result);
    // At the end of the frame: the record is written to the consent file, the kept action
    // runs once, the record's isGDPRResolved becomes the answer and the record is sent.
    Engine::Routine SavePrivacyDataPopUpResultImp(bool result);
    // Sends the record in the file, when there is one, once the connection has a profile id
    // (looked for every second), under "<profile id>/consent/<PlayId>/<yyyy-MM-dd of the
    // record>" through the storage for Medium durability; deletes the file after success.
    Engine::Routine UploadGDPRStatus(std::string registeredDataPath);
    // The consent file's path: the persistent folder and GDPRRegisteredDataPath.
    std::string GetPathForDocumentFiles() const;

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
