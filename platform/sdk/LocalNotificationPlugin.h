#pragma once
// The Android local-notification plug-in, as a recording stand-in (one per process:
// Instance, Reset). It keeps the notifications it was asked to show and not cancelled
// (Shown) and records every call in Calls(): "SendNotification" with the id, the delay in
// seconds, title, message, ticker, sound, vibrate, lights, small icon, its colour (ARGB hex),
// large icon and callback data; "CancelNotification" with the id; "CancelAllNotifications".
//
// The notification through which the application was opened is none until a test sets
// one (SetOpeningNotification); it stays until changed, as the platform keeps the launch
// intent. Main thread only.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SdkCalls.h"

namespace Sdk {

struct LocalNotification {
    std::int32_t id = 0;
    std::chrono::duration<double> delay{0};
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string smallIcon;
    // ARGB.
    std::uint32_t smallIconColor = 0;
    std::string largeIcon;
    std::string callbackData;
};

// What the platform tells of the notification that opened the application.
struct NotificationCallback {
    std::int32_t id = 0;
    std::string data;
};

class LocalNotificationPlugin {
public:
    static LocalNotificationPlugin& Instance();
    // Forgets every call, the shown notifications and the opening notification.
    static void Reset();

    // Shows `notif` after its delay; an id already shown is replaced.
    void SendNotification(const LocalNotification& notif);
    void CancelNotification(std::int32_t id);
    void CancelAllNotifications();
    std::optional<NotificationCallback> GetNotificationCallback() const { return _opening; }

    // --- For tests ---
    void SetOpeningNotification(std::optional<NotificationCallback> callback) { _opening = std::move(callback); }
    // The notifications sent and not cancelled, in the order they were sent.
    const std::vector<LocalNotification>& Shown() const { return _shown; }
    const LocalNotification* Find(std::int32_t id) const;
    SdkCalls& Calls() { return _calls; }

private:
    LocalNotificationPlugin() = default;

    std::vector<LocalNotification> _shown;
    std::optional<NotificationCallback> _opening;
    SdkCalls _calls;
};

}  // namespace Sdk
