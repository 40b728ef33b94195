/*
 * Keeps a list of notifications that are sent and not cancelled, next to a log of the calls that
 * shaped it. The delay is only recorded: a notification joins the list at once, whatever its
 * delay.
 */
#include "platform/sdk/LocalNotificationPlugin.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace Sdk {

namespace {

std::string Flag(bool value) { return value ? "true" : "false"; }

// Eight zero-padded digits plus the terminator fill the nine characters: 0xFF00 becomes
// "0000FF00".
std::string Hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

}  // namespace

LocalNotificationPlugin& LocalNotificationPlugin::Instance() {
    static LocalNotificationPlugin plugin;
    return plugin;
}

void LocalNotificationPlugin::Reset() {
    LocalNotificationPlugin& plugin = Instance();
    plugin._shown.clear();
    plugin._opening.reset();
    plugin._calls.Clear();
}

void LocalNotificationPlugin::SendNotification(const LocalNotification& notif) {
    _calls.Add("SendNotification",
               {std::to_string(notif.id), nlohmann::json(notif.delay.count()).dump(), notif.title, notif.message,
                notif.ticker, Flag(notif.sound), Flag(notif.vibrate), Flag(notif.lights), notif.smallIcon,
                Hex(notif.smallIconColor), notif.largeIcon, notif.callbackData});
    // Erasing first keeps at most one entry per id and moves a resent one to the end: sending 1,
    // 2, 1 leaves 2, 1.
    std::erase_if(_shown, [&](const LocalNotification& n) { return n.id == notif.id; });
    _shown.push_back(notif);
}

void LocalNotificationPlugin::CancelNotification(std::int32_t id) {
    // Recorded even when no shown notification has this id.
    _calls.Add("CancelNotification", {std::to_string(id)});
    std::erase_if(_shown, [id](const LocalNotification& n) { return n.id == id; });
}

void LocalNotificationPlugin::CancelAllNotifications() {
    _calls.Add("CancelAllNotifications");
    _shown.clear();
}

// The pointer leads into _shown, so don't keep it across a send, cancel or Reset.
const LocalNotification* LocalNotificationPlugin::Find(std::int32_t id) const {
    auto it = std::find_if(_shown.begin(), _shown.end(), [id](const LocalNotification& n) { return n.id == id; });
    return it == _shown.end() ? nullptr : &*it;
}

}  // namespace Sdk
