#include "sim/systems/WeaponSystem.h"

namespace Match {

void WeaponSystem::Update(Frame& f) { (void)f; }

void WeaponSystem::ConfigureWeapon(Frame& f, Match::Actor* _actor, Match::Weapon* _weapon, const WeaponData* _weaponData) {
    (void)f;
    (void)_actor;
    (void)_weapon;
    (void)_weaponData;
}

void WeaponSystem::SwitchWeapon(Frame& f, Match::Actor* _actor, int32_t index) {
    (void)f;
    (void)_actor;
    (void)index;
}

}  // namespace Match
