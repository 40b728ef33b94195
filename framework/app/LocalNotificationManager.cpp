/*
 * Notifications live in two places: `_pending`, a dictionary keyed by id, and the adapter, which
 * stands for the device. Both Send overloads end in `_pending`; a pause moves its entries to the
 * adapter, and a resume reads the adapter back to withdraw them. Since an id may be in either
 * place, cancelling goes to both.
 */
#include "framework/app/LocalNotificationManager.h"

#include <cstdint>
#include <utility>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "framework/app/SystemCore.h"
#include "platform/base/Clock.h"
#include "platform/engine/Time.h"

namespace Framework {

namespace {

// Exclusive limit: a delay of exactly this value is dropped too.
constexpr double longestFireDelay = 2147483647;

// Whether a pause or resume in this frame repeats the one handled in `last`.
bool Repeats(int frame, int last) { return frame >= last && frame <= last + 2; }

}  // namespace

// The handler captures `this`, so the destructor has to take it off the update loop.
LocalNotificationManager::LocalNotificationManager() : _onPause([this](bool pause) { OnAppPause(pause); }) {
    SetAdapter(MakeAdapter ? MakeAdapter() : nullptr);
}

void LocalNotificationManager::SetAdapter(std::unique_ptr<LocalNotificationAdapter> adapter) {
    // `_adapter` is never null after this, which is why the other methods use it unchecked.
    _adapter = adapter ? std::move(adapter) : std::make_unique<RecordingNotificationAdapter>();
}

LocalNotificationManager::~LocalNotificationManager() {
    if (SystemUpdaterComponent* updater = SystemCore::Updater.Get()) updater->OnPauseEvent().Remove(_onPause);
}

LocalNotificationManager* LocalNotificationManager::Initialize() {
    LocalNotificationManager* manager = Instance();
    if (SystemUpdaterComponent* updater = SystemCore::Updater.Get()) updater->OnPauseEvent().Add(manager->_onPause);
    return manager;
}

LocalNotificationManager::NotificationPtr LocalNotificationManager::Send(std::string id, std::string title, std::string body) {
    return Send(std::make_shared<LocalNotificationEvent>(std::move(id), std::move(title), std::move(body)));
}

LocalNotificationManager::NotificationPtr LocalNotificationManager::Send(NotificationPtr notif) {
    if (!notif) return notif;
    // Clears an earlier notification with this id from the adapter as well, so sending again
    // replaces it. The by-value `notif` keeps the id alive even when the entry removed is this
    // same object.
    CancelImpl(notif->id, true);
    _pending.Set(notif->id, notif);
    return notif;
}

std::vector<LocalNotificationManager::NotificationPtr> LocalNotificationManager::GetNotifications() const {
    std::vector<NotificationPtr> notifs = _adapter->GetSystemNotifications();
    for (const auto& [id, notif] : _pending) notifs.push_back(notif);
    return notifs;
}

void LocalNotificationManager::Cancel(const std::string& id) { CancelImpl(id, true); }

void LocalNotificationManager::Cancel(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        CancelImpl(id, true);
        joined += (joined.empty() ? "" : "\n") + id;
    }
    Log::DebugCategory(LogId, "Cancel {0} notification(s)\n{1}'", static_cast<int>(ids.size()), joined);
}

void LocalNotificationManager::CancelImpl(const std::string& id, bool silent) {
    if (!silent) Log::DebugCategory(LogId, "Cancel: '{0}'", id);
    _pending.Remove(id);
    _adapter->Cancel(id);
}

void LocalNotificationManager::CancelAll() {
    Log::DebugCategory(LogId, "CancelAll");
    _pending.Clear();
    _adapter->CancelAll();
}

void LocalNotificationManager::OnAppPause(bool pause) {
    const int frame = Engine::Time::frameCount();
    // Pause and resume keep separate frames, so a resume right after a pause still runs. With
    // `last` at 100, frames 100 to 102 are ignored and 103 is handled; an ignored repeat does not
    // move `last`.
    int& last = pause ? lastNotifExecutionFramePause : lastNotifExecutionFrameUnpause;
    if (Repeats(frame, last)) return;
    last = frame;
    if (pause) {
        // Raised first so that whatever the handlers send is still scheduled in this pause.
        _register.Raise(*this);
        SchedulePendingNotifications();
        _adapter->OnAppPause(true);
    } else {
        _adapter->OnAppPause(false);
        ClearDeprecatedNotifs();
        _adapter->ClearBadges();
        // Raised last: a notification sent by these handlers stays pending, out of reach of the
        // withdrawal above.
        _unregister.Raise(*this);
    }
}

void LocalNotificationManager::SchedulePendingNotifications() {
    const Base::DateTime now = Base::Clock::Now();
    std::string summary;
    int count = 0;
    for (const auto& [id, notif] : _pending) {
        const double fireDelay = notif->ComputeFireDelay();
        // Written as a negation so that a NaN delay is dropped as well.
        if (!(fireDelay > 0) || fireDelay >= longestFireDelay) {
            Log::TraceCategory(LogId, "Fire date expired: {0} => To: {1}\n{2}", now.ToString(), fireDelay, notif->title);
            continue;
        }
        // The cast cuts the fraction for the log only: 90.7 shows as 90s.
        summary += "- '" + id + "' in " + std::to_string(static_cast<std::int64_t>(fireDelay)) + "s\n";
        ++count;
        // The texts are replaced in the shared object, so whoever holds the pointer from Send sees
        // them change.
        if (LocalizedText) {
            notif->title = LocalizedText(notif->title);
            notif->body = LocalizedText(notif->body);
        }
        // After the lookup, so the body takes the localized title, also when its own lookup came
        // back empty.
        if (notif->body.empty()) notif->body = notif->title;
        notif->status = LocalNotificationEvent::Status::SystemPending;
        _adapter->Schedule(notif, now);
    }
    if (!summary.empty()) Log::DebugCategory(LogId, "Schedule {0} notification(s):\n{1}", count, summary);
    // The expired entries skipped above go too; they are not tried again at the next pause.
    _pending.Clear();
}

void LocalNotificationManager::ClearDeprecatedNotifs() {
    std::vector<std::string> ids;
    for (const NotificationPtr& notif : _adapter->GetSystemNotifications())
        if (!notif->preserveOnAppResume) ids.push_back(notif->id);
    Cancel(ids);
}

}  // namespace Framework
