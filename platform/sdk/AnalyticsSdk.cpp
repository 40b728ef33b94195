/*
 * Records product-analytics calls in _calls by name, with numbers and flags turned into text. Init
 * and SetUserProperties also update state that Started and UserProperties read back; that state
 * and the device id are guarded by _lock, while the call log has its own lock. State is written
 * first and the call is added after _lock is released, so another thread can briefly see Started()
 * true before "Init" is in the log.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <nlohmann/json.hpp>

namespace Sdk {

AnalyticsSdk& AnalyticsSdk::Instance() {
    static AnalyticsSdk sdk;
    return sdk;
}

// State and log are cleared under separate locks, so an Init on another thread between the two
// steps could leave Started() true with an empty log.
void AnalyticsSdk::Reset() {
    AnalyticsSdk& sdk = Instance();
    {
        std::lock_guard guard(sdk._lock);
        sdk._deviceId.clear();
        sdk._started = false;
        sdk._userProperties.clear();
    }
    sdk._calls.Clear();
}

void AnalyticsSdk::TrackSessionEvents(bool value) { _calls.Add("TrackSessionEvents", {value ? "true" : "false"}); }

void AnalyticsSdk::SetLogging(bool enabled) { _calls.Add("SetLogging", {enabled ? "true" : "false"}); }

void AnalyticsSdk::UseAdvertisingIdForDeviceId() { _calls.Add("UseAdvertisingIdForDeviceId"); }

void AnalyticsSdk::Init(const std::string& apiKey) {
    {
        std::lock_guard guard(_lock);
        _started = true;
    }
    _calls.Add("Init", {apiKey});
}

void AnalyticsSdk::SetUserId(const std::string& userId) { _calls.Add("SetUserId", {userId}); }

void AnalyticsSdk::StartSession() { _calls.Add("StartSession"); }

void AnalyticsSdk::EndSession() { _calls.Add("EndSession"); }

void AnalyticsSdk::LogEvent(const std::string& name) { _calls.Add("LogEvent", {name}); }

// Shares its recorded name with the one-argument overload; two arguments instead of one tell them
// apart.
void AnalyticsSdk::LogEvent(const std::string& name, const std::string& propertiesJson) {
    _calls.Add("LogEvent", {name, propertiesJson});
}

void AnalyticsSdk::SetUserProperties(const std::string& propertiesJson) {
    {
        std::lock_guard guard(_lock);
        _userProperties = propertiesJson;
    }
    _calls.Add("SetUserProperties", {propertiesJson});
}

void AnalyticsSdk::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                              const std::string& receiptSignature) {
    // The JSON dump keeps the price short and exact: 4.99 gives "4.99", where std::to_string would
    // give "4.990000".
    _calls.Add("LogRevenue", {productId, std::to_string(quantity), nlohmann::json(price).dump(), receipt, receiptSignature});
}

void AnalyticsSdk::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                              const std::string& receiptSignature, const std::string& revenueType,
                              const std::string& eventPropertiesJson) {
    // The first five positions match the shorter overload, so the revenue type is args[5] and the
    // event properties args[6].
    _calls.Add("LogRevenue", {productId, std::to_string(quantity), nlohmann::json(price).dump(), receipt,
                              receiptSignature, revenueType, eventPropertiesJson});
}

// Returns a copy made under the lock, so a later SetDeviceId can't change the text the caller
// holds.
std::string AnalyticsSdk::GetDeviceId() const {
    std::lock_guard guard(_lock);
    return _deviceId;
}

void AnalyticsSdk::SetDeviceId(std::string id) {
    std::lock_guard guard(_lock);
    _deviceId = std::move(id);
}

bool AnalyticsSdk::Started() const {
    std::lock_guard guard(_lock);
    return _started;
}

std::string AnalyticsSdk::UserProperties() const {
    std::lock_guard guard(_lock);
    return _userProperties;
}

}  // namespace Sdk
