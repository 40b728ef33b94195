/*
 * Runs the start-up sequence of the saved user record and answers questions that combine several
 * of its properties. Values live in the property bag inherited from SaveData, so the name, country
 * and attribution queries work out their answer at each call and keep no cache. Initialize expects
 * the save to have been read already: it counts the launch and fills in what is still empty.
 * Reflect ties the JSON members to getters and setters, and since Language goes through
 * SetLanguageKey, loading a save also switches the language. The advertising id arrives later,
 * through a callback that holds the record weakly.
 */
#include "framework/user/QRUserData.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "core/Log.h"
#include "core/util/Guid.h"
#include "framework/app/AppVersion.h"
#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/TrustedClock.h"
#include "framework/localization/LanguageUtils.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/online/IdentityService.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/GameLogicProvider.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/engine/Application.h"

namespace Framework::User {

namespace {

using Localization::LocalizationManager;

std::string Lower(std::string_view text) { return Base::Culture::Invariant().ToLower(text); }

// The install record's text under the key, lower-cased, holds `part` (lower-cased); none
// when there is no record or no such text.
std::optional<bool> InstallTextContains(const std::shared_ptr<InstallData>& install, const std::string& key,
                                        const std::string& part) {
    // None is kept apart from false so that each caller picks its own answer for an unknown
    // source: IsOrganic takes true, the two Source questions take AppVersion::IsEditor().
    if (!install || !install->HasText(key)) return std::nullopt;
    // Any key other than "Network" reads the campaign, so a new key needs its own branch here.
    const std::string text = key == "Network" ? install->Network() : install->Campaign();
    // An empty part is found at position 0 and therefore matches any text.
    return Lower(text).find(Lower(part)) != std::string::npos;
}

// The file form of a text property: none (left out) while its key is absent.
auto TextGetter(const char* key) {
    // The lambda keeps the bare pointer, not a copy of the characters, so the key must outlive it;
    // the string literals passed in Reflect do.
    return [key](QRUserData& record) { return record.TextOrNone(key); };
}
// The setters take plain text, so none becomes an empty string before the call. Going through the
// member setter rather than SetProperty keeps its side effects, such as the language switch in
// SetLanguageKey.
auto TextSetter(void (QRUserData::*set)(const std::string&)) {
    return [set](QRUserData& record, std::optional<std::string> value) { (record.*set)(value.value_or("")); };
}

}  // namespace

std::shared_ptr<QRUserData> QRUserData::Instance() { return GameLogicProvider::Instance()->GetLogic<QRUserData>(); }

void QRUserData::Initialize() {
    SaveData::Initialize();
    if (!identityLogs()) SetidentityLogs(std::make_shared<IdentityLogs>());
    // Must come before the branch below, which copies this value into FirstLaunchDate; on a first
    // launch the two dates are therefore identical.
    SetLastLaunchDate(TrustedClock::Instance()->NowUtc());
    // A loaded record with LaunchCount 4 goes to 5. A new one starts at exactly 1, the value
    // IsFirstLaunch tests for.
    if (FromSave()) {
        SetLaunchCount(LaunchCount() + 1);
    } else {
        SetLaunchCount(1);
        SetFirstLaunchDate(LastLaunchDate());
        // Applied to new records alone, so the value held in an existing save is not reset by the
        // game's default.
        SetGooglePlayAutoLogin(GooglePlayAutoLoginAtFirstLaunch);
    }
    // Generated once and then kept in the save, so it stays the same across starts; UploadConsent
    // uses it in the name of the consent blob.
    if (PlayId().empty()) SetPlayId(Guid::NewGuid().ToString());
    // A saved language was already applied while the file was read, so only an empty key is
    // handled here. SetLanguageKey is used because SetLanguage would also log this automatic
    // choice as a "Language Change".
    if (Language().empty())
        SetLanguageKey(LocalizationManager::GetLanguageKey(LocalizationManager::GetSystemLanguage()).value_or(""));
    // One missing half is enough to replace both, so that the profile id and the token come from
    // the same bundle. Without a saved bundle the stored values stay as they are.
    if ((ProfileId().empty() || OnlineToken().empty()) && Online::IdentityService::Instance() != nullptr) {
        if (std::optional<Online::IdentityBundle> saved = Online::IdentityService::GetPlayerPrefIdentityBundle()) {
            SetProfileId(saved->ProfileId);
            SetOnlineToken(saved->AccountToken);
        }
    }
    // The answer may come after the record is gone. A weak pointer neither keeps the record alive
    // nor dangles: lock() then gives null and the answer is dropped. The cast below is needed
    // because weak_from_this yields the SaveData base.
    std::weak_ptr<SaveData> self = weak_from_this();
    Engine::Application::RequestAdvertisingIdentifierAsync(
        [self](const std::string& id, bool tracking, const std::string& error) {
            if (auto record = std::dynamic_pointer_cast<QRUserData>(self.lock()))
                record->OnAdvertisingIdentifierCallback(id, tracking, error);
        });
    TrustedClock::Instance()->UpdateLocalOffsetFix();
}

void QRUserData::RegisterIdentityLog(const std::string& socialInterface, const std::string& profileId,
                                     float progress) {
    if (profileId.empty()) return;
    std::shared_ptr<IdentityLogs> logs = identityLogs();
    if (!logs) {
        logs = std::make_shared<IdentityLogs>();
        SetidentityLogs(logs);
    }
    std::shared_ptr<ActivityList> list;
    // A network that is missing and one stored with a null list are treated alike: both get a
    // fresh list.
    if (!logs->TryGetValue(socialInterface, list) || !list) {
        list = std::make_shared<ActivityList>();
        logs->Set(socialInterface, list);
    }
    // Moves the profile to the front: with A, B, C stored, registering B leaves B, A, C, where B
    // has a new time and progress. The erase has to come before the insert, which would invalidate
    // the iterator.
    const auto seen = std::find_if(list->begin(), list->end(),
                                   [&](const LogActivity& entry) { return entry.profileId == profileId; });
    if (seen != list->end()) list->erase(seen);
    list->insert(list->begin(), LogActivity{profileId, Base::Clock::UtcNow(), progress});
    // The list is changed in place: store the map again so the change is recorded.
    SetidentityLogs(logs);
}

std::string QRUserData::GetPlayerName() {
    // The order is the priority. With CustomName empty and FacebookName "Red Fox", the result is
    // "Red F.", whatever the later names hold.
    for (std::string name : {CustomName(), FacebookShortName(), GameCenterName(), GooglePlayName(), RandomName()})
        if (!name.empty()) return name;
    // QRUser::GetPlayerName takes this empty result as the sign to fall back on DefaultPlayerName.
    return "";
}

std::string QRUserData::FacebookShortName() {
    const std::string name = FacebookName();
    if (name.empty()) return "";
    const std::size_t space = name.find(' ');
    if (space == std::string::npos) return name;
    const std::string first = name.substr(0, space);
    // For "Red Fox Den" the first space is at 3 and the next at 7, so 7 - 3 - 1 = 3 characters
    // give "Fox". With no further space, find returns npos, the count becomes huge and substr cuts
    // it to the end of the name.
    const std::string second = name.substr(space + 1, name.find(' ', space + 1) - space - 1);
    // A trailing space ("Red ") or a double one ("Red  Fox") makes the second word empty, and the
    // first word is returned without an initial.
    if (second.empty()) return first;
    // The initial is the second word's first character, whole (a UTF-8 sequence).
    std::size_t length = 1;
    while (length < second.size() && (static_cast<unsigned char>(second[length]) & 0xC0) == 0x80) ++length;
    // If the second word starts with É (bytes C3 89), the loop above also takes the continuation
    // byte 89, so length is 2 and the letter is not cut in half.
    return first + " " + second.substr(0, length) + ".";
}

std::string QRUserData::GetCountryCode() {
    try {
        const std::string custom = CustomCountryCode();
        // Casing is left alone here: a custom "FR" stays "FR", while a geolocated "FR" comes out
        // as "fr".
        if (!custom.empty()) return custom;
        // This code is not in the save, so after a start it is empty until the lookup in
        // QRUser::CheckOnlineCountry has stored one. Until then the system language decides, and
        // the result can change during a session.
        std::string code = geolocalizedCountryCode();
        if (code.empty())
            code = Localization::LanguageUtils::ToCountryIsoCode2Letters(Localization::DeviceLanguage::systemLanguage);
        return code.empty() ? "us" : Lower(code);
    } catch (const std::exception& e) {
        Log::Exception(e);
        return "us";
    }
}

void QRUserData::SetLanguageKey(const std::string& key) {
    SetProperty("Language", key);
    LocalizationManager::Instance()->SetLanguage(std::string_view(key));
}

void QRUserData::SetLanguage(Localization::Language language) {
    SetLanguage(LocalizationManager::GetLanguageKey(language).value_or(""));
}

void QRUserData::SetLanguage(const std::string& key) {
    // Read before SetLanguageKey overwrites it, or the event would report the new key as the old
    // one too.
    const std::string old = Language();
    SetLanguageKey(key);
    TrackingManager::Instance()->LogEvent("Language Change", {{"old", old}, {"new", key}});
}

// Asks the manager and not the stored key, so this need not match Language() if the manager is
// switched by other means.
Localization::Language QRUserData::GetLanguage() const { return LocalizationManager::Instance()->CurrentLanguage(); }

bool QRUserData::IsOrganic() {
    // No install record means false, but a record without a network text counts as organic.
    const std::shared_ptr<InstallData> install = Install();
    if (!install) return false;
    return InstallTextContains(install, "Network", "organic").value_or(true);
}

bool QRUserData::SourceNetworkContains(const std::string& id) {
    // The fallback does not look at the id: while the network text is unknown, every id gets the
    // same answer.
    return InstallTextContains(Install(), "Network", id).value_or(AppVersion::IsEditor());
}

bool QRUserData::SourceCampaignContains(const std::string& id) {
    return InstallTextContains(Install(), "Campaign", id).value_or(AppVersion::IsEditor());
}

void QRUserData::OnAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                 const std::string& errorMsg) {
    if (errorMsg.empty()) {
        Log::TraceCategory(LogId, "AdvertisingId enabled({0}) - {1}", trackingEnabled,
                           advertisingId.empty() ? std::string("null") : advertisingId);
        // Without the second test, an all-zero answer would overwrite a real id stored earlier. An
        // empty id is ignored even when nothing is stored.
        if (!advertisingId.empty() && (!HasProperty("AdvertisingId") || advertisingId != ZeroAdvertisingId))
            SetAdvertisingId(advertisingId);
        return;
    }
    Log::WarningCategory(LogId, "AdvertisingId error enabled({0}), error: {1}", trackingEnabled, errorMsg);
    CrashlyticsHelper::LogEvent("OnAdvertisingIdCallback", {"trackingEnabled", Base::FormatV("{0}", trackingEnabled)},
                                {"error", errorMsg});
}

void QRUserData::Reflect(TypeBuilder<QRUserData>& t) {
    t.Name("Framework.User", "QRUserData").Base<Save::SaveData>().Implements<IGameLogic>().Constructor<>();
    t.TypeAttribute(Save::DeclareStorage<QRUserData>("QRUser", "QRUser.dat", Save::SaveFrequency::Frame, 0.01f));
    using U = QRUserData;
    // These names are the save format, so renaming one cuts existing files off from its value.
    // JsonIgnore acts on the property just before it, so a new property must not be put between
    // the two. Text members go through TextGetter, which can report an absent key; the plain bool,
    // number and date getters return the default value instead.
    t.Property("isGDPRResolved", &U::isGDPRResolved, &U::SetisGDPRResolved)
        .Property("AllowPrivacyDataSharing", &U::AllowPrivacyDataSharing, &U::SetAllowPrivacyDataSharing)
        .Property("ProfileId", TextGetter("OnlineProfileId"), TextSetter(&U::SetProfileId))
        .Property("OnlineProfileId", TextGetter("OnlineProfileId"), TextSetter(&U::SetOnlineProfileId))
        .Property("OnlineToken", TextGetter("OnlineToken"), TextSetter(&U::SetOnlineToken))
        .Property("PlayId", TextGetter("PlayId"), TextSetter(&U::SetPlayId))
        .Property("LaunchCount", &U::LaunchCount, &U::SetLaunchCount)
        .Property("FirstLaunchDate", &U::FirstLaunchDate, &U::SetFirstLaunchDate)
        .Property("LastLaunchDate", &U::LastLaunchDate, &U::SetLastLaunchDate)
        .Property("geolocalizedCountry", TextGetter("geolocalizedCountry"), TextSetter(&U::SetgeolocalizedCountry))
        .Property("CustomName", TextGetter("CustomName"), TextSetter(&U::SetCustomName))
        .Property("RandomName", TextGetter("RandomName"), TextSetter(&U::SetRandomName))
        .Property("FacebookName", TextGetter("FacebookName"), TextSetter(&U::SetFacebookName))
        .Property("FacebookAutoLogin", &U::FacebookAutoLogin, &U::SetFacebookAutoLogin)
        .Property("GameCenterName", TextGetter("GameCenterName"), TextSetter(&U::SetGameCenterName))
        .Property("GooglePlayName", TextGetter("GooglePlayName"), TextSetter(&U::SetGooglePlayName))
        .Property("GooglePlayAutoLogin", &U::GooglePlayAutoLogin, &U::SetGooglePlayAutoLogin)
        .Property("FacebookLinkedIdentity", TextGetter("FacebookLinkedIdentity"), TextSetter(&U::SetFacebookLinkedIdentity))
        .Property("GameCenterLinkedIdentity", TextGetter("GameCenterLinkedIdentity"), TextSetter(&U::SetGameCenterLinkedIdentity))
        .Property("GooglePlayLinkedIdentity", TextGetter("GooglePlayLinkedIdentity"), TextSetter(&U::SetGooglePlayLinkedIdentity))
        .Property("EnableDeviceLogin", &U::EnableDeviceLogin, &U::SetEnableDeviceLogin)
        .Property("identityLogs", &U::identityLogs, &U::SetidentityLogs)
        .Property("Language", TextGetter("Language"), TextSetter(&U::SetLanguageKey))
        .Property("IsUnderage", &U::IsUnderage, &U::SetIsUnderage)
        .Property("Gender", TextGetter("Gender"), TextSetter(&U::SetGender))
        .Property("Location", TextGetter("Location"), TextSetter(&U::SetLocation))
        .Property("Hometown", TextGetter("Hometown"), TextSetter(&U::SetHometown))
        .Property("PictureUrl", TextGetter("PictureUrl"), TextSetter(&U::SetPictureUrl))
        .Property("geolocalizedCountryCode", TextGetter("geolocalizedCountryCode"), TextSetter(&U::SetgeolocalizedCountryCode))
        .JsonIgnore()
        .Property("CustomCountryCode", TextGetter("CustomCountryCode"), TextSetter(&U::SetCustomCountryCode))
        .Property("UsedDeviceGUIDs", &U::UsedDeviceGUIDs, &U::SetUsedDeviceGUIDs)
        .Property("LastInvalidVersion", TextGetter("LastInvalidVersion"), TextSetter(&U::SetLastInvalidVersion))
        .Property("AdvertisingId", TextGetter("AdvertisingId"), TextSetter(&U::SetAdvertisingId))
        .Property("Install", &U::Install, &U::SetInstall)
        .Property("SteadyclockLocalOffset", &U::SteadyclockLocalOffset, &U::SetSteadyclockLocalOffset)
        .Property("IsFirstLaunch", &U::IsFirstLaunch)
        .JsonIgnore()
        .Property("GeolocalizedCountry", &U::GeolocalizedCountry)
        .JsonIgnore()
        .Property("GeolocalizedCountryCode", &U::GeolocalizedCountryCode)
        .JsonIgnore()
        .Property("FacebookShortName", &U::FacebookShortName)
        .JsonIgnore();
}

}  // namespace Framework::User

CELLBLOCK_INSTANTIATE_TYPE(::Framework::User::QRUserData)
