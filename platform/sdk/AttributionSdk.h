#pragma once
// The attribution SDK, as a recording stand-in (one per process: Instance, Reset). Calls are
// recorded in Calls(): "TrackEvent" with the token, the revenue amount and the currency code
// ("" for an event without revenue), "SetDeviceToken" with the token, "Start" with the app
// token and the environment ("production" or "sandbox").
//
// The SDK lives on an AttributionComponent of a scene object; it is configured with an
// AttributionConfig and started with it. Once started, tests play the service's side:
// DeliverAttribution calls the attribution-changed delegate, DeliverDeferredDeeplink the
// deferred deep-link delegate, EmitLog the log delegate. The device id is empty until a test
// sets it, as the real SDK's is until it knows one. Main thread only.
//
//   Sdk::AttributionConfig config("abcdefghijkl", Sdk::AttributionEnvironment::Production);
//   config.SetAttributionChangedDelegate([](const Sdk::Attribution& a) { ... }, "Root/Adjust");
//   Sdk::AttributionSdk::Instance().Start(config);

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/sdk/SdkCalls.h"

namespace Sdk {

struct AttributionEvent {
    explicit AttributionEvent(std::string eventToken) : token(std::move(eventToken)) {}
    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }

    std::string token;
    std::optional<double> revenue;
    std::string currency;
};

// Where an install came from; a field the service does not know is empty.
struct Attribution {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
};

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

class AttributionConfig {
public:
    using LogDelegate = std::function<void(const std::string& line)>;
    using DeeplinkDelegate = std::function<void(const std::string& link)>;
    using AttributionDelegate = std::function<void(const Attribution& attribution)>;

    AttributionConfig(std::string appToken, AttributionEnvironment environment)
        : appToken(std::move(appToken)), environment(environment) {}

    void SetLogLevel(AttributionLogLevel level) { logLevel = level; }
    void SetLogDelegate(LogDelegate d) { logDelegate = std::move(d); }
    void SetSendInBackground(bool value) { sendInBackground = value; }
    void SetLaunchDeferredDeeplink(bool value) { launchDeferredDeeplink = value; }
    // The receiver names the scene object the platform answers through.
    void SetDeferredDeeplinkDelegate(DeeplinkDelegate d, std::string receiver) {
        deeplinkDelegate = std::move(d);
        deeplinkReceiver = std::move(receiver);
    }
    void SetAttributionChangedDelegate(AttributionDelegate d, std::string receiver) {
        attributionDelegate = std::move(d);
        attributionReceiver = std::move(receiver);
    }

    std::string appToken;
    AttributionEnvironment environment;
    std::optional<AttributionLogLevel> logLevel;
    LogDelegate logDelegate;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = false;
    DeeplinkDelegate deeplinkDelegate;
    std::string deeplinkReceiver;
    AttributionDelegate attributionDelegate;
    std::string attributionReceiver;
};

// The SDK's presence in the scene.
class AttributionComponent : public Engine::Behaviour {};

class AttributionSdk {
public:
    static AttributionSdk& Instance();
    // Forgets the calls, the start and the device id.
    static void Reset();

    void TrackEvent(const AttributionEvent& event);
    void SetDeviceToken(const std::string& token);
    void Start(const AttributionConfig& config);
    // The attribution device id; empty until known.
    std::string GetAdid() const { return _deviceId; }

    // --- For tests ---
    bool Started() const { return _config.has_value(); }
    const std::optional<AttributionConfig>& Config() const { return _config; }
    void SetDeviceId(std::string id) { _deviceId = std::move(id); }
    // Each calls the started configuration's delegate; false when not started or unset.
    bool DeliverAttribution(const Attribution& attribution);
    bool DeliverDeferredDeeplink(const std::string& link);
    bool EmitLog(const std::string& line);
    SdkCalls& Calls() { return _calls; }

private:
    AttributionSdk() = default;
    SdkCalls _calls;
    std::optional<AttributionConfig> _config;
    std::string _deviceId;
};

}  // namespace Sdk
