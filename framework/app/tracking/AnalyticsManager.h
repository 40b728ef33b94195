#pragma once
// The analytics manager behind the TrackingManager front: it sends every report of the
// system to up to three receivers. Each event goes, unfiltered, to the backend's event
// service while the front's useTrackingService is on (its properties as one JSON text),
// then, when the priority filter lets it through, to the product-analytics SDK after the
// user properties were rebuilt and handed over. Purchases go, converted to US dollars, to
// the product-analytics SDK, and in their own currency to the attribution SDK and the social
// network. Durations are pooled as backend events and pushed every 10 seconds.
//
//   AnalyticsManager::Instance();                      // installs itself behind the front
//   TrackingManager::Instance()->LogEvent("Loading End", {{"duration", "3"}});
//   AnalyticsManager::Instance()->LogEvent("Match", {{"kills", 3}, {"won", true}});
//
// The filter reads "system/tracking" of the online configuration tree at construction and
// after each refresh: "eventPriorities" (name -> priority, replaced whole),
// "defaultEventPriority" and "defaultPlayerPriority"; a value that does not convert is
// logged and leaves the field as it was. An event is blocked when AuthorizeEvents is off or
// its priority (its entry, else the default; an entry of Default counts as none) is above
// the level (LocalPriorityAttribution, else defaultEventAttribution).
//
// The product-analytics SDK is started once, at construction, with the configuration's
// amplitudeId (never written to the log). Main thread only, except LogBug on the front.
//
// Attribution (InitAdjust, the start-up's attribution step): the attribution SDK is
// configured on its scene component and started once the social network's login layer is
// ready. Its answers go into the user record's install attribution: the first one stays for
// the record's life, a different later one only sets the re-attribution fields, and
// "Expired Attributions" is ignored. Its device id becomes the product-analytics user id as
// soon as both exist, and a deferred deep link becomes a launch event.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ListNotReleased.h"
#include "core/Singleton.h"
#include "core/util/Dictionary.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/tracking/TrackingValue.h"
#include "framework/online/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/AttributionSdk.h"

namespace Engine {
class GameObject;
}

namespace Framework {

class AnalyticsManager : public Singleton<AnalyticsManager>, public TrackingManager::Receiver {
public:
    enum class EventPriority : std::int32_t { Highest = 0, Lowest = 665, Forbidden = 666, Default = 667 };
    enum class EventAttribution : std::int32_t { None = -2, Default = -1, Lowest = 0, All = 665 };

    static constexpr const char* LogId = "Tracking";
    static constexpr const char* AdjustLogId = "Adjust";
    static constexpr const char* ConfigPath = "system/tracking";

    // Master switch of the product-analytics path (the backend path does not look at it).
    bool AuthorizeEvents = true;
    // Priority of each event name (values of EventPriority or any integer).
    Dictionary<std::string, std::int32_t> eventPriorities;
    std::int32_t defaultEventPriority = static_cast<std::int32_t>(EventPriority::Lowest);
    std::int32_t defaultEventAttribution = static_cast<std::int32_t>(EventAttribution::All);
    // Attribution event token of revenue events.
    std::string AdjustRevenueEventID;

    // The front's fillers, and their removal (Reset).
    EventAccess<TrackingManager::UserPropertyMap&> FillCustomProperties() {
        return TrackingManager::Instance()->FillCustomProperties();
    }
    void Reset() { TrackingManager::Instance()->ClearFillers(); }

    void StartSession();
    void EndSession();

    bool IsEventBlocked(const std::string& eventToReport) const;
    // The local level, or defaultEventAttribution while it is Default.
    std::int32_t LocalPriorityAttribution() const;
    void SetLocalPriorityAttribution(std::int32_t value) { _localEventAttribution = value; }

    void LogEvent(const std::string& eventToReport);
    // The pairs whose name is not empty, in order.
    using Pair = std::pair<std::string, TrackingValue>;
    void LogEvent(const std::string& eventToReport, const Pair& p1, const Pair& p2 = {}, const Pair& p3 = {},
                  const Pair& p4 = {}, const Pair& p5 = {});
    void LogEvent(const std::string& eventToReport, const TrackingProperties& properties);

    // A purchase; transactionId is not used. eventProperties may be null.
    void LogRevenue(const std::string& productId, std::int32_t quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature, const std::string& transactionId,
                    const std::string& currencyCode, const std::string& revenueType,
                    const TrackingProperties* eventProperties);

    void TrackDuration(const std::string& eventName, double duration) { TrackKezDuration(eventName, duration); }
    // A duration event in the pool: the client properties and "duration", stamped with the
    // expected server time (else the trusted clock's time).
    void TrackKezDuration(const std::string& eventName, double duration);
    // Every 10 seconds: the pooled duration events pushed straight to the event service.
    // Ends at once while useTrackingService is off.
    Engine::Routine FlushKezEvents();

    // Starts the product-analytics SDK (at construction; public for tools and tests).
    void InitAmplitude();
    // The SDK's device id as the log context property "AmplitudeID" (and so a crash-report
    // key); while the id is empty and the application is younger than 15 seconds, tried
    // again 0.1 s later.
    void SetAmplitudeIDToFabric();
    // Reads the filter settings of the online configuration tree.
    void OnOnlineConfigUpdate();

    static std::string GetAmplitudeId();
    static std::string GetAmplitudeVersion() { return TrackingManager::GetAmplitudeVersion(); }
    static std::string GetAdjustVersion() { return TrackingManager::GetAdjustVersion(); }

    const TrackingProperties& clientProperties() const { return _clientProperties; }
    const ListNotReleased<Online::Event>& eventsPool() const { return _eventsPool; }

    // The front's hooks.
    void OnEvent(const std::string& name, const TrackingManager::Properties& properties,
                 const std::vector<std::string>& order) override;
    void AddOwnProperties(TrackingManager::UserPropertyMap& properties) override;

    // Sets the start-up's analytics hooks (session start and end, attribution start) to this
    // manager.
    static void InstallStartupHooks();

    // ---- Attribution ----
    static constexpr const char* ExpiredAttributions = "Expired Attributions";
    // Starts attribution; `root` receives the SDK's component when the scene has none.
    void InitAdjust(Engine::GameObject* root);
    // Waits, frame by frame and without limit, for the social network's interface, then for
    // the initial login to be done and that interface initialised; then runs onEnd.
    static Engine::Routine WaitFacebookInitialization(std::function<void()> onEnd);
    // Stores an attribution answer in the user record (waiting for the record to exist).
    static Engine::Routine SaveAttribution(Sdk::Attribution attribution);
    // The attribution device id as the product-analytics user id, once both exist.
    static void TryApplyAdjustIdToAmplitudeUserId();
    static void OnAdjustDeferredDeeplinkCallback(const std::string& link);
    // The second attribution service's entry points: nothing is linked behind them.
    static constexpr const char* TenjinLogId = "Tenjin";
    // Stores the second service's answer in the user record (waiting for the record to
    // exist): "ad_network" as the network and "campaign_id" as the campaign, when given.
    // Nothing starts it while DeferredDeeplinkCallback does nothing.
    static Engine::Routine SaveTenjinAttribution(std::map<std::string, std::string> data);
    void InitTenjin() {}
    void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data) { (void)data; }
    void OnResumeTenjin() {}

private:
    friend class Singleton<AnalyticsManager>;
    AnalyticsManager();

    void Report(const std::string& name, const TrackingProperties* properties);
    void RefreshUserProperties();
    void InitKezEvents();
    void LogAmplitudeRevenue(const std::string& productId, std::int32_t quantity, double price,
                             const std::string& receipt, const std::string& receiptSignature,
                             const std::string& currencyCode, const std::string& revenueType,
                             const TrackingProperties* eventProperties);
    void LogAdjustRevenue(double price, const std::string& currencyCode);
    static void LogFacebookRevenue(double price, const std::string& currencyCode);

    std::int32_t _localEventAttribution = static_cast<std::int32_t>(EventAttribution::Default);
    TrackingProperties _clientProperties;
    ListNotReleased<Online::Event> _eventsPool;
    // Reused once warm: the front's properties as values, and the JSON texts.
    TrackingProperties _converted;
    std::string _propertiesText;
    std::string _userPropertiesText;
    Handler<> _configHandler;
    // The attribution SDK's component and configuration of this run.
    Engine::Handle<Sdk::AttributionComponent> _adjust;
    std::optional<Sdk::AttributionConfig> _adjustConfig;
};

}  // namespace Framework
