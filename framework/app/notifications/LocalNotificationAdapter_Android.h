#pragma once
// The local-notification adapter over the Android plug-in (Sdk::LocalNotificationPlugin).
// Each notification handed to the system gets a random numeric plug-in id, unique among the
// scheduled ones; the ids and the events are kept in two preference keys as JSON (the
// framework's shared settings: null and default members left out), so that a restart
// rebuilds them and its next resume still withdraws what was scheduled before.
//
// At each resume the plug-in is asked for the notification that opened the application; a
// tap is reported once (TriggerClickedNotif with the plug-in id as decimal text and the
// parameters of its callback data), however many resumes read it again.
//
//   LocalNotificationAdapter_Android::Install();   // at start-up: every manager runs over it
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/LocalNotificationAdapter.h"

namespace Framework {

class LocalNotificationAdapter_Android final : public LocalNotificationAdapter {
public:
    static constexpr const char* LogId = "LocalNotif_Android";
    static constexpr const char* ScheduledIdsKey = "LocalNotifAndroid.ScheduledIds";
    static constexpr const char* ScheduledContentKey = "LocalNotifAndroid.ScheduledContent";
    static constexpr const char* SmallIcon = "notification_icon";
    static constexpr const char* LargeIcon = "app_icon";
    // Opaque black (ARGB).
    static constexpr std::uint32_t SmallIconColor = 0xFF000000u;
    static constexpr std::int32_t MaxPluginId = 2147483646;

    // Rebuilds both maps from the preferences (a text that does not parse leaves its map empty).
    LocalNotificationAdapter_Android();

    // Makes every new manager run over this adapter, and gives one to the manager already made.
    static void Install();

    std::vector<std::shared_ptr<LocalNotificationEvent>> GetSystemNotifications() const override;
    // Every stored event, whatever the type.
    std::vector<std::shared_ptr<LocalNotificationEvent>> GetSystemNotifications(LocalNotificationEvent::Status type) const override;
    // Cancels the id's earlier plug-in notification, draws a new plug-in id, saves both maps
    // and asks the plug-in to show the notification after its fire delay.
    void Schedule(const std::shared_ptr<LocalNotificationEvent>& notif, const Base::DateTime& now) override;
    // Nothing on pause; on resume, the tap that opened the application, once.
    void OnAppPause(bool pause) override;
    void ClearBadges() override {}
    void Cancel(const std::string& id) override;
    void CancelAll() override;
    // Writes both maps under their preference keys.
    void SavePrefs();

    // A uniform draw in [0, MaxPluginId]; a random device-seeded generator unless replaced.
    std::function<std::int32_t()> drawPluginId;

    std::int32_t lastCallBackId = std::numeric_limits<std::int32_t>::min();
    const std::map<std::string, std::int32_t>& scheduledNotifIds() const { return _ids; }
    const std::map<std::string, std::shared_ptr<LocalNotificationEvent>>& scheduledNotifs() const { return _notifs; }

private:
    bool IdInUse(std::int32_t pluginId) const;

    std::map<std::string, std::int32_t> _ids;
    std::map<std::string, std::shared_ptr<LocalNotificationEvent>> _notifs;
};

}  // namespace Framework
