#pragma once
// The product-analytics SDK, as a recording stand-in (one per process: Instance, Reset).
// Every operation is recorded in Calls() under its own name; property maps are recorded as
// their compact JSON text. The device id is empty until a test sets it (SetDeviceId), as the
// real SDK's is until it knows one.
//
//   Sdk::AnalyticsSdk& sdk = Sdk::AnalyticsSdk::Instance();
//   sdk.Init("0123...");                     // recorded as {"Init", {"0123..."}}
//   sdk.LogEvent("Loading End", {{"duration", 3}});

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/SdkCalls.h"

namespace Sdk {

class AnalyticsSdk {
public:
    static AnalyticsSdk& Instance();
    // Forgets every call, the start and the device id.
    static void Reset();

    void TrackSessionEvents(bool value);
    void SetLogging(bool enabled);
    void UseAdvertisingIdForDeviceId();
    void Init(const std::string& apiKey);
    void StartSession();
    void EndSession();
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const nlohmann::json& properties);
    void SetUserProperties(const nlohmann::json& properties);
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature);
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature, const std::string& revenueType,
                    const nlohmann::json& eventProperties);
    std::string GetDeviceId() const;

    // --- For tests ---
    void SetDeviceId(std::string id);
    bool Started() const;
    // The last user properties handed over (null before any).
    nlohmann::json UserProperties() const;
    SdkCalls& Calls() { return _calls; }

private:
    AnalyticsSdk() = default;

    mutable std::mutex _lock;
    std::string _deviceId;
    bool _started = false;
    nlohmann::json _userProperties;
    SdkCalls _calls;
};

}  // namespace Sdk
