#pragma once
// One local notification: a reminder the device shows while the game is in the background.
// Made by LocalNotificationManager::Send, which keeps it pending; the caller then sets its
// delay on the returned event, and the next application pause hands it to the system.
//
//   LocalNotificationManager::Initialize()->Send("comeBack24", "Title", "Body")->SetFireDelayFromNow(86410);
//
// Times are read from Base::Clock. Main thread only.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/DateTime.h"

namespace Framework {

class LocalNotificationEvent {
public:
    enum class Status : std::int32_t { Pending = 0, SystemPending = 1, SystemReceived = 2 };

    LocalNotificationEvent() = default;
    LocalNotificationEvent(std::string id, std::string title, std::string body)
        : id(std::move(id)), title(std::move(title)), body(std::move(body)) {}

    // The notification's key: one notification per id.
    std::string id;
    std::string title;
    std::string body;
    // When the delay was set (local time); the zero date until then.
    Base::DateTime registrationDate;
    // The delay counts from the moment of scheduling, not from registrationDate.
    bool isDelayedFromAppPause = false;
    // Seconds.
    double delay = 0;
    Status status = Status::Pending;
    // Not withdrawn at the next resume.
    bool preserveOnAppResume = false;

    // Fires `seconds` after now: registrationDate = now, not from the pause.
    LocalNotificationEvent& SetFireDelayFromNow(double seconds);
    // Fires `seconds` after the pause that schedules it.
    LocalNotificationEvent& SetFireDelayFromPause(double seconds);
    LocalNotificationEvent& SetPreserveOnAppResume(bool value);
    // The seconds left from now: the delay when it counts from the pause, else the delay less
    // the seconds since registrationDate (an event whose delay was never set has none left).
    double ComputeFireDelay() const;

    std::string ToString() const { return "LocalNotif - " + id; }
};

}  // namespace Framework
