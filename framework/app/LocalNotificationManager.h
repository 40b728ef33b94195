#pragma once
// The local notifications the game queues while it runs: they stay pending until the
// application goes to the background, are handed to the device's notification system then,
// and are withdrawn again when it comes back, unless marked to survive a resume. So a
// reminder to come back after a day counts from the last time the player left.
//
// Pause (OnAppPause(true), from the update loop's pause event): onSchedulingRegister, then
// every pending notification whose fire delay lies in (0, 2147483647) seconds gets its title
// and body localized (an empty body takes the title) and is handed to the adapter; the others
// are dropped with a trace; the pending list is emptied. Resume (OnAppPause(false)): the
// system notifications not marked to survive are cancelled, the badges cleared, then
// onSchedulingUnregister. The update loop raises its pause event for a pause and again for
// the loss of focus, so a pause or resume in the frame of the last one handled, or up to 2
// frames after it, is ignored (frames 0 to 2 of a run too).
//
// The adapter is made at construction by MakeAdapter, which the library of the Android
// adapter sets at start-up; without it, a RecordingNotificationAdapter (nothing leaves the
// process). Texts are localized through LocalizedText, which the localization library sets;
// without it they stay as written. Main thread only.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/LazySingleton.h"
#include "core/util/Dictionary.h"
#include "framework/app/LocalNotificationAdapter.h"
#include "framework/app/LocalNotificationEvent.h"

namespace Framework {

class LocalNotificationManager : public LazySingleton<LocalNotificationManager> {
public:
    static constexpr const char* LogId = "LocalNotifs";
    using NotificationPtr = std::shared_ptr<LocalNotificationEvent>;
    using SchedulingEvent = HandlerList<LocalNotificationManager&>;

    // The frames of the last pause and of the last resume handled; 0 at start.
    static inline int lastNotifExecutionFramePause = 0;
    static inline int lastNotifExecutionFrameUnpause = 0;

    // The adapter a new manager runs over; empty: a RecordingNotificationAdapter.
    static inline std::function<std::unique_ptr<LocalNotificationAdapter>()> MakeAdapter;
    // The text of a localization key (the key itself when it has none); empty: no lookup.
    static inline std::function<std::string(const std::string& key)> LocalizedText;

    LocalNotificationManager();
    ~LocalNotificationManager();

    // The manager, made on first use; its OnAppPause listens to the pause event of the
    // framework's update loop from then on (added once per update loop).
    static LocalNotificationManager* Initialize();

    // A new notification with these texts, passed to Send(notif).
    NotificationPtr Send(std::string id, std::string title, std::string body);
    // Cancels the id silently, then keeps the notification pending under its id; returns it.
    NotificationPtr Send(NotificationPtr notif);
    // The system's notifications, then the pending ones.
    std::vector<NotificationPtr> GetNotifications() const;
    // Drops the pending notification of the id and cancels it at the system.
    void Cancel(const std::string& id);
    void Cancel(const std::vector<std::string>& ids);
    void CancelAll();
    void ClearBadges() { _adapter->ClearBadges(); }

    void OnAppPause(bool pause);
    void SchedulePendingNotifications();
    void ClearDeprecatedNotifs();

    // Raised at a pause before the pending notifications are scheduled, and at a resume after
    // the withdrawal.
    EventAccess<LocalNotificationManager&> onSchedulingRegister() { return {_register, EventAccess<LocalNotificationManager&>::Adding::Combine}; }
    EventAccess<LocalNotificationManager&> onSchedulingUnregister() { return {_unregister, EventAccess<LocalNotificationManager&>::Adding::Combine}; }

    const Dictionary<std::string, NotificationPtr>& pendingNotifications() const { return _pending; }
    LocalNotificationAdapter& adapter() { return *_adapter; }
    // Replaces the adapter (start-up, tests); the old one's notifications are not carried over.
    void SetAdapter(std::unique_ptr<LocalNotificationAdapter> adapter);

private:
    void CancelImpl(const std::string& id, bool silent);

    std::unique_ptr<LocalNotificationAdapter> _adapter;
    Dictionary<std::string, NotificationPtr> _pending;
    SchedulingEvent _register;
    SchedulingEvent _unregister;
    Handler<bool> _onPause;
};

}  // namespace Framework
