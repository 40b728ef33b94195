#include "framework/app/TrackingManager.h"

namespace Framework {

void TrackingManager::LogEvent(const std::string& name, const Properties& properties) {
    _events.push_back({name, properties});
}

void TrackingManager::UpdateUserProperties() {
    if (!PatchVersionSource) return;
    if (const std::optional<int> version = PatchVersionSource())
        _userProperties["PatchVersion"] = std::to_string(*version);
}

void TrackingManager::Clear() {
    _events.clear();
    _userProperties.clear();
}

}  // namespace Framework
