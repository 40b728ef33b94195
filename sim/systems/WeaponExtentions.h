#pragma once
// WeaponExtentions: questions about a weapon record that the bots and the presentation ask.

#include "platform/sim/FP.h"
#include "sim/state/Entities.h"

namespace Match {

struct WeaponExtentions {
    // Whether the weapon is reloading: time of a reload is left.
    static bool IsReloading(const Weapon* weapon) { return weapon->Fields.reloadTimeInSeconds > Lockstep::FP::Zero; }
};

}  // namespace Match
