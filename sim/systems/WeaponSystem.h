#pragma once
// WeaponSystem: the actors' weapons: configuring, switching, firing, reloading.
//
// Its rules are not written yet: for now the system takes part in the list and in the
// signal dispatch with handlers that change nothing.

#include "sim/state/SystemBase.h"

namespace Match {

class WeaponSystem : public SystemBase,
                   public ISignalConfigureWeapon,
                   public ISignalSwitchWeapon {
public:
    void Update(Frame& f) override;

    void ConfigureWeapon(Frame& f, Match::Actor* _actor, Match::Weapon* _weapon, const WeaponData* _weaponData) override;
    void SwitchWeapon(Frame& f, Match::Actor* _actor, int32_t index) override;
};

}  // namespace Match
