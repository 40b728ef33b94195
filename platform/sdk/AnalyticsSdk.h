#pragma once
// The product-analytics SDK, as a recording stand-in (one per process: Instance, Reset).
// Every operation is recorded in Calls() under its own name with its arguments; property
// maps are handed over as compact JSON object texts. The device id is empty until a test sets it (SetDeviceId), as the
// real SDK's is until it knows one.
//
//   Sdk::AnalyticsSdk& sdk = Sdk::AnalyticsSdk::Instance();
//   sdk.Init("0123...");                     // recorded as {"Init", {"0123..."}}
//   sdk.LogEvent("Loading End", R"({"duration":3})");

#include <mutex>
#include <string>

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
    void LogEvent(const std::string& name, const std::string& propertiesJson);
    void SetUserProperties(const std::string& propertiesJson);
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature);
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& receiptSignature, const std::string& revenueType,
                    const std::string& eventPropertiesJson);
    std::string GetDeviceId() const;
    void SetUserId(const std::string& userId);

    // --- For tests ---
    void SetDeviceId(std::string id);
    bool Started() const;
    // The last user properties handed over ("" before any).
    std::string UserProperties() const;
    SdkCalls& Calls() { return _calls; }

private:
    AnalyticsSdk() = default;

    mutable std::mutex _lock;
    std::string _deviceId;
    bool _started = false;
    std::string _userProperties;
    SdkCalls _calls;
};

}  // namespace Sdk
