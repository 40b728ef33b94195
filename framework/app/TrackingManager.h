#pragma once
// The analytics front: events with a property map and the user properties. This form
// records what it is told (Events, UserProperties) and sends nothing.
//
//   Framework::TrackingManager::Instance()->LogEvent("PatchingStarted", {{"Id", "hotfix"}});
//
// The patch version comes from whoever registers PatchVersionSource (the patch system, which
// sits above this library). Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace Framework {

class TrackingManager : public Singleton<TrackingManager> {
public:
    using Properties = std::map<std::string, std::string>;
    struct Event {
        std::string Name;
        std::map<std::string, std::string> Properties;
    };

    // The installed patch version while a patch system exists; empty otherwise.
    static inline std::function<std::optional<int>()> PatchVersionSource;

    void LogEvent(const std::string& name, const Properties& properties);
    // Sets the user property "PatchVersion" to the patch version when there is one.
    void UpdateUserProperties();

    const std::vector<Event>& Events() const { return _events; }
    const Properties& UserProperties() const { return _userProperties; }
    // Forgets the recorded events and properties.
    void Clear();

private:
    std::vector<Event> _events;
    Properties _userProperties;
};

}  // namespace Framework
