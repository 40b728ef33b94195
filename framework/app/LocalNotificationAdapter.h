#pragma once
// The bridge from the local-notification manager to the device's notification system. The
// base does nothing and knows no notification. Its kinds: the Android plug-in's adapter
// (LocalNotificationAdapter_Android, in a library above this one), which the application
// runs over, and RecordingNotificationAdapter, which keeps what it is handed in memory
// (nothing leaves the process), for tools and tests.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/LocalNotificationEvent.h"
#include "platform/base/DateTime.h"

namespace Framework {

class LocalNotificationAdapter {
public:
    static constexpr const char* LogId = "LocalNotif_Adapter";

    virtual ~LocalNotificationAdapter() = default;
    // The notifications handed to the system and not cancelled.
    virtual std::vector<std::shared_ptr<LocalNotificationEvent>> GetSystemNotifications() const { return {}; }
    virtual std::vector<std::shared_ptr<LocalNotificationEvent>> GetSystemNotifications(LocalNotificationEvent::Status type) const {
        (void)type;
        return {};
    }
    // Hands the notification to the system (its fire delay computed now).
    virtual void Schedule(const std::shared_ptr<LocalNotificationEvent>& notif, const Base::DateTime& now) {
        (void)notif;
        (void)now;
    }
    virtual void OnAppPause(bool pause) { (void)pause; }
    virtual void ClearBadges() {}
    virtual void Cancel(const std::string& id) { (void)id; }
    virtual void CancelAll() {}

    // A tap on a notification that opened the application: traced, the analytics event
    // "LocalNotifClicked" with "id", and, when there is data or a URL, a notification launch
    // event with the id, the URL and the data.
    static void TriggerClickedNotif(const std::string& id, const std::string& url,
                                    const std::optional<std::map<std::string, std::string>>& additionalData);
};

class RecordingNotificationAdapter final : public LocalNotificationAdapter {
public:
    // One notification handed to the system, with its fire delay in seconds at that time.
    struct Scheduled {
        std::shared_ptr<LocalNotificationEvent> notif;
        double fireDelay = 0;
    };

    std::vector<std::shared_ptr<LocalNotificationEvent>> GetSystemNotifications() const override;
    // Replaces a scheduled notification of the same id.
    void Schedule(const std::shared_ptr<LocalNotificationEvent>& notif, const Base::DateTime& now) override;
    void Cancel(const std::string& id) override;
    void CancelAll() override;

    // What the system holds, in the order it was scheduled.
    const std::vector<Scheduled>& scheduled() const { return _scheduled; }

private:
    std::vector<Scheduled> _scheduled;
};

}  // namespace Framework
