#pragma once
// TimersData: the match clock's settings, found by the identifier "Timers" (or "FastTimers"
// when the developer switch useFastTimers is on). Times are seconds.
//   gameDuration                 match length in money mode (timed mode uses the sum of the
//                                three NoGold durations instead; the asset is never changed)
//   chopperCalledDuration        money mode: helicopter countdown once the exit is chosen
//   timeAfterFirstEscape         money mode: match clock left after the first escape
//   chopperCalledDurationNoGold  timed mode: start to emergency
//   chopperComingDurationNoGold  timed mode: emergency to helicopter available
//   timeBeforeChopperLeftNoGold  timed mode: helicopter available to departure
//   invincibleReviveDuration     invincibility after a revive
//   timerBetweenCopsHelp         interval of a human cop's calls for help
//   copNumberCurve, copEmergencyNumberCurve, swatNumberCurve
//                                cops per wave against match progress (ordinary,
//                                emergency, swat)
//   perAIEmergencyMode           read by the bots' emergency decision
//   copsWavesInterval            time between cop waves, and before the first one
//   reviveCopPanelTimer          a dead inmate comes back as a cop only while the match
//                                clock is above this
//   timeVisibleAfterShotInHide   time an actor in a bush stays visible after shooting

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPAnimationCurve.h"

namespace Match {

using Lockstep::FP;
using namespace Lockstep::Literals;

class TimersData : public Lockstep::Asset {
public:
    FP gameDuration = 300_FP;
    FP chopperCalledDuration = 60_FP;
    FP timeAfterFirstEscape = 20_FP;
    FP chopperCalledDurationNoGold = 120_FP;
    FP chopperComingDurationNoGold = 60_FP;
    FP timeBeforeChopperLeftNoGold = 30_FP;
    FP invincibleReviveDuration = 3_FP;
    FP timerBetweenCopsHelp = 15_FP;
    Lockstep::FPAnimationCurve copNumberCurve;
    Lockstep::FPAnimationCurve copEmergencyNumberCurve;
    Lockstep::FPAnimationCurve swatNumberCurve;
    Lockstep::FPAnimationCurve perAIEmergencyMode;
    FP copsWavesInterval = 30_FP;
    FP reviveCopPanelTimer = 5_FP;
    FP timeVisibleAfterShotInHide = 1_FP;

    // The match length of the timed mode: the three NoGold durations added up.
    FP TimedModeDuration() const {
        return chopperCalledDurationNoGold + chopperComingDurationNoGold + timeBeforeChopperLeftNoGold;
    }
};

}  // namespace Match
