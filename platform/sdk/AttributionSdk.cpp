#include "platform/sdk/AttributionSdk.h"

#include <nlohmann/json.hpp>

namespace Sdk {

AttributionSdk& AttributionSdk::Instance() {
    static AttributionSdk sdk;
    return sdk;
}

void AttributionSdk::Reset() { Instance()._calls.Clear(); }

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
    _calls.Add("TrackEvent", {event.token, event.revenue ? nlohmann::json(*event.revenue).dump() : "", event.currency});
}

void AttributionSdk::SetDeviceToken(const std::string& token) { _calls.Add("SetDeviceToken", {token}); }

}  // namespace Sdk
