/*
 * Turns a tap on a notification into a trace, an analytics event and, when there is something to
 * deliver, a launch event; separately, keeps scheduled notifications in a memory list. That list
 * holds at most one entry per id at scheduling time, because scheduling cancels the id first.
 */
#include "framework/app/LocalNotificationAdapter.h"

#include <algorithm>

#include "core/Log.h"
#include "core/util/JsonText.h"
#include "framework/app/AppLaunch.h"
#include "framework/app/TrackingManager.h"

namespace Framework {

namespace {

// Absent data prints as null and an empty map as {}, so the trace shows the difference.
std::string JsonOf(const std::optional<std::map<std::string, std::string>>& data) {
    if (!data) return "null";
    std::string text = "{";
    for (const auto& [key, value] : *data) {
        // A size above 1 means that a pair already follows the opening brace.
        if (text.size() > 1) text += ',';
        AppendJsonString(text, key);
        text += ':';
        AppendJsonString(text, value);
    }
    return text + "}";
}

}  // namespace

void LocalNotificationAdapter::TriggerClickedNotif(const std::string& id, const std::string& url,
                                                   const std::optional<std::map<std::string, std::string>>& additionalData) {
    Log::TraceCategory(LogId, "Trigger callback: {0} - {1} - {2}", id, url, JsonOf(additionalData));
    TrackingManager::Instance()->LogEvent("LocalNotifClicked", {{"id", id}});
    // The tap is already logged by now; an empty map still counts as data and goes on.
    if (!additionalData && url.empty()) return;
    AppLaunchEvent::UntypedDictionary data;
    if (additionalData)
        for (const auto& [key, value] : *additionalData) data.emplace_back(Any(key), Any(value));
    // A null pointer, not an empty list, tells the receiver that there was no data.
    AppLaunch::TriggerNotifEvent(id, url, additionalData ? &data : nullptr);
}

std::vector<std::shared_ptr<LocalNotificationEvent>> RecordingNotificationAdapter::GetSystemNotifications() const {
    std::vector<std::shared_ptr<LocalNotificationEvent>> notifs;
    for (const Scheduled& s : _scheduled) notifs.push_back(s.notif);
    return notifs;
}

void RecordingNotificationAdapter::Schedule(const std::shared_ptr<LocalNotificationEvent>& notif, const Base::DateTime&) {
    if (!notif) return;
    Cancel(notif->id);
    // The delay is a snapshot: later changes to the shared event show in notif but not in this
    // number.
    _scheduled.push_back({notif, notif->ComputeFireDelay()});
}

void RecordingNotificationAdapter::Cancel(const std::string& id) {
    std::erase_if(_scheduled, [&id](const Scheduled& s) { return s.notif->id == id; });
}

void RecordingNotificationAdapter::CancelAll() { _scheduled.clear(); }

}  // namespace Framework
