#include "platform/sdk/AnalyticsSdk.h"

namespace Sdk {

AnalyticsSdk& AnalyticsSdk::Instance() {
    static AnalyticsSdk sdk;
    return sdk;
}

void AnalyticsSdk::Reset() {
    AnalyticsSdk& sdk = Instance();
    {
        std::lock_guard guard(sdk._lock);
        sdk._deviceId.clear();
        sdk._started = false;
        sdk._userProperties = nullptr;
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

void AnalyticsSdk::StartSession() { _calls.Add("StartSession"); }

void AnalyticsSdk::EndSession() { _calls.Add("EndSession"); }

void AnalyticsSdk::LogEvent(const std::string& name) { _calls.Add("LogEvent", {name}); }

void AnalyticsSdk::LogEvent(const std::string& name, const nlohmann::json& properties) {
    _calls.Add("LogEvent", {name, properties.dump()});
}

void AnalyticsSdk::SetUserProperties(const nlohmann::json& properties) {
    {
        std::lock_guard guard(_lock);
        _userProperties = properties;
    }
    _calls.Add("SetUserProperties", {properties.dump()});
}

void AnalyticsSdk::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                              const std::string& receiptSignature) {
    _calls.Add("LogRevenue", {productId, std::to_string(quantity), nlohmann::json(price).dump(), receipt, receiptSignature});
}

void AnalyticsSdk::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                              const std::string& receiptSignature, const std::string& revenueType,
                              const nlohmann::json& eventProperties) {
    _calls.Add("LogRevenue", {productId, std::to_string(quantity), nlohmann::json(price).dump(), receipt,
                              receiptSignature, revenueType, eventProperties.dump()});
}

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

nlohmann::json AnalyticsSdk::UserProperties() const {
    std::lock_guard guard(_lock);
    return _userProperties;
}

}  // namespace Sdk
