#pragma once
// The persistent record of the person who plays on this device: the backend identity in use
// (profile id and account token), a random play id, launch counts and dates, the language,
// names and linked profile ids of the social networks, consent flags, the country, the
// advertising id, the install attribution and a log of the identities seen per network.
//
// It is the save object of the storage "QRUser" (file "QRUser.dat", saved every 0.01
// frame, cloud-saved) and a game logic: the registry takes it from its storage, or makes a
// new one, and runs Initialize once per start; everything else reaches it as Instance().
//
// Each property is a bag entry under a fixed key; an absent key reads as empty, false, 0 or
// the zero date. The JSON form has one member per property, named after it, in the order
// below; the bag key differs in places ("OnlineProfileId", "FirstLauchTime",
// "LastLauchTime"), and ProfileId and OnlineProfileId are two members over one key. The
// geolocated country code is kept in memory only (never in the file), and the computed
// properties (IsFirstLaunch, GeolocalizedCountry, GeolocalizedCountryCode,
// FacebookShortName) are left out of it. Reading the file sets the members in the order of
// the text, so the saved language is applied to the localization manager as it is read.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "framework/data/TypeInstance.h"
#include "framework/localization/Language.h"
#include "framework/save/IGameLogic.h"
#include "framework/save/SaveData.h"
#include "framework/user/InstallData.h"
#include "framework/user/LogActivity.h"
#include "platform/base/DateTime.h"

namespace Framework::User {

class QRUserData : public Save::SaveData, public IGameLogic {
public:
    using ActivityList = std::vector<LogActivity>;
    // Social network name -> the profiles seen there, most recent first.
    using IdentityLogs = Dictionary<std::string, std::shared_ptr<ActivityList>>;
    using TextList = std::vector<std::string>;

    static constexpr const char* LogId = "QRUser";
    // The advertising id of a device that does not allow tracking.
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    // GooglePlayAutoLogin of a first launch; the game sets it before the first Initialize.
    static inline bool GooglePlayAutoLoginAtFirstLaunch = false;

    QRUserData() = default;

    // The record the game-logic registry holds; null before it has been filled.
    static std::shared_ptr<QRUserData> Instance();

    // At every start: launch count and dates on the trusted clock, a play id, the language,
    // the saved login bundle when the identity is incomplete, the advertising-id request and
    // the trusted clock's offset.
    void Initialize() override;
    void OnDataUpdated() override {}

    // Records that the profile was seen on the network (nothing for an empty profile id):
    // one entry per profile, the newest first, no size limit.
    void RegisterIdentityLog(const std::string& socialInterface, const std::string& profileId, float progress);
    // The first non-empty of CustomName, FacebookShortName, GameCenterName, GooglePlayName
    // and RandomName; else "".
    std::string GetPlayerName();
    // A non-empty CustomCountryCode as it is; else the geolocated code, else the country of
    // the system language, in lower case; "us" when none or on any failure.
    std::string GetCountryCode();
    // Sets Language (which switches the localization manager) and logs "Language Change"
    // with "old" and "new". A value without a key sets an empty key.
    void SetLanguage(Localization::Language language);
    void SetLanguage(const std::string& key);
    // The localization manager's current language.
    Localization::Language GetLanguage() const;

    // Questions on the install record.
    bool IsOrganic();
    bool SourceNetworkContains(const std::string& id);
    bool SourceCampaignContains(const std::string& id);

    // The answer of the advertising-id request: a real id replaces the stored one, an
    // all-zero id is kept only when none is stored; an error changes nothing, is logged and
    // sent to crash reporting.
    void OnAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                         const std::string& errorMsg);

    // --- Properties (bag key in the comment where it differs from the name) ---------------
    bool isGDPRResolved() { return GetProperty<bool>("isGDPRResolved"); }
    void SetisGDPRResolved(bool v) { SetProperty("isGDPRResolved", v); }
    bool AllowPrivacyDataSharing() { return GetProperty<bool>("AllowPrivacyDataSharing"); }
    void SetAllowPrivacyDataSharing(bool v) { SetProperty("AllowPrivacyDataSharing", v); }
    // "OnlineProfileId", also read and written as OnlineProfileId.
    std::string ProfileId() { return Text("OnlineProfileId"); }
    void SetProfileId(const std::string& v) { SetProperty("OnlineProfileId", v); }
    std::string OnlineProfileId() { return Text("OnlineProfileId"); }
    void SetOnlineProfileId(const std::string& v) { SetProperty("OnlineProfileId", v); }
    std::string OnlineToken() { return Text("OnlineToken"); }
    void SetOnlineToken(const std::string& v) { SetProperty("OnlineToken", v); }
    std::string PlayId() { return Text("PlayId"); }
    void SetPlayId(const std::string& v) { SetProperty("PlayId", v); }
    std::int32_t LaunchCount() { return GetProperty<std::int32_t>("LaunchCount"); }
    void SetLaunchCount(std::int32_t v) { SetProperty("LaunchCount", v); }
    // "FirstLauchTime"
    Base::DateTime FirstLaunchDate() { return GetProperty<Base::DateTime>("FirstLauchTime"); }
    void SetFirstLaunchDate(const Base::DateTime& v) { SetProperty("FirstLauchTime", v); }
    // "LastLauchTime"
    Base::DateTime LastLaunchDate() { return GetProperty<Base::DateTime>("LastLauchTime"); }
    void SetLastLaunchDate(const Base::DateTime& v) { SetProperty("LastLauchTime", v); }
    std::string geolocalizedCountry() { return Text("geolocalizedCountry"); }
    void SetgeolocalizedCountry(const std::string& v) { SetProperty("geolocalizedCountry", v); }
    std::string CustomName() { return Text("CustomName"); }
    void SetCustomName(const std::string& v) { SetProperty("CustomName", v); }
    std::string RandomName() { return Text("RandomName"); }
    void SetRandomName(const std::string& v) { SetProperty("RandomName", v); }
    std::string FacebookName() { return Text("FacebookName"); }
    void SetFacebookName(const std::string& v) { SetProperty("FacebookName", v); }
    bool FacebookAutoLogin() { return GetProperty<bool>("FacebookAutoLogin"); }
    void SetFacebookAutoLogin(bool v) { SetProperty("FacebookAutoLogin", v); }
    std::string GameCenterName() { return Text("GameCenterName"); }
    void SetGameCenterName(const std::string& v) { SetProperty("GameCenterName", v); }
    std::string GooglePlayName() { return Text("GooglePlayName"); }
    void SetGooglePlayName(const std::string& v) { SetProperty("GooglePlayName", v); }
    bool GooglePlayAutoLogin() { return GetProperty<bool>("GooglePlayAutoLogin"); }
    void SetGooglePlayAutoLogin(bool v) { SetProperty("GooglePlayAutoLogin", v); }
    std::string FacebookLinkedIdentity() { return Text("FacebookLinkedIdentity"); }
    void SetFacebookLinkedIdentity(const std::string& v) { SetProperty("FacebookLinkedIdentity", v); }
    std::string GameCenterLinkedIdentity() { return Text("GameCenterLinkedIdentity"); }
    void SetGameCenterLinkedIdentity(const std::string& v) { SetProperty("GameCenterLinkedIdentity", v); }
    std::string GooglePlayLinkedIdentity() { return Text("GooglePlayLinkedIdentity"); }
    void SetGooglePlayLinkedIdentity(const std::string& v) { SetProperty("GooglePlayLinkedIdentity", v); }
    bool EnableDeviceLogin() { return GetProperty<bool>("EnableDeviceLogin"); }
    void SetEnableDeviceLogin(bool v) { SetProperty("EnableDeviceLogin", v); }
    std::shared_ptr<IdentityLogs> identityLogs() { return GetProperty<std::shared_ptr<IdentityLogs>>("identityLogs"); }
    void SetidentityLogs(std::shared_ptr<IdentityLogs> v) { SetProperty("identityLogs", v); }
    // The key of Localization; the setter switches the localization manager to it.
    std::string Language() { return Text("Language"); }
    void SetLanguageKey(const std::string& key);
    bool IsUnderage() { return GetProperty<bool>("IsUnderage"); }
    void SetIsUnderage(bool v) { SetProperty("IsUnderage", v); }
    std::string Gender() { return Text("Gender"); }
    void SetGender(const std::string& v) { SetProperty("Gender", v); }
    std::string Location() { return Text("Location"); }
    void SetLocation(const std::string& v) { SetProperty("Location", v); }
    std::string Hometown() { return Text("Hometown"); }
    void SetHometown(const std::string& v) { SetProperty("Hometown", v); }
    std::string PictureUrl() { return Text("PictureUrl"); }
    void SetPictureUrl(const std::string& v) { SetProperty("PictureUrl", v); }
    // In memory only: not part of the file.
    std::string geolocalizedCountryCode() { return Text("geolocalizedCountryCode"); }
    void SetgeolocalizedCountryCode(const std::string& v) { SetProperty("geolocalizedCountryCode", v); }
    std::string CustomCountryCode() { return Text("CustomCountryCode"); }
    void SetCustomCountryCode(const std::string& v) { SetProperty("CustomCountryCode", v); }
    std::shared_ptr<TextList> UsedDeviceGUIDs() { return GetProperty<std::shared_ptr<TextList>>("UsedDeviceGUIDs"); }
    void SetUsedDeviceGUIDs(std::shared_ptr<TextList> v) { SetProperty("UsedDeviceGUIDs", v); }
    std::string LastInvalidVersion() { return Text("LastInvalidVersion"); }
    void SetLastInvalidVersion(const std::string& v) { SetProperty("LastInvalidVersion", v); }
    std::string AdvertisingId() { return Text("AdvertisingId"); }
    void SetAdvertisingId(const std::string& v) { SetProperty("AdvertisingId", v); }
    std::shared_ptr<InstallData> Install() { return GetProperty<std::shared_ptr<InstallData>>("Install"); }
    void SetInstall(std::shared_ptr<InstallData> v) { SetProperty("Install", v); }
    std::int64_t SteadyclockLocalOffset() { return GetProperty<std::int64_t>("SteadyclockLocalOffset"); }
    void SetSteadyclockLocalOffset(std::int64_t v) { SetProperty("SteadyclockLocalOffset", v); }

    // --- Computed, not in the file --------------------------------------------------------
    bool IsFirstLaunch() { return LaunchCount() == 1; }
    std::string GeolocalizedCountry() { return geolocalizedCountry(); }
    std::string GeolocalizedCountryCode() { return geolocalizedCountryCode(); }
    // The first word of FacebookName, then " X." with the initial of the second word when
    // there is a non-empty one (words split at every single space); "" without a name.
    std::string FacebookShortName();

    // The text under the bag key; none when the key is absent (the file leaves it out).
    std::optional<std::string> TextOrNone(const std::string& key) {
        if (!HasProperty(key)) return std::nullopt;
        return GetProperty<std::string>(key);
    }

    static void Reflect(TypeBuilder<QRUserData>& t);

private:
    std::string Text(const std::string& key) { return GetProperty<std::string>(key); }
};

}  // namespace Framework::User

CELLBLOCK_EXTERN_TYPE(::Framework::User::QRUserData)
