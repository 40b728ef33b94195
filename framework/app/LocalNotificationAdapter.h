#pragma once
// The bridge from the local-notification manager to the device's notification system. The
// base does nothing and knows no notification; RecordingNotificationAdapter, the one this
// program runs over, keeps what it is handed in memory (nothing leaves the process), so
// tools and tests can read what the device would show.

#include <memory>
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
    // Hands the notification to the system (its fire delay computed now).
    virtual void Schedule(const std::shared_ptr<LocalNotificationEvent>& notif, const Base::DateTime& now) {
        (void)notif;
        (void)now;
    }
    virtual void OnAppPause(bool pause) { (void)pause; }
    virtual void ClearBadges() {}
    virtual void Cancel(const std::string& id) { (void)id; }
    virtual void CancelAll() {}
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
