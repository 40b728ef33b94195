#include "framework/app/tracking/AnalyticsManager.h"

#include <cmath>
#include <exception>

#include "core/Log.h"
#include "core/util/ContainerHelper.h"
#include "framework/app/AppVersion.h"
#include "framework/app/SystemCore.h"
#include "framework/app/TrustedClock.h"
#include "framework/app/startup/StartupHooks.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/app/tracking/ExchangeRate.h"
#include "framework/app/tracking/RevenueConverter.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/TrackingService.h"
#include "framework/script/ScriptUtils.h"
#include "framework/user/InstallData.h"
#include "framework/user/QRUserData.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/social/SocialSdk.h"

namespace Framework {

namespace {

constexpr float AnalyticsIdWaitSeconds = 15;
constexpr float AnalyticsIdRetrySeconds = 0.1f;
constexpr float AnalyticsFlushSeconds = 10;

}  // namespace

AnalyticsManager::AnalyticsManager() {
    TrackingManager::Manager = this;
    OnOnlineConfigUpdate();
    if (SystemCoreStartup* core = SystemCoreStartup::Instance())
        _configHandler = core->onOnlineConfigUpdate().Add([] { Instance()->OnOnlineConfigUpdate(); });
    InitAmplitude();
    InitKezEvents();
}

void AnalyticsManager::InstallStartupHooks() {
    StartupHooks::AnalyticsSessionStart = [] { Instance()->StartSession(); };
    StartupHooks::AnalyticsSessionEnd = [] { Instance()->EndSession(); };
    StartupHooks::AttributionStart = [](Engine::GameObject& entry) { Instance()->InitAdjust(&entry); };
}

void AnalyticsManager::OnOnlineConfigUpdate() {
    const ConfigTree* tree = SystemCoreStartup::onlineConfig.get();
    if (tree == nullptr) return;
    const std::string base = ConfigPath;
    if (auto priorities = ContainerHelper::GetFriendlyPathDictionary<std::int32_t>(tree, base + "/eventPriorities"))
        eventPriorities = *priorities;
    defaultEventPriority = ContainerHelper::GetFriendlyPathValue<std::int32_t>(tree, base + "/defaultEventPriority",
                                                                                defaultEventPriority);
    defaultEventAttribution = ContainerHelper::GetFriendlyPathValue<std::int32_t>(tree, base + "/defaultPlayerPriority",
                                                                                   defaultEventAttribution);
}

std::int32_t AnalyticsManager::LocalPriorityAttribution() const {
    return _localEventAttribution == static_cast<std::int32_t>(EventAttribution::Default) ? defaultEventAttribution
                                                                                           : _localEventAttribution;
}

bool AnalyticsManager::IsEventBlocked(const std::string& eventToReport) const {
    if (!AuthorizeEvents) return true;
    std::int32_t priority = defaultEventPriority;
    if (const std::int32_t* entry = eventPriorities.Find(eventToReport))
        if (*entry != static_cast<std::int32_t>(EventPriority::Default)) priority = *entry;
    return priority > LocalPriorityAttribution();
}

void AnalyticsManager::StartSession() { Sdk::AnalyticsSdk::Instance().StartSession(); }

void AnalyticsManager::EndSession() { Sdk::AnalyticsSdk::Instance().EndSession(); }

void AnalyticsManager::LogEvent(const std::string& eventToReport) { Report(eventToReport, nullptr); }

void AnalyticsManager::LogEvent(const std::string& eventToReport, const Pair& p1, const Pair& p2, const Pair& p3,
                                const Pair& p4, const Pair& p5) {
    TrackingProperties properties;
    for (const Pair* pair : {&p1, &p2, &p3, &p4, &p5})
        if (!pair->first.empty()) properties.Set(pair->first, pair->second);
    Report(eventToReport, &properties);
}

void AnalyticsManager::LogEvent(const std::string& eventToReport, const TrackingProperties& properties) {
    Report(eventToReport, &properties);
}

void AnalyticsManager::OnEvent(const std::string& name, const TrackingManager::Properties& properties,
                               const std::vector<std::string>& order) {
    _converted.Clear();
    for (const std::string& key : order)
        if (const auto found = properties.find(key); found != properties.end()) _converted.Set(key, found->second);
    Report(name, &_converted);
}

void AnalyticsManager::Report(const std::string& name, const TrackingProperties* properties) {
    if (TrackingManager::Instance()->useTrackingService) {
        if (Online::TrackingService* service = Online::TrackingService::Instance()) {
            Online::Event event;
            event.Kind = name;
            if (properties != nullptr) {
                _propertiesText.clear();
                AppendTrackingJson(_propertiesText, *properties);
                event.Properties = _propertiesText;
            }
            service->QueueEvent(std::move(event));
        } else {
            Log::WarningCategory(LogId, "No event service for {0} while the backend path is on", name);
        }
    }
    if (IsEventBlocked(name)) return;
    RefreshUserProperties();
    Sdk::AnalyticsSdk& sdk = Sdk::AnalyticsSdk::Instance();
    if (properties == nullptr) {
        sdk.LogEvent(name);
        return;
    }
    _propertiesText.clear();
    AppendTrackingJson(_propertiesText, *properties);
    sdk.LogEvent(name, _propertiesText);
}

void AnalyticsManager::RefreshUserProperties() {
    TrackingManager* front = TrackingManager::Instance();
    front->UpdateUserProperties();
    _userPropertiesText.clear();
    _userPropertiesText += '{';
    bool first = true;
    for (const auto& [key, value] : front->UserProperties()) {
        if (!first) _userPropertiesText += ',';
        first = false;
        AppendJsonString(_userPropertiesText, key);
        _userPropertiesText += ':';
        AppendJsonString(_userPropertiesText, value);
    }
    _userPropertiesText += '}';
    Sdk::AnalyticsSdk::Instance().SetUserProperties(_userPropertiesText);
}

void AnalyticsManager::AddOwnProperties(TrackingManager::UserPropertyMap& properties) {
    const std::shared_ptr<User::QRUserData> user = User::QRUserData::Instance();
    if (!user) return;
    properties.Set("GameLanguage", user->Language());
    if (const std::string advertisingId = user->AdvertisingId(); !advertisingId.empty())
        properties.Set("Advertising ID", advertisingId);
    const std::shared_ptr<User::InstallData> install = user->Install();
    if (!install) return;
    properties.Set("Network", install->Network());
    properties.Set("Campaign", install->Campaign());
    properties.Set("AdGroup", install->AdGroup());
    properties.Set("Creative", install->Creative());
    properties.Set("Reattribution Network", install->ReattributionNetwork());
    properties.Set("Reattribution Campaign", install->ReattributionCampaign());
    properties.Set("Reattribution AdGroup", install->ReattributionAdGroup());
    properties.Set("Reattribution Creative", install->ReattributionCreative());
}

void AnalyticsManager::InitAmplitude() {
    Sdk::AnalyticsSdk& sdk = Sdk::AnalyticsSdk::Instance();
    sdk.TrackSessionEvents(true);
    sdk.SetLogging(false);
    const std::string& key = SystemCore::config().amplitudeId;
    if (key.empty()) {
        Log::ErrorCategory(LogId, "Cannot instantiate Amplitude without proper AppId");
        return;
    }
    // The key is a secret of the application: only the start is written down.
    Log::TraceCategory(LogId, "Initializing Amplitude");
    sdk.UseAdvertisingIdForDeviceId();
    sdk.Init(key);
    SetAmplitudeIDToFabric();
}

std::string AnalyticsManager::GetAmplitudeId() { return Sdk::AnalyticsSdk::Instance().GetDeviceId(); }

void AnalyticsManager::SetAmplitudeIDToFabric() {
    const std::string id = GetAmplitudeId();
    if (id.empty() && Engine::Time::realtimeSinceStartup() < AnalyticsIdWaitSeconds) {
        QuorScript::ScriptUtils::CallDelayed(AnalyticsIdRetrySeconds, [] { Instance()->SetAmplitudeIDToFabric(); });
        return;
    }
    Log::AddContextProp("AmplitudeID", Base::FormatArg(id));
}

void AnalyticsManager::InitKezEvents() {
    _clientProperties.Clear();
    _clientProperties.Set("cli_version", AppVersion::VersionName());
    _clientProperties.Set("cli_device", Engine::SystemInfo::deviceModel());
    _clientProperties.Set("os_family", AppVersion::RuntimePlatform());
    _clientProperties.Set("os_version", Engine::SystemInfo::operatingSystem());
    if (TrackingManager::Instance()->useTrackingService && Online::TrackingService::Available())
        if (Online::OnlineCore* core = Online::OnlineCore::Instance()) core->StartCoroutine(FlushKezEvents());
}

void AnalyticsManager::TrackKezDuration(const std::string& eventName, double duration) {
    TrackingProperties properties = _clientProperties;
    properties.Set("duration", TrackingValue::Seconds(duration));
    Online::Event event;
    event.Kind = eventName;
    std::optional<Base::DateTime> time;
    if (Online::TrackingService::ExpectedServerTime) time = Online::TrackingService::ExpectedServerTime();
    event.CreationTime = time ? *time : TrustedClock::Instance()->Now();
    std::string text;
    AppendTrackingJson(text, properties);
    event.Properties = std::move(text);
    _eventsPool.Add(std::move(event));
}

Engine::Routine AnalyticsManager::FlushKezEvents() {
    if (!TrackingManager::Instance()->useTrackingService) co_return;
    Engine::WaitForSeconds wait(AnalyticsFlushSeconds);
    while (true) {
        co_await wait;
        if (_eventsPool.Count() == 0) continue;
        std::vector<Online::Event> events;
        events.reserve(static_cast<std::size_t>(_eventsPool.Count()));
        for (int i = 0; i < _eventsPool.Count(); ++i) events.push_back(_eventsPool[i]);
        _eventsPool.Clear();
        if (Online::TrackingService* service = Online::TrackingService::Instance()) service->PushEvents(std::move(events));
    }
}

void AnalyticsManager::LogRevenue(const std::string& productId, std::int32_t quantity, double price,
                                  const std::string& receipt, const std::string& receiptSignature,
                                  const std::string& transactionId, const std::string& currencyCode,
                                  const std::string& revenueType, const TrackingProperties* eventProperties) {
    (void)transactionId;
    LogAmplitudeRevenue(productId, quantity, price, receipt, receiptSignature, currencyCode, revenueType, eventProperties);
    LogAdjustRevenue(price, currencyCode);
    LogFacebookRevenue(price, currencyCode);
}

void AnalyticsManager::LogAmplitudeRevenue(const std::string& productId, std::int32_t quantity, double price,
                                           const std::string& receipt, const std::string& receiptSignature,
                                           const std::string& currencyCode, const std::string& revenueType,
                                           const TrackingProperties* eventProperties) {
    const bool available = ExchangeRate::IsAvailable();
    Log::TraceCategory("Revenue", "LogAmplitudeRevenue with RevenueConverter.IsAvailable: {0}", available);
    if (!available)
        Log::TraceCategory("Revenue", "RevenueConverter: ExchangeRate service was not available, using default ExchangeRates instead");
    const double usd = RevenueConverter::ConvertToUSD(currencyCode, price);
    Log::TraceCategory("Revenue", "LogAmplitudeRevenue with price: {0} USD", usd);
    Sdk::AnalyticsSdk& sdk = Sdk::AnalyticsSdk::Instance();
    if (eventProperties == nullptr && revenueType.empty()) {
        sdk.LogRevenue(productId, quantity, usd, receipt, receiptSignature);
        return;
    }
    std::string text = "null";
    if (eventProperties != nullptr) {
        text.clear();
        AppendTrackingJson(text, *eventProperties);
    }
    sdk.LogRevenue(productId, quantity, usd, receipt, receiptSignature, revenueType, text);
}

void AnalyticsManager::LogAdjustRevenue(double price, const std::string& currencyCode) {
    if (AdjustRevenueEventID.empty()) return;
    Sdk::AttributionEvent event(AdjustRevenueEventID);
    event.SetRevenue(price, currencyCode);
    Sdk::AttributionSdk::Instance().TrackEvent(event);
}

void AnalyticsManager::LogFacebookRevenue(double price, const std::string& currencyCode) {
    Social::SocialSdk& sdk = Social::SocialSdk::Instance();
    if (!sdk.IsInitialized()) return;
    sdk.LogPurchase(static_cast<float>(price), currencyCode);
}

}  // namespace Framework
