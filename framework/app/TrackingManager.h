#pragma once
// The analytics front: events with a property map and the user properties. It records what
// it is told (Events, UserProperties) and hands each event on: to the analytics manager
// when one has installed itself behind the front (Manager, from a library above this one),
// else to the backend's tracking service when that has registered itself (BackendEvents).
//
//   Framework::TrackingManager::Instance()->LogEvent("PatchingStarted", {{"Id", "hotfix"}});
//
// Without a manager the user properties are rebuilt before every event; with one, before
// every event its filter lets through (UpdateUserProperties): cleared, filled by the
// registered fillers (FillCustomProperties; the game adds the player's properties), then the
// fixed ones and the manager's own are set over them. They keep the order in which they
// were set.
//
// The record of the events (Events) keeps each event flat: its name and its properties' names
// and values, in their order, in one kept text, with room for a session's events from the
// first one; the readable form is made for the first reader and from then on with each event.
// So an event that no receiver takes (no manager, no backend service) allocates nothing once
// the record's room and its scratch lists are warm.
//
// The patch version comes from whoever registers PatchVersionSource (the patch system, which
// sits above this library). Main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

    // The versions of the analytics and attribution kits; this build carries neither.
    static std::string GetAmplitudeVersion() { return "Not available"; }
    static std::string GetAdjustVersion() { return "Not available"; }

    // The installed patch version while a patch system exists; empty otherwise.
    static inline std::function<std::optional<int>()> PatchVersionSource;
    // The backend's tracking service while one is in use; empty otherwise.
    static inline std::function<void(const std::string& name, const Properties& properties)> BackendEvents;

    // What the analytics manager takes from the front.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        // An event, its properties in `order`.
        virtual void OnEvent(const std::string& name, const Properties& properties,
                             const std::vector<std::string>& order) = 0;
        // Adds the manager's own user properties (after the fixed ones, before "DeviceModel").
        virtual void AddOwnProperties(UserPropertyMap& properties) = 0;
    };
    // The analytics manager once one has installed itself; nullptr otherwise.
    static inline Receiver* Manager = nullptr;

    // Whether events also go to the backend's event service through the manager; copied by
    // the start-up from the entry component's setting.
    bool useTrackingService = false;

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
    // Removes every filler.
    void ClearFillers() { _fillers.Clear(); }
    // Clears the user properties; calls the fillers in order (one that throws is logged
    // under "Tracking" and ends the filling); then sets, over what the fillers set,
    // "BuildNumber" and "BuildName" (the application's build and version name),
    // "PatchVersion" when there is a patch version, the manager's own, and "DeviceModel".
    void UpdateUserProperties();

    // The events recorded since the start or the last Clear, in the order they were logged.
    const std::vector<Event>& Events() const;
    const UserPropertyMap& UserProperties() const { return _userProperties; }
    // Forgets the recorded events and properties (the fillers stay).
    void Clear();

private:
    // An event of the record: its first piece (the name; then a name and a value per
    // property) and how many properties follow.
    struct KeptEvent {
        std::size_t firstPiece;
        std::size_t count;
    };

    // Without a manager: rebuilds the user properties (as before every event without one);
    // then whether the event goes to no one but the record.
    bool OnlyRecorded();
    // Hands the event to the manager (or, without one, to the backend service, the user
    // properties already rebuilt), keeping it in the record.
    void Deliver(const std::string& name, Properties properties, std::vector<std::string> order);
    void Keep(const std::string& name, const Properties& properties, const std::vector<std::string>& order);
    // Starts an event of the record (returns its first piece); AddPiece then writes its
    // properties' names and values, and EndRecord ends it.
    std::size_t BeginRecord(std::string_view name);
    void AddPiece(std::string_view piece);
    void EndRecord(std::size_t firstPiece, std::size_t count);
    std::string_view Piece(std::size_t piece) const;
    // Makes the readable form of the events that have none yet.
    void MakeReadable() const;

    std::string _recordText;
    std::vector<std::size_t> _pieceEnds;
    std::vector<KeptEvent> _kept;
    // The readable form of the first events of the record, and whether it has had a reader.
    mutable std::vector<Event> _events;
    mutable bool _read = false;
    // Scratch of an ordered event: per name, where it first and last comes.
    std::vector<std::pair<std::size_t, std::size_t>> _orderedNames;
    UserPropertyMap _userProperties;
    HandlerList<UserPropertyMap&> _fillers;
};

}  // namespace Framework
