#pragma once
// The analytics front: events with a property map and the user properties. This form
// records what it is told (Events, UserProperties) and hands each event to the backend's
// tracking service when that has registered itself (BackendEvents).
//
//   Framework::TrackingManager::Instance()->LogEvent("PatchingStarted", {{"Id", "hotfix"}});
//
// The patch version comes from whoever registers PatchVersionSource (the patch system, which
// sits above this library). Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

    // One property of the pair forms; a pair with an empty name is left out.
    using Pair = std::pair<std::string, std::string>;

    // The installed patch version while a patch system exists; empty otherwise.
    static inline std::function<std::optional<int>()> PatchVersionSource;
    // The backend's tracking service while one is in use; empty otherwise.
    static inline std::function<void(const std::string& name, const Properties& properties)> BackendEvents;

    void LogEvent(const std::string& name, const Properties& properties);
    // The pairs whose name is not empty as the properties.
    void LogEvent(const std::string& name, const Pair& p1, const Pair& p2 = {}, const Pair& p3 = {},
                  const Pair& p4 = {}, const Pair& p5 = {});
    // Logs at error level under "Bug" the error type followed by "\n<name>: <value>" for
    // each named parameter, then queues for the main thread the event "[BUG]" with "type" =
    // the error type and each named parameter. From any thread.
    static void LogBug(const std::string& errorType, const Pair& p1 = {}, const Pair& p2 = {}, const Pair& p3 = {});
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
