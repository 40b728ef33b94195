#pragma once
// The attribution SDK, as a recording stand-in (one per process: Instance, Reset): revenue
// events for an event token and the device's push token. Calls are recorded in Calls():
// "TrackEvent" with the token, the revenue amount and the currency code ("" for an event
// without revenue), "SetDeviceToken" with the token.

#include <optional>
#include <string>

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

class AttributionSdk {
public:
    static AttributionSdk& Instance();
    static void Reset();

    void TrackEvent(const AttributionEvent& event);
    void SetDeviceToken(const std::string& token);

    SdkCalls& Calls() { return _calls; }

private:
    AttributionSdk() = default;
    SdkCalls _calls;
};

}  // namespace Sdk
