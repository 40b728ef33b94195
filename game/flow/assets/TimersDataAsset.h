#pragma once
// The holder of the match timers, which is also the client's own timing table and match
// clock: the durations of fades, splash, intro, connection retries, escape animations,
// end-of-game screens and tutorial fades (seconds), and the clock values the client last
// received from the simulation (currentGameTimer: seconds of the match; currentChopperTimer:
// the helicopter countdown), which the client overwrites during a match.
//
// The holders of the timers assets are the engine resources "DB/Configs/Timers/" followed by
// the asset's identifier ("Timers", "FastTimers"). Instance is the one the game uses: the
// cached holder, or, when none is cached, the resource "DB/Configs/Timers/FastTimers" when
// useFastTimers is set, else ".../Timers", then cached. A failed load caches nothing (the
// next call tries again); a holder once loaded stays for the run (while it lives) even if
// useFastTimers changes. Main thread only.

#include <string>

#include "game/flow/assets/DataAssets.h"
#include "sim/systems/data/TimersData.h"

namespace Game {

class TimersDataAsset final : public DataAsset<Match::TimersData> {
public:
    static constexpr const char* ResourcePrefix = "DB/Configs/Timers/";
    static constexpr const char* LogId = "TimersDataAsset";

    float splashFadeInTime = 0;
    float splashDisplayTime = 2;
    float splashFadeOutTime = 0.5f;
    float firstGameDelay = 1;
    float timeBeforeDisplayingCancelButtonInFTUE = 3;
    float delayBeforeRetryingConnection = 2;
    float delayDuringRetryingConnection = 3;
    float introDuration = 5.5f;
    float fadeInTime = 0.3f;
    float fadeOutTime = 0.7f;
    float defaultFadeDuration = 0.6f;
    // The client's match length, for the remaining and elapsed times.
    float gameDuration = 400;
    float currentGameTimer = 0;
    float currentChopperTimer = 0;
    float invincibleReviveDuration = 3;
    float animationEscapeDuration = 5;
    float animationEscapeDurationNoGold = 8;
    float timerBeforeFirstInfo = 20;
    float gameOverScreenDuration = 2.6f;
    float victoryScreenDuration = 0.1f;
    float timerBetweenCopsHelp = 15;
    float EOGTimerDuration = 0.1f;
    float tutoFadeDuration = 0.6f;
    float tutoDelayToFadeAfterValidation = 0.2f;

    // Set by the game flow from the developer switches before the first use.
    static inline bool useFastTimers = false;

    // Null (logged) when the resource is missing.
    static TimersDataAsset* Instance();
    // The field of Instance, or `fallback` without one.
    static float ValueOr(float TimersDataAsset::*field, float fallback) {
        const TimersDataAsset* timers = Instance();
        return timers != nullptr ? timers->*field : fallback;
    }

    // fadeInTime + defaultFadeDuration - 0.1: what screen switches wait (0.8 by default).
    float safeSwitchTime() const { return fadeInTime + defaultFadeDuration - 0.1f; }
    float GetRemaningTime() const { return gameDuration - currentGameTimer; }
    std::string GetRemaningTimeFormat() const { return GetTimerFormat(GetRemaningTime()); }
    std::string GetGameTimerFormat() const { return GetTimerFormat(currentGameTimer); }
    // currentGameTimer / gameDuration clamped to 0..1 (0 when the ratio is not a number).
    float GetElapsedGameTime() const;

    // The seconds as minutes and seconds of a time span, two digits each, joined by a colon:
    // the span is the seconds rounded to the millisecond (halves away from zero); hours are
    // dropped and a negative span shows its size (-75 gives "01:15"). A value that is not a
    // number, or too large for a span, gives "00:00".
    static std::string GetTimerFormat(float seconds);

    // Registers the holder with the engine-side database, each holder becoming the resource
    // of ResourcePrefix and its asset's identifier.
    static void Register();
};

using TimersDataAssetExts = Lockstep::AssetExts<TimersDataAsset>;

}  // namespace Game
