#pragma once
// The clock that cannot be fooled by the player changing the device clock: the device time
// corrected by an offset in whole seconds (device minus trusted). The online offset, measured
// by a network check against the backend's server time at the start of each foreground
// period, wins; without it the clock plug-in's offset is used, plus the correction kept in the
// user record that makes it agree with the last online offset.
//
//   TrustedClock::Instance()->NowUtc();
//
// The clock is a component on its own scene object "TrustedClockSingleton" (made by the first
// Instance, or put on a given object by Instantiate) that survives scene loads. While a
// network check is under way, or outside a foreground period, every read of Now gives the
// same answer; it moves on once the check has ended.
//
// The server-time service (ServerTime), the user record's correction (StoreLocalOffsetFix,
// LoadLocalOffsetFix) and the persisted-run records (the six hooks) are installed by the
// libraries that have them. Without a server-time service in the program a check fails at
// once; with one, a check waits at most networkCheckTimeLimit seconds of real time for the
// service and as long again for its answer, then ends as failed. Tests set the device time
// through Base::Clock::SetSource. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/HandlerList.h"
#include "core/ListNotReleased.h"
#include "core/internal/SceneInstance.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Framework {

class TrustedClock : public Engine::Behaviour {
public:
    static constexpr const char* LogId = "TrustedClock";
    static constexpr const char* SingletonName = "TrustedClockSingleton";
    // A device clock this many seconds ahead of the server raises InvalidateClockEvent.
    static constexpr std::int64_t invalidateThresholdSeconds = 300;
    // An answer this many hours past the last server sample is reported as a desync.
    static constexpr double desyncHours = 24;
    // Answers kept while no server sample is known: the newest ones.
    static constexpr int maxNonSynchronizedUsages = 256;

    // How an answer was obtained.
    enum class SyncType : std::int32_t { Last = 0, Online = 1, Offline = 2, QRUser = 3 };
    static const char* SyncTypeName(SyncType sync);

    // One answer given while no server sample was known.
    struct TrackedDate {
        Base::DateTime nowUtc;       // the answer in UTC
        Base::DateTime nowUtcLocal;  // the device's UTC time when it was given
        std::int64_t onlineTimeOffset = 0;
        std::int64_t localTimeOffset = 0;
        std::int64_t trustedClockLocalOffset = 0;
        SyncType sync = SyncType::Last;
        int callIndex = 0;
    };

    // The backend's server-time service; every member empty in a program without one.
    struct ServerTimeService {
        // The service exists and online access is on.
        std::function<bool()> Available;
        // The service clock's expected server time; none before its first fetch.
        std::function<std::optional<Base::DateTime>()> ExpectedServerTime;
        // Asks the backend for its time; `done` gets it, or none on failure (at most once).
        std::function<void(std::function<void(std::optional<Base::DateTime>)> done)> Fetch;
    };
    static inline ServerTimeService ServerTime;

    // Developer switch: Now gives the device time and a check ends at once as failed.
    static inline bool DebugOnlineDisabled = false;
    // Seconds of real time a check waits for the server-time service, and for its answer.
    static inline float networkCheckTimeLimit = 30;

    // Stores the correction in the user record; false while there is none. The correction
    // kept there; none while there is no user record. Set by the user library.
    static inline std::function<bool(std::int64_t)> StoreLocalOffsetFix;
    static inline std::function<std::optional<std::int64_t>()> LoadLocalOffsetFix;

    // Seconds reported by the clock plug-in at the last SessionStart.
    std::int64_t localTimeOffset = 0;
    // Seconds, device UTC minus server UTC, from the last successful check.
    std::optional<std::int64_t> onlineTimeOffset;
    bool recursiveNowLock = false;
    // The previous run's records, installed by a host (all six together); none here.
    std::function<void(std::int64_t)> SetPreviousUptime;
    std::function<std::optional<std::int64_t>()> GetPreviousUptime;
    std::function<void(const Base::DateTime&)> SetFirstLaunchDate;
    std::function<Base::DateTime()> GetFirstLaunchDate;
    std::function<void(std::int64_t)> SetPreviousOffset;
    std::function<std::optional<std::int64_t>()> GetPreviousOffset;
    std::optional<Base::DateTime> lastValidNow;
    std::optional<Base::DateTime> lastOnlineUtcNow;
    int totalNowRequests = 0;
    bool trackNextValidSample = false;
    bool sessionStarted = false;
    bool onlineCheckFinished = false;

    // The clock; made on a new "TrustedClockSingleton" object when there is none.
    static TrustedClock* Instance();
    // Puts the clock on `carrier` (a new "TrustedClockSingleton" object when nullptr) when
    // there is none yet, and keeps that object across scene loads; the clock either way.
    static TrustedClock* Instantiate(Engine::GameObject* carrier);
    static bool Exists() { return _instance.Present() != nullptr; }

    // The trusted local time (ComputeNow without forcing) and the same in UTC.
    Base::DateTime Now() { return ComputeNow(false); }
    Base::DateTime NowUtc() { return Now().ToUniversalTime(); }
    Base::DateTime ComputeNow(bool forceCompute);

    // 0 untrusted, 1 consistent with the previous run, 2 verified online. Read at 0, it first
    // asks for a network check.
    int ClockReliability();
    void SetClockReliability(int level) { _clockReliability = level; }
    bool IsUsingInternetClock() const { return onlineTimeOffset.has_value(); }
    bool IsSessionRunning() const { return sessionStarted && onlineCheckFinished; }
    // The least spacing of network checks, in seconds; grows by 1.3 with each failed check.
    float HttpRequestDelay() const { return _httpRequestDelay; }
    void SetHttpRequestDelay(float seconds) { _httpRequestDelay = seconds < 0 ? 0 : seconds; }
    double Uptime() const { return _uptime; }
    const ListNotReleased<TrackedDate>& nonSynchronizedUsages() const { return _usages; }
    int NonSynchronizedUsageCount() const { return _usages.size; }
    // The kept answer i, oldest first.
    const TrackedDate& NonSynchronizedUsage(int i) const;

    // Starts a network check when the spacing allows one; otherwise forgets the online
    // offset and starts nothing.
    void StartNetworkCheck();
    // The foreground period's start (records check, plug-in start, network check) and end.
    void SessionStart();
    void SessionEnd();
    // The persisted-run rule; nothing without the three setter hooks.
    void CheckReliability();
    // With an online offset, stores it minus the plug-in offset as the user record's
    // correction.
    void UpdateLocalOffsetFix();
    // Ends a check as failed.
    void HttpFail();

    // The device clock moved since the previous run; runs ahead of the server.
    HandlerList<TrustedClock&>& ClockChangedEvent() { return _clockChanged; }
    HandlerList<TrustedClock&>& InvalidateClockEvent() { return _invalidateClock; }
    void OnClockChange() { _clockChanged.Raise(*this); }
    void OnInvalidateClock() { _invalidateClock.Raise(*this); }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    Engine::Routine NetworkCheck();
    void PluginStart();
    void PluginEnd();
    std::optional<std::int64_t> UserCorrection() const;
    void Track(const TrackedDate& date);
    void CheckDateDesync(const TrackedDate& date);

    static inline Internal::SceneInstance<TrustedClock> _instance;

    float _httpRequestDelay = 6;
    float _httpCounter = 0;
    bool _httpRequestAvailable = true;
    int _clockReliability = 0;
    double _uptime = 0;
    // A ring of the newest answers: _usagesStart is the oldest once the list is full.
    ListNotReleased<TrackedDate> _usages;
    int _usagesStart = 0;
    HandlerList<TrustedClock&> _clockChanged;
    HandlerList<TrustedClock&> _invalidateClock;
};

}  // namespace Framework
