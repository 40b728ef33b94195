#include "framework/app/TrackingManager.h"

#include <exception>

#include "core/Log.h"
#include "core/Loom.h"
#include "framework/app/AppVersion.h"
#include "platform/engine/SystemInfo.h"

namespace Framework {

namespace {

void AddNamed(TrackingManager::Properties& properties, std::initializer_list<const TrackingManager::Pair*> pairs) {
    for (const TrackingManager::Pair* pair : pairs)
        if (!pair->first.empty()) properties[pair->first] = pair->second;
}

}  // namespace

void TrackingManager::LogEvent(const std::string& name, const Properties& properties) {
    std::vector<std::string> order;
    order.reserve(properties.size());
    for (const auto& [key, value] : properties) order.push_back(key);
    Record(name, properties, std::move(order));
}

void TrackingManager::LogOrderedEvent(const std::string& name, const OrderedProperties& properties) {
    Properties byName;
    std::vector<std::string> order;
    order.reserve(properties.size());
    for (const auto& [key, value] : properties)
        if (byName.insert_or_assign(key, value).second) order.push_back(key);
    Record(name, std::move(byName), std::move(order));
}

void TrackingManager::Record(const std::string& name, Properties properties, std::vector<std::string> order) {
    // The event is built once and moved into the record, after the manager has seen it.
    if (Manager != nullptr) {
        Manager->OnEvent(name, properties, order);
        _events.push_back({name, std::move(properties), std::move(order)});
        return;
    }
    UpdateUserProperties();
    if (!BackendEvents) {
        _events.push_back({name, std::move(properties), std::move(order)});
        return;
    }
    // The service is handed the event's own properties (it may log events of its own).
    _events.push_back({name, properties, std::move(order)});
    BackendEvents(name, properties);
}

void TrackingManager::LogEvent(const std::string& name, const Pair& p1, const Pair& p2, const Pair& p3,
                               const Pair& p4, const Pair& p5) {
    Properties properties;
    AddNamed(properties, {&p1, &p2, &p3, &p4, &p5});
    LogEvent(name, properties);
}

void TrackingManager::LogBug(const std::string& errorType, const Pair& p1, const Pair& p2, const Pair& p3) {
    std::string text = errorType;
    for (const Pair* pair : {&p1, &p2, &p3})
        if (!pair->first.empty()) text += "\n" + pair->first + ": " + pair->second;
    Log::ErrorCategory("Bug", "{0}", text);
    // "type" first, then the named parameters in their order.
    OrderedProperties properties{{"type", errorType}};
    for (const Pair* pair : {&p1, &p2, &p3})
        if (!pair->first.empty()) properties.push_back(*pair);
    Loom::QueueOnMainThread([properties = std::move(properties)] { Instance()->LogOrderedEvent("[BUG]", properties); });
}

void TrackingManager::UpdateUserProperties() {
    _userProperties.Clear();
    try {
        _fillers.Raise(_userProperties);
    } catch (const std::exception& e) {
        Log::ExceptionCategory(LogId, e, "");
    }
    _userProperties.Set("BuildNumber", AppVersion::VersionBuild());
    _userProperties.Set("BuildName", AppVersion::VersionName());
    if (PatchVersionSource)
        if (const std::optional<int> version = PatchVersionSource())
            _userProperties.Set("PatchVersion", std::to_string(*version));
    if (Manager != nullptr) Manager->AddOwnProperties(_userProperties);
    _userProperties.Set("DeviceModel", Engine::SystemInfo::deviceModel());
}

void TrackingManager::Clear() {
    _events.clear();
    _userProperties.Clear();
}

}  // namespace Framework
