/*
 * Turns logged events into a delivery or a local record. Both event forms first ask OnlyRecorded:
 * with neither a Manager nor BackendEvents, the names and values are written as pieces between
 * BeginRecord and EndRecord; otherwise Deliver hands the event over and keeps it. LogBug writes
 * its log line at once but queues its event for the main thread.
 */
#include "framework/app/TrackingManager.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "core/Loom.h"
#include "framework/app/AppVersion.h"
#include "platform/engine/SystemInfo.h"

namespace Framework {

namespace {

// An empty name marks an unused parameter and is skipped. Of two pairs with the same name the
// later value wins.
void AddNamed(TrackingManager::Properties& properties, std::initializer_list<const TrackingManager::Pair*> pairs) {
    for (const TrackingManager::Pair* pair : pairs)
        if (!pair->first.empty()) properties[pair->first] = pair->second;
}

}  // namespace

void TrackingManager::LogEvent(const std::string& name, const Properties& properties) {
    if (OnlyRecorded()) {
        const std::size_t first = BeginRecord(name);
        for (const auto& [key, value] : properties) {
            AddPiece(key);
            AddPiece(value);
        }
        EndRecord(first, properties.size());
        return;
    }
    std::vector<std::string> order;
    order.reserve(properties.size());
    for (const auto& [key, value] : properties) order.push_back(key);
    Deliver(name, properties, std::move(order));
}

void TrackingManager::LogOrderedEvent(const std::string& name, const OrderedProperties& properties) {
    // Asked first: rebuilding the user properties may log events of its own.
    const bool onlyRecorded = OnlyRecorded();
    // Per name, where it first comes (its place) and where it last comes (its value).
    _orderedNames.clear();
    // For a=1, b=2, a=3 the list becomes (0,2), (1,1), which reads as a=3, b=2. It is a member
    // shared by all calls, so an event logged while OnlyRecorded runs would overwrite it if that
    // call came after this loop.
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const auto known = std::find_if(_orderedNames.begin(), _orderedNames.end(), [&](const auto& seen) {
            return properties[seen.first].first == properties[i].first;
        });
        if (known != _orderedNames.end())
            known->second = i;
        else
            _orderedNames.emplace_back(i, i);
    }
    if (onlyRecorded) {
        const std::size_t first = BeginRecord(name);
        for (const auto& [place, last] : _orderedNames) {
            AddPiece(properties[place].first);
            AddPiece(properties[last].second);
        }
        EndRecord(first, _orderedNames.size());
        return;
    }
    // Both containers own copies, so an event logged during delivery may refill _orderedNames
    // without disturbing this one.
    Properties byName;
    std::vector<std::string> order;
    order.reserve(_orderedNames.size());
    for (const auto& [place, last] : _orderedNames) {
        byName.emplace(properties[place].first, properties[last].second);
        order.push_back(properties[place].first);
    }
    Deliver(name, std::move(byName), std::move(order));
}

// More than a question: without a Manager it rebuilds the user properties for each event.
// BackendEvents is read afterwards, so one installed by a filler already counts.
bool TrackingManager::OnlyRecorded() {
    if (Manager != nullptr) return false;
    UpdateUserProperties();
    return !BackendEvents;
}

void TrackingManager::Deliver(const std::string& name, Properties properties, std::vector<std::string> order) {
    // A Manager takes the place of BackendEvents. Events it logs from within OnEvent are kept
    // before this one; those logged by the service come after it.
    if (Manager != nullptr) {
        Manager->OnEvent(name, properties, order);
        Keep(name, properties, order);
        return;
    }
    // The service is handed the event's own properties (it may log events of its own).
    Keep(name, properties, order);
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
    // The text is passed as an argument, so braces in an error message are not read as
    // placeholders.
    Log::ErrorCategory("Bug", "{0}", text);
    // "type" first, then the named parameters in their order.
    OrderedProperties properties{{"type", errorType}};
    // A parameter itself named "type" keeps the first place but replaces errorType as the value,
    // by the rule of LogOrderedEvent.
    for (const Pair* pair : {&p1, &p2, &p3})
        if (!pair->first.empty()) properties.push_back(*pair);
    // The list is moved into the task because the arguments are references that may be gone when
    // it runs.
    Loom::QueueOnMainThread([properties = std::move(properties)] { Instance()->LogOrderedEvent("[BUG]", properties); });
}

void TrackingManager::UpdateUserProperties() {
    _userProperties.Clear();
    try {
        // A std::exception from a filler is logged and the properties below are still set.
        _fillers.Raise(_userProperties);
    } catch (const std::exception& e) {
        Log::ExceptionCategory(LogId, e, "");
    }
    _userProperties.Set("BuildNumber", AppVersion::VersionBuild());
    _userProperties.Set("BuildName", AppVersion::VersionName());
    // Without a source, or when it has no version to give, PatchVersion is not set here.
    if (PatchVersionSource)
        if (const std::optional<int> version = PatchVersionSource())
            _userProperties.Set("PatchVersion", std::to_string(*version));
    if (Manager != nullptr) Manager->AddOwnProperties(_userProperties);
    _userProperties.Set("DeviceModel", Engine::SystemInfo::deviceModel());
}

// Manager, BackendEvents and the fillers stay installed, so later events are handled as before.
void TrackingManager::Clear() {
    _recordText.clear();
    _pieceEnds.clear();
    _kept.clear();
    _events.clear();
    _userProperties.Clear();
}

}  // namespace Framework
