/*
 * Keeps two maps keyed by the event's own id, one to the plug-in's number and one to the event,
 * and mirrors them in the preferences. The constructor loads both; Schedule, Cancel and CancelAll
 * change them together and save at once, so the stored text follows the maps. The numbers are what
 * the plug-in understands, which is why a cancel has to go through the first map. Taps take a
 * separate path: OnAppPause reads the plug-in's callback on resume and compares it with the last
 * one reported.
 */
#include "framework/app/notifications/LocalNotificationAdapter_Android.h"

#include <algorithm>
#include <random>

#include "core/Log.h"
#include "framework/app/LaunchArgumentHelper.h"
#include "framework/app/LocalNotificationManager.h"
#include "framework/util/IsoDateTime.h"
#include "framework/util/JsonUtils.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/LocalNotificationPlugin.h"

namespace Framework {

namespace {

using Notif = std::shared_ptr<LocalNotificationEvent>;

// The status is not written; FromJson sets it instead. A member added here needs its counterpart
// there, under the same key.
Json ToJson(const LocalNotificationEvent& e) {
    Json j = Json::object();
    j["id"] = e.id;
    j["title"] = e.title;
    j["body"] = e.body;
    j["registrationDate"] = FormatIsoDateTimeWithKind(e.registrationDate);
    j["isDelayedFromAppPause"] = e.isDelayedFromAppPause;
    j["delay"] = e.delay;
    j["badgeCount"] = e.badgeCount;
    j["hideDisplay"] = e.hideDisplay;
    j["soundName"] = e.soundName;
    j["preserveOnAppResume"] = e.preserveOnAppResume;
    j["customInfo"] = e.customInfo;
    return j;
}

// Members left out (default values) keep the event's defaults.
Notif FromJson(const Json& j) {
    auto e = std::make_shared<LocalNotificationEvent>();
    e->id = j.value("id", std::string());
    e->title = j.value("title", std::string());
    e->body = j.value("body", std::string());
    // A missing or unreadable date leaves the event's own default in place.
    if (auto date = ParseIsoDateTimeWithKind(j.value("registrationDate", std::string()))) e->registrationDate = *date;
    e->isDelayedFromAppPause = j.value("isDelayedFromAppPause", false);
    e->delay = j.value("delay", 0.0);
    e->badgeCount = j.value("badgeCount", 0);
    e->hideDisplay = j.value("hideDisplay", false);
    e->soundName = j.value("soundName", std::string());
    e->preserveOnAppResume = j.value("preserveOnAppResume", false);
    e->customInfo = j.value("customInfo", std::string());
    // Whatever was stored had been handed to the system, so a restored event counts as pending
    // there.
    e->status = LocalNotificationEvent::Status::SystemPending;
    return e;
}

// The stored JSON object of a key; none when the text is empty or not an object.
std::optional<Json> StoredObject(const char* key) {
    const std::string text = Engine::Preferences::GetString(key);
    if (text.empty()) return std::nullopt;
    // With exceptions switched off, a malformed text yields a discarded value, which is not an
    // object and so ends as none.
    Json tree = Json::parse(text, nullptr, false);
    if (!tree.is_object()) return std::nullopt;
    return tree;
}

std::function<std::int32_t()> RandomDraw() {
    // The generator is shared by pointer, so copies of the returned function continue one sequence
    // instead of each repeating it.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] {
        return std::uniform_int_distribution<std::int32_t>(0, LocalNotificationAdapter_Android::MaxPluginId)(*engine);
    };
}

}  // namespace

LocalNotificationAdapter_Android::LocalNotificationAdapter_Android() : drawPluginId(RandomDraw()) {
    try {
        if (auto ids = StoredObject(ScheduledIdsKey)) {
            // Filled aside and moved in only when complete: one entry of the wrong type throws,
            // and the whole map is dropped rather than half loaded. The two maps are read in
            // separate blocks, so a failure in one does not stop the other.
            std::map<std::string, std::int32_t> read;
            for (const auto& [id, value] : ids->items()) read[id] = value.get<std::int32_t>();
            _ids = std::move(read);
        }
    } catch (const std::exception&) {
        _ids.clear();
    }
    try {
        if (auto notifs = StoredObject(ScheduledContentKey)) {
            std::map<std::string, Notif> read;
            for (const auto& [id, value] : notifs->items()) read[id] = FromJson(JsonUtils::ApplyReadSettings(value));
            _notifs = std::move(read);
        }
    } catch (const std::exception&) {
        _notifs.clear();
    }
}

void LocalNotificationAdapter_Android::Install() {
    LocalNotificationManager::MakeAdapter = [] { return std::make_unique<LocalNotificationAdapter_Android>(); };
    // The factory above serves managers made later; this test keeps Install from asking for an
    // instance when there is none.
    if (!LocalNotificationManager::Exists()) return;
    LocalNotificationManager* manager = LocalNotificationManager::Instance();
    // An adapter of this type is kept, so a repeated Install does not lose its lastCallBackId.
    if (dynamic_cast<LocalNotificationAdapter_Android*>(&manager->adapter()) == nullptr)
        manager->SetAdapter(std::make_unique<LocalNotificationAdapter_Android>());
}

// The events are shared, not copied: a change made through the result is written by the next
// SavePrefs. The order is that of the ids in the map.
std::vector<Notif> LocalNotificationAdapter_Android::GetSystemNotifications() const {
    std::vector<Notif> notifs;
    for (const auto& [id, notif] : _notifs) notifs.push_back(notif);
    return notifs;
}

std::vector<Notif> LocalNotificationAdapter_Android::GetSystemNotifications(LocalNotificationEvent::Status) const {
    return GetSystemNotifications();
}

bool LocalNotificationAdapter_Android::IdInUse(std::int32_t pluginId) const {
    return std::any_of(_ids.begin(), _ids.end(), [pluginId](const auto& entry) { return entry.second == pluginId; });
}

void LocalNotificationAdapter_Android::Schedule(const Notif& notif, const Base::DateTime&) {
    if (!notif) return;
    Sdk::LocalNotificationPlugin& plugin = Sdk::LocalNotificationPlugin::Instance();
    // Scheduling an id again replaces its notification. The old number has to be cancelled before
    // it is overwritten, since nothing else remembers it.
    if (auto it = _ids.find(notif->id); it != _ids.end()) {
        plugin.CancelNotification(it->second);
        _ids.erase(it);
    }
    // Draws until the number is free: with 7 in use, a draw of 7 is thrown away and the next one
    // tried. A replacement for drawPluginId must therefore give an unused number sooner or later,
    // or the loop does not end.
    std::int32_t pluginId = drawPluginId();
    while (IdInUse(pluginId)) pluginId = drawPluginId();
    _ids[notif->id] = pluginId;
    _notifs[notif->id] = notif;
    // Saved before the plug-in is called, so the number is already on record when the notification
    // is sent.
    SavePrefs();

    Sdk::LocalNotification shown;
    shown.id = pluginId;
    shown.delay = std::chrono::duration<double>(notif->ComputeFireDelay());
    shown.title = notif->title;
    shown.message = notif->body;
    shown.ticker = "Ticker";
    shown.sound = !notif->soundName.empty();
    shown.vibrate = true;
    shown.lights = true;
    shown.smallIcon = SmallIcon;
    shown.smallIconColor = SmallIconColor;
    shown.largeIcon = LargeIcon;
    shown.callbackData = notif->customInfo;
    plugin.SendNotification(shown);
}

void LocalNotificationAdapter_Android::OnAppPause(bool pause) {
    if (pause) return;
    Log::TraceCategory(LogId, "Checking callback data");
    const std::optional<Sdk::NotificationCallback> callback = Sdk::LocalNotificationPlugin::Instance().GetNotificationCallback();
    if (!callback) return;
    Log::TraceCategory(LogId, "Checking callback data with id {0} with lastCallBackId {1}", callback->id, lastCallBackId);
    // The plug-in may return the same callback on several resumes. The starting value is the
    // lowest 32-bit integer, below the range numbers are drawn from, so the first tap on a
    // notification scheduled here passes.
    if (callback->id == lastCallBackId) return;
    Log::TraceCategory(LogId, "Using callback data: {1} - {0}", callback->id, callback->data);
    lastCallBackId = callback->id;
    TriggerClickedNotif(std::to_string(callback->id), "", LaunchArgumentHelper::GetParametersFromUrl(callback->data));
}

// An id without a plug-in number is ignored, and nothing is saved.
void LocalNotificationAdapter_Android::Cancel(const std::string& id) {
    auto it = _ids.find(id);
    if (it == _ids.end()) return;
    Sdk::LocalNotificationPlugin::Instance().CancelNotification(it->second);
    _ids.erase(it);
    _notifs.erase(id);
    SavePrefs();
}

// Goes to the plug-in without looking at the maps, so it also asks for a cancel when both are
// empty.
void LocalNotificationAdapter_Android::CancelAll() {
    Sdk::LocalNotificationPlugin::Instance().CancelAllNotifications();
    _ids.clear();
    _notifs.clear();
    SavePrefs();
}

void LocalNotificationAdapter_Android::SavePrefs() {
    // The shared settings leave out an event's default members; a map's entries are not
    // members (a plug-in id of 0 is kept).
    Json ids = Json::object();
    for (const auto& [id, pluginId] : _ids) ids[id] = pluginId;
    Json notifs = Json::object();
    for (const auto& [id, notif] : _notifs) notifs[id] = JsonUtils::ApplyWriteSettings(ToJson(*notif));
    // Both texts are set before the single Save, so the two maps are written out together.
    Engine::Preferences::SetString(ScheduledIdsKey, ids.dump());
    Engine::Preferences::SetString(ScheduledContentKey, notifs.dump());
    Engine::Preferences::Save();
}

}  // namespace Framework
