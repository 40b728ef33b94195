#pragma once
// The analytics front: events with a property map and the user properties. This form
// records what it is told (Events, UserProperties) and hands each event to the backend's
// tracking service when that has registered itself (BackendEvents).
//
//   Framework::TrackingManager::Instance()->LogEvent("PatchingStarted", {{"Id", "hotfix"}});
//
// The user properties are rebuilt before every event (UpdateUserProperties): cleared, filled
// by the registered fillers (FillCustomProperties; the game adds the player's properties),
// then the manager's own are set over them. They keep the order in which they were set.
//
// The patch version comes from whoever registers PatchVersionSource (the patch system, which
// sits above this library). Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "core/Singleton.h"
#include "core/util/Dictionary.h"

namespace Framework {

class TrackingManager : public Singleton<TrackingManager> {
public:
    using Properties = std::map<std::string, std::string>;
    struct Event {
        std::string Name;
        std::map<std::string, std::string> Properties;
        // The property names in the order the event was given them (the map's order for an
        // event given as a map).
        std::vector<std::string> Order;
    };

    // One property of the pair forms; a pair with an empty name is left out.
    using Pair = std::pair<std::string, std::string>;
    // Properties in the order they are to be reported; a later pair of a name already given
    // replaces its value and keeps its place.
    using OrderedProperties = std::vector<Pair>;
    // The user properties, in the order they were set.
    using UserPropertyMap = Dictionary<std::string, std::string>;
    static constexpr const char* LogId = "Tracking";

    // The installed patch version while a patch system exists; empty otherwise.
    static inline std::function<std::optional<int>()> PatchVersionSource;
    // The backend's tracking service while one is in use; empty otherwise.
    static inline std::function<void(const std::string& name, const Properties& properties)> BackendEvents;

    void LogEvent(const std::string& name, const Properties& properties);
    void LogOrderedEvent(const std::string& name, const OrderedProperties& properties);
    // The pairs whose name is not empty as the properties.
    void LogEvent(const std::string& name, const Pair& p1, const Pair& p2 = {}, const Pair& p3 = {},
                  const Pair& p4 = {}, const Pair& p5 = {});
    // Logs at error level under "Bug" the error type followed by "\n<name>: <value>" for
    // each named parameter, then queues for the main thread the event "[BUG]" with "type" =
    // the error type and each named parameter. From any thread.
    static void LogBug(const std::string& errorType, const Pair& p1 = {}, const Pair& p2 = {}, const Pair& p3 = {});
    // The fillers of the user properties, called with the map in the order they were added.
    EventAccess<UserPropertyMap&> FillCustomProperties() { return {_fillers, EventAccess<UserPropertyMap&>::Adding::Combine}; }
    // Clears the user properties; calls the fillers in order (one that throws is logged
    // under "Tracking" and ends the filling); then sets, over what the fillers set,
    // "BuildNumber" and "BuildName" (the application's build and version name),
    // "PatchVersion" when there is a patch version, and "DeviceModel".
    void UpdateUserProperties();

    const std::vector<Event>& Events() const { return _events; }
    const UserPropertyMap& UserProperties() const { return _userProperties; }
    // Forgets the recorded events and properties (the fillers stay).
    void Clear();

private:
    void Record(const std::string& name, const Properties& properties, std::vector<std::string> order);

    std::vector<Event> _events;
    UserPropertyMap _userProperties;
    HandlerList<UserPropertyMap&> _fillers;
};

}  // namespace Framework
