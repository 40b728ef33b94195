#pragma once
// One local notification: a reminder the device shows while the game is in the background.
// Made by LocalNotificationManager::Send, which keeps it pending; the caller then sets its
// delay and options on the returned event, and the next application pause hands it to the
// system.
//
//   LocalNotificationManager::Initialize()->Send("comeBack24", "Title", "Body")->SetFireDelayFromNow(86410);
//   notif->SetDeepLink("shop", &params);   // customInfo "shop?item=3"
//
// Times are read from Base::Clock. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/LaunchArgumentHelper.h"
#include "platform/base/DateTime.h"

namespace Framework {

class LocalNotificationEvent : public std::enable_shared_from_this<LocalNotificationEvent> {
public:
    enum class Status : std::int32_t { Pending = 0, SystemPending = 1, SystemReceived = 2 };

    LocalNotificationEvent() = default;
    LocalNotificationEvent(std::string id, std::string title, std::string body)
        : id(std::move(id)), title(std::move(title)), body(std::move(body)) {}
    // With SetFireDelayFromNow(seconds).
    LocalNotificationEvent(std::string id, std::string title, std::string body, double seconds);

    // The notification's key: one notification per id.
    std::string id;
    // Texts or localization keys.
    std::string title;
    std::string body;
    // When the delay was set (local time); the zero date until then.
    Base::DateTime registrationDate;
    // The delay counts from the moment of scheduling, not from registrationDate.
    bool isDelayedFromAppPause = false;
    // Seconds.
    double delay = 0;
    std::int32_t badgeCount = 0;
    bool hideDisplay = false;
    // Not empty: the notification plays the system sound.
    std::string soundName;
    Status status = Status::Pending;
    // Not withdrawn at the next resume.
    bool preserveOnAppResume = false;
    // The deep-link path and query, the notification's callback data.
    std::string customInfo;

    // Fires `seconds` after now: registrationDate = now, not from the pause.
    LocalNotificationEvent& SetFireDelayFromNow(double seconds);
    // Fires `seconds` after the pause that schedules it.
    LocalNotificationEvent& SetFireDelayFromPause(double seconds);
    // Fires at `date`: registrationDate = now and the delay the seconds from now to the date
    // (both in universal time), not from the pause.
    LocalNotificationEvent& SetFireDate(const Base::DateTime& date);
    LocalNotificationEvent& SetPreserveOnAppResume(bool value);
    // The seconds left from now: the delay when it counts from the pause, else the delay less
    // the seconds since registrationDate (an event whose delay was never set has none left).
    double ComputeFireDelay() const;
    // When it fires (universal time): now plus the delay from the pause, else
    // registrationDate plus the delay.
    Base::DateTime ComputeFireDate() const;

    // customInfo = the prefix or path (empty for none) and the query of the parameters
    // (LaunchArgumentHelper::GetQueryFromParameters).
    LocalNotificationEvent& SetDeepLink(const std::string* prefix, const LaunchArgumentHelper::UntypedDictionary* parameters);
    LocalNotificationEvent& SetDeepLink(const std::string* path, const std::vector<std::string>* parameters);
    LocalNotificationEvent& SetDeepLinkPath(const std::string& path) { return SetDeepLink(&path, static_cast<const std::vector<std::string>*>(nullptr)); }
    LocalNotificationEvent& SetDeepLinkParameters(const LaunchArgumentHelper::UntypedDictionary* parameters) { return SetDeepLink(nullptr, parameters); }
    LocalNotificationEvent& SetDeepLinkParameters(const std::vector<std::string>* parameters) { return SetDeepLink(nullptr, parameters); }
    // The application's own link followed by customInfo.
    std::string GetDeepLink() const { return LaunchArgumentHelper::DefaultAppLinkUrl() + customInfo; }

    // LocalNotificationManager's Send with this event (which must be held by a shared_ptr).
    std::shared_ptr<LocalNotificationEvent> Send();

    std::string ToString() const { return "LocalNotif - " + id; }
};

}  // namespace Framework
