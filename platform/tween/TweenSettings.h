#pragma once
// The tween library's global settings, recorded as the application sets them at start-up:
// whether finished tweens are recycled by default, the safe mode (a tween whose target is gone
// is killed instead of failing), which messages the library logs, and the capacity reserved
// for tweens and sequences. The timeline here neither pools tweens nor logs by them; callers
// and tests read them back. Main thread only.

namespace Tween {

enum class LogBehaviour { Default = 0, Verbose = 1, ErrorsOnly = 2 };

struct TweenSettingsRecord {
    bool recycleAllByDefault = false;
    bool useSafeMode = true;
    LogBehaviour logBehaviour = LogBehaviour::ErrorsOnly;
    int tweenersCapacity = 200;
    int sequencesCapacity = 50;
    bool initialized = false;
};

class TweenSettings {
public:
    // The library's start: the three switches (and the record marked initialised).
    static void Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour);
    // Capacity for that many tweens and sequences (values below 0 count as 0).
    static void SetTweensCapacity(int tweeners, int sequences);
    static const TweenSettingsRecord& Current();
    // Back to the defaults.
    static void Reset();
};

}  // namespace Tween
