/*
 * Records attribution calls and keeps the started configuration, whose delegates the Deliver* and
 * EmitLog methods call. _config doubles as the started flag: it is empty until Start and again
 * after Reset. The configuration and device id have no lock.
 */
#include "platform/sdk/AttributionSdk.h"

#include <nlohmann/json.hpp>

namespace Sdk {

AttributionSdk& AttributionSdk::Instance() {
    static AttributionSdk sdk;
    return sdk;
}

void AttributionSdk::Reset() {
    AttributionSdk& sdk = Instance();
    sdk._calls.Clear();
    sdk._config.reset();
    sdk._deviceId.clear();
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
    // Missing revenue is recorded as "", while a revenue of zero gives "0.0", so the two stay
    // distinct.
    _calls.Add("TrackEvent", {event.token, event.revenue ? nlohmann::json(*event.revenue).dump() : "", event.currency});
}

void AttributionSdk::SetDeviceToken(const std::string& token) { _calls.Add("SetDeviceToken", {token}); }

void AttributionSdk::Start(const AttributionConfig& config) {
    _calls.Add("Start", {config.appToken, config.environment == AttributionEnvironment::Production ? "production" : "sandbox"});
    // Stores a copy, so later changes to the caller's object have no effect; a second Start
    // replaces the whole configuration, delegates included.
    _config = config;
}

bool AttributionSdk::DeliverAttribution(const Attribution& attribution) {
    if (!_config || !_config->attributionDelegate) return false;
    _config->attributionDelegate(attribution);
    return true;
}

bool AttributionSdk::DeliverDeferredDeeplink(const std::string& link) {
    if (!_config || !_config->deeplinkDelegate) return false;
    _config->deeplinkDelegate(link);
    return true;
}

bool AttributionSdk::EmitLog(const std::string& line) {
    if (!_config || !_config->logDelegate) return false;
    _config->logDelegate(line);
    return true;
}

}  // namespace Sdk
