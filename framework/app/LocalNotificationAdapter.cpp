#include "framework/app/LocalNotificationAdapter.h"

#include <algorithm>

namespace Framework {

std::vector<std::shared_ptr<LocalNotificationEvent>> RecordingNotificationAdapter::GetSystemNotifications() const {
    std::vector<std::shared_ptr<LocalNotificationEvent>> notifs;
    for (const Scheduled& s : _scheduled) notifs.push_back(s.notif);
    return notifs;
}

void RecordingNotificationAdapter::Schedule(const std::shared_ptr<LocalNotificationEvent>& notif, const Base::DateTime&) {
    if (!notif) return;
    Cancel(notif->id);
    _scheduled.push_back({notif, notif->ComputeFireDelay()});
}

void RecordingNotificationAdapter::Cancel(const std::string& id) {
    std::erase_if(_scheduled, [&id](const Scheduled& s) { return s.notif->id == id; });
}

void RecordingNotificationAdapter::CancelAll() { _scheduled.clear(); }

}  // namespace Framework
