/*
 * Corrects the device time by an offset in whole seconds and reports answers that turn out far
 * ahead of the server. Starting a session reads the plug-in's offset and launches a coroutine that
 * measures the online one; ComputeNow subtracts whichever applies and keeps the result in
 * lastValidNow, which it repeats while a check runs. Answers given before a server sample is known
 * wait in a ring, and the first ComputeNow after a sample arrives checks them all. Failed checks
 * widen the spacing that Update counts down between checks.
 */
#include "framework/app/TrustedClock.h"

#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "core/Log.h"
#include "core/Loom.h"
#include "framework/app/TrackingManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/engine/android/AndroidJava.h"
#include "platform/engine/android/ClockPlugin.h"

namespace Framework {

namespace {

constexpr std::int64_t kTicksPerHour = 3600 * Base::DateTime::kTicksPerSecond;

// A positive count moves the time back: 12:00:00 with 90 gives 11:58:30, and with -90 it gives
// 12:01:30.
Base::DateTime MinusSeconds(const Base::DateTime& time, std::int64_t seconds) {
    return time.AddTicks(-seconds * Base::DateTime::kTicksPerSecond);
}

std::string RoundTrip(const Base::DateTime& time) { return time.ToString("o", Base::Culture::Invariant()); }

// The clock plug-in's class; none when it is not there.
std::shared_ptr<Engine::Android::JavaClass> FindClockPlugin() {
    // A missing class is reported by an exception; turned into nullptr, it lets PluginStart and
    // PluginEnd skip their work.
    try {
        return Engine::Android::JavaClass::Find(Engine::Android::kClockPluginClass);
    } catch (const Engine::Android::AndroidJavaException&) {
        return nullptr;
    }
}

// What the server-time request answered, shared with its callback, which may come after the
// check gave up waiting.
struct FetchReply {
    // Tells "no answer yet" from "answered without a time", which both leave time empty.
    bool done = false;
    std::optional<Base::DateTime> time;
};

double RealTime() { return Engine::Time::realtimeSinceStartupAsDouble(); }

}  // namespace

const char* TrustedClock::SyncTypeName(SyncType sync) {
    switch (sync) {
        case SyncType::Last: return "Last";
        case SyncType::Online: return "Online";
        case SyncType::Offline: return "Offline";
        case SyncType::QRUser: return "QRUser";
    }
    return "Unknown";
}

TrustedClock* TrustedClock::Instance() {
    if (TrustedClock* present = _instance.Present()) return present;
    return Instantiate(nullptr);
}

// An existing clock wins and the carrier is then left untouched. The result is read back from
// _instance, which Awake fills.
TrustedClock* TrustedClock::Instantiate(Engine::GameObject* carrier) {
    if (TrustedClock* present = _instance.Present()) return present;
    if (carrier == nullptr) carrier = Engine::GameObject::Create(SingletonName);
    Engine::Object::DontDestroyOnLoad(carrier);
    carrier->AddComponent<TrustedClock>();
    return _instance.Present();
}

void TrustedClock::Awake() {
    _instance.Set(this);
    SessionStart();
    // SessionStart has just used up the first request, so the countdown to the next one starts
    // here.
    _httpCounter = _httpRequestDelay;
}

// Counts only while the request is used up. The counter is reloaded when a countdown ends, so a
// delay changed during one governs the countdown after it.
void TrustedClock::Update() {
    if (_httpRequestAvailable) return;
    _httpCounter -= Engine::Time::deltaTime();
    if (_httpCounter <= 0) {
        _httpRequestAvailable = true;
        _httpCounter = _httpRequestDelay;
    }
}

void TrustedClock::OnApplicationPause(bool paused) {
    if (paused)
        SessionEnd();
    else
        SessionStart();
}

void TrustedClock::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SessionEnd();
        return;
    }
    // The queued call may run after this component is gone, so it holds a SceneInstance and asks
    // again instead of capturing this.
    Internal::SceneInstance<TrustedClock> self;
    self.Set(this);
    Loom::QueueOnMainThread([self] {
        if (TrustedClock* clock = self.Present()) clock->SessionStart();
    });
}

void TrustedClock::OnApplicationQuit() { SessionEnd(); }

// The plug-in comes before the network check because a successful check stores the online offset
// minus localTimeOffset, which must be this session's value.
void TrustedClock::SessionStart() {
    CheckReliability();
    PluginStart();
    StartNetworkCheck();
    sessionStarted = true;
}

// lastValidNow stays, so Now repeats it until the next session's check has ended. Without
// lastOnlineUtcNow, answers go into the ring again.
void TrustedClock::SessionEnd() {
    sessionStarted = false;
    lastOnlineUtcNow.reset();
    PluginEnd();
}

void TrustedClock::PluginStart() {
    const std::shared_ptr<Engine::Android::JavaClass> plugin = FindClockPlugin();
    const std::shared_ptr<Engine::Android::JavaObject> activity = Engine::Android::CurrentActivity();
    if (!plugin || !activity) return;
    plugin->Call("start", {activity});
    const Engine::Android::JavaValue offset = plugin->Call("getTimestampOffset");
    // An answer of another type leaves the earlier offset in place.
    if (const auto* seconds = std::get_if<std::int64_t>(&offset)) localTimeOffset = *seconds;
}

void TrustedClock::PluginEnd() {
    const std::shared_ptr<Engine::Android::JavaClass> plugin = FindClockPlugin();
    const std::shared_ptr<Engine::Android::JavaObject> activity = Engine::Android::CurrentActivity();
    if (!plugin || !activity) return;
    plugin->Call("end", {activity});
}

// The check is a coroutine, so the value returned may still be 0 and the outcome shows in a later
// read. Reading at 0 has the side effects of StartNetworkCheck.
int TrustedClock::ClockReliability() {
    if (_clockReliability == 0) StartNetworkCheck();
    return _clockReliability;
}

void TrustedClock::StartNetworkCheck() {
    if (!_httpRequestAvailable) {
        onlineTimeOffset.reset();
        return;
    }
    _httpRequestAvailable = false;
    if (gameObject() != nullptr) StartCoroutine(NetworkCheck());
}

// Clearing onlineCheckFinished is what holds Now still. Each way out must set it again, directly
// or through HttpFail, or Now would stay frozen after the check.
Engine::Routine TrustedClock::NetworkCheck() {
    onlineCheckFinished = false;
    onlineTimeOffset.reset();
    _clockReliability = 0;
    // A program without a server-time service never gets one: the check fails at once.
    const ServerTimeService& service = ServerTime;
    // Calling an empty std::function throws, so both members must be filled before the loop below
    // may ask Available.
    const bool installed = static_cast<bool>(service.Available) && static_cast<bool>(service.Fetch);
    const double serviceDeadline = RealTime() + networkCheckTimeLimit;
    while (installed && !DebugOnlineDisabled && !service.Available() && RealTime() < serviceDeadline)
        co_await Engine::NextFrame{};
    if (!installed || DebugOnlineDisabled || !service.Available()) {
        HttpFail();
        co_return;
    }
    std::optional<Base::DateTime> serverTime;
    if (service.ExpectedServerTime) serverTime = service.ExpectedServerTime();
    if (!serverTime) {
        // Shared with the callback because a late answer can arrive after this coroutine has
        // ended; the done test lets the first answer win.
        const auto reply = std::make_shared<FetchReply>();
        service.Fetch([reply](std::optional<Base::DateTime> time) {
            if (reply->done) return;
            reply->done = true;
            reply->time = time;
        });
        // The coroutine's frame holds reply throughout the wait, so the condition can use a plain
        // pointer.
        const FetchReply* answer = reply.get();
        const double replyDeadline = RealTime() + networkCheckTimeLimit;
        co_await Engine::WaitUntil([answer, replyDeadline] { return answer->done || RealTime() >= replyDeadline; });
        if (!answer->done || !answer->time) {
            HttpFail();
            co_return;
        }
        serverTime = answer->time;
    }
    lastOnlineUtcNow = serverTime->ToUniversalTime();
    const std::int64_t aheadTicks = Base::Clock::UtcNow().Ticks() - lastOnlineUtcNow->Ticks();
    // Only a clock that is ahead raises the event: 301 seconds does, exactly 300 or any lag does
    // not. Handlers run before the new offset is set, so Now does not use it yet.
    if (!onlineTimeOffset && aheadTicks > invalidateThresholdSeconds * Base::DateTime::kTicksPerSecond)
        OnInvalidateClock();
    // A device 2.9 seconds behind gives -2, so the corrected time is off by less than a second.
    onlineTimeOffset = aheadTicks / Base::DateTime::kTicksPerSecond;  // toward zero
    UpdateLocalOffsetFix();
    onlineCheckFinished = true;
    _clockReliability = 2;
}

// The offset is dropped before CheckReliability, which decides differently while one is present.
// The delay grows from 6 to 7.8 to 10.14 seconds; a success does not lower it, only
// SetHttpRequestDelay can.
void TrustedClock::HttpFail() {
    onlineCheckFinished = true;
    onlineTimeOffset.reset();
    CheckReliability();
    _httpRequestDelay *= 1.3f;
}

void TrustedClock::UpdateLocalOffsetFix() {
    if (!onlineTimeOffset || !StoreLocalOffsetFix) return;
    // With 100 online and 40 from the plug-in, 60 is stored; offline, ComputeNow adds 40 and 60
    // and reaches the same 100.
    StoreLocalOffsetFix(*onlineTimeOffset - localTimeOffset);
}

std::optional<std::int64_t> TrustedClock::UserCorrection() const {
    if (!LoadLocalOffsetFix) return std::nullopt;
    return LoadLocalOffsetFix();
}

Base::DateTime TrustedClock::ComputeNow(bool forceCompute) {
    const Base::DateTime deviceNow = Base::Clock::Now();
    if (DebugOnlineDisabled) return deviceNow;
    // Hooks and event receivers called below may ask for the time themselves; they get the last
    // answer instead of recursing, and cannot add to the ring while it is being walked.
    if (recursiveNowLock) return lastValidNow.value_or(deviceNow);
    recursiveNowLock = true;
    // Releases the lock on every way out, exceptions included.
    struct Unlock {
        bool& lock;
        ~Unlock() { lock = false; }
    } unlock{recursiveNowLock};

    SyncType sync = SyncType::Last;
    const std::optional<std::int64_t> correction = UserCorrection();
    // When none of these holds, the previous answer is repeated and sync stays Last.
    if (forceCompute || !lastValidNow || (sessionStarted && onlineCheckFinished)) {
        if (onlineTimeOffset) {
            sync = SyncType::Online;
            lastValidNow = MinusSeconds(deviceNow, *onlineTimeOffset);
        } else {
            std::int64_t offset = localTimeOffset;
            sync = SyncType::Offline;
            // A stored correction of 0 still counts as QRUser; only a missing one leaves Offline.
            if (correction) {
                offset += *correction;
                sync = SyncType::QRUser;
            }
            lastValidNow = MinusSeconds(deviceNow, offset);
        }
    }

    TrackedDate date;
    date.nowUtc = lastValidNow->ToUniversalTime();
    date.nowUtcLocal = Base::Clock::UtcNow();
    date.onlineTimeOffset = onlineTimeOffset.value_or(0);
    date.localTimeOffset = localTimeOffset;
    date.trustedClockLocalOffset = correction.value_or(0);
    date.sync = sync;
    date.callIndex = totalNowRequests;
    if (lastOnlineUtcNow) {
        CheckDateDesync(date);
        for (int i = 0; i < _usages.size; ++i) CheckDateDesync(NonSynchronizedUsage(i));
        _usages.Clear();
        // Must go back to 0 with the clearing, since a list that is not full is read from slot 0.
        _usagesStart = 0;
    } else {
        Track(date);
    }
    ++totalNowRequests;
    return *lastValidNow;
}

// Once 256 answers are kept, the next overwrites slot 0 and the start moves to 1, now the oldest.
void TrustedClock::Track(const TrackedDate& date) {
    if (_usages.size < maxNonSynchronizedUsages) {
        _usages.Add(date);
        return;
    }
    _usages.buffer[_usagesStart] = date;  // drops the oldest
    _usagesStart = (_usagesStart + 1) % maxNonSynchronizedUsages;
}

// Needs 0 <= i < size, so the list must not be empty. With a full ring starting at 1, i = 0 reads
// slot 1 and i = 255 reads slot 0.
const TrustedClock::TrackedDate& TrustedClock::NonSynchronizedUsage(int i) const {
    return _usages.buffer[(_usagesStart + i) % _usages.size];
}

// Needs lastOnlineUtcNow. Only answers ahead count: 24 hours is a desync, -30 is not.
void TrustedClock::CheckDateDesync(const TrackedDate& date) {
    const double hours = static_cast<double>(date.nowUtc.Ticks() - lastOnlineUtcNow->Ticks()) / kTicksPerHour;
    const bool desync = hours >= desyncHours;
    if (!desync && !trackNextValidSample) return;
    Log::ErrorCategory(LogId, "Desync {0}h\nlocalNowUtc {1}\nunbiasedNowUtc {2}\ncallIndex {3}\nsyncType {4}", hours,
                       RoundTrip(date.nowUtcLocal), RoundTrip(date.nowUtc), date.callIndex,
                       std::string(SyncTypeName(date.sync)));
    TrackingManager::Instance()->LogOrderedEvent(
        "[BUG TrustedClock]", {{"isDesync", desync ? "true" : "false"},
                               {"hoursDifference", Base::FormatV("{0}", hours)},
                               {"localNowUtc", RoundTrip(date.nowUtcLocal)},
                               {"unbiasedNowUtc", RoundTrip(date.nowUtc)},
                               {"callIndex", std::to_string(date.callIndex)},
                               {"syncType", std::to_string(static_cast<int>(date.sync))},
                               {"localTimeOffset", std::to_string(date.localTimeOffset)},
                               {"onlineTimeOffset", std::to_string(date.onlineTimeOffset)},
                               {"qruserOffset", std::to_string(date.trustedClockLocalOffset)}});
    // After a desync the next good answer is reported once, as the end of it: differences of 25, 1
    // and 1 hours give two reports.
    trackNextValidSample = desync;
}

void TrustedClock::CheckReliability() {
    if (!SetPreviousUptime || !SetFirstLaunchDate || !SetPreviousOffset) return;
    _uptime = 0;
    const std::optional<std::int64_t> previous = GetPreviousUptime ? GetPreviousUptime() : std::nullopt;
    bool valid = false;
    // A default-constructed date counts as no record, as does an empty getter hook.
    if (previous && GetFirstLaunchDate) valid = GetFirstLaunchDate() != Base::DateTime();
    const Base::DateTime deviceNow = Base::Clock::Now();
    if (!valid) {
        SetPreviousUptime(static_cast<std::int64_t>(_uptime));
        SetFirstLaunchDate(deviceNow);
        _clockReliability = 0;
        return;
    }
    if (_uptime - static_cast<double>(*previous) < 0) {
        SetFirstLaunchDate(deviceNow);
        SetPreviousUptime(static_cast<std::int64_t>(_uptime));
        SetPreviousOffset(0);
        _clockReliability = 0;
        return;
    }
    const std::int64_t previousUptime = GetPreviousUptime().value_or(0);
    const Base::DateTime reference = MinusSeconds(GetFirstLaunchDate(), previousUptime);
    const double s = static_cast<double>(deviceNow.Ticks() - reference.Ticks()) / Base::DateTime::kTicksPerSecond;
    SetPreviousOffset(static_cast<std::int64_t>(s - _uptime));
    const float a = static_cast<float>(std::abs(s - _uptime));
    if (a > 300 && !onlineTimeOffset) {
        _clockReliability = 0;
        OnClockChange();
    } else if (onlineTimeOffset || a > 300) {
        _clockReliability = 0;
    } else {
        // Lowers 2 to 1 and keeps 1 or 0, so this rule never raises the level.
        _clockReliability = _clockReliability >= 1 ? 1 : 0;
    }
}

}  // namespace Framework
