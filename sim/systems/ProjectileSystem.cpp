/*
 * Creates projectiles when a shot is cast and ages them on each tick. OnCastProjectile turns the
 * shooter's aim and the spread of his current weapon into a start rotation, then stores the data
 * and a life time in the new projectile. Update later reads both back: it lets the data act on its
 * projectile, then counts the life time down and destroys the projectile once it has run out.
 */
#include "sim/systems/ProjectileSystem.h"

#include <string>

#include "platform/sim/Assert.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/ViewTemplate.h"
#include "sim/state/Frame.h"
#include "sim/systems/Utils.h"
#include "sim/systems/WeaponSystem.h"
#include "sim/systems/data/ProjectileData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/internal/JoinedName.h"

namespace Match {

namespace {

// The cast gives null for a missing effector as well as for one of another class, so one test
// covers both and only the message differs. The dereference at the end relies on AssertFail not
// returning.
const ProjectileData& AsProjectileData(const HitEffector* effector) {
    const auto* data = dynamic_cast<const ProjectileData*>(effector);
    if (data == nullptr) {
        Lockstep::AssertFail(effector == nullptr
                                 ? std::string("a projectile has no effector")
                                 : "effector \"" + effector->Path() + "\" is not projectile data");
    }
    return *data;
}

// The rotation that faces from `from` towards `to`.
FP RotationTowards(FPVector2 from, FPVector2 to) { return FPVector2::SignedAngle(FPVector2::Up, to - from); }

// The shooter's rotation, or the rotation towards its actor target, else its dynamic target,
// when one is set and still exists.
FP BaseRotation(Frame& f, const Actor& shooter) {
    const FPVector2 position = shooter.Transform2D.Position;
    // An actor target takes precedence over a dynamic one. A reference that no longer resolves
    // falls through to the next choice.
    if (const Actor* target = f.GetActor(shooter.Fields.actorTarget)) {
        return RotationTowards(position, target->Transform2D.Position);
    }
    if (const DynamicDestructible* target = f.GetDynamicDestructible(shooter.Fields.dynamicTarget)) {
        return RotationTowards(position, target->Transform2D.Position);
    }
    return shooter.Transform2D.Rotation;
}

}  // namespace

// Linear mapping without clamping: 1 in 0..4 onto -10..10 gives -5, and 5 gives 15. The early
// return also keeps an empty source range from dividing by zero.
FP ProjectileSystem::Remap(FP value, FP fromMin, FP fromMax, FP toMin, FP toMax) {
    if (fromMin == fromMax || toMin == toMax) {
        return toMin;
    }
    return toMin + ((value - fromMin) / (fromMax - fromMin)) * (toMax - toMin);
}

void ProjectileSystem::OnCastProjectile(Frame& f, CastParams _params, const HitEffector* _projectileData) {
    const ProjectileData& data = AsProjectileData(_projectileData);
    if (!(data.speed > FP::Zero)) {
        Lockstep::AssertFail("projectile data \"" + data.Path() + "\": speed is " + data.speed.ToString() +
                             ", it must be above zero (the life time divides by it)");
    }
    Lockstep::Assert(_params.shooter.Type() == EntityTypes::Actor, "a projectile's shooter must be an actor");
    Actor* shooter = f.GetActor(EntityRefActor(_params.shooter));
    // A shooter who no longer exists is no error; the cast simply produces nothing.
    if (shooter == nullptr) {
        return;
    }

    // The spread of the shooter's current weapon.
    const Weapon* weapon = WeaponSystem::WeaponInSlot(f, *shooter, shooter->Fields.currentWeaponIndex);
    const WeaponData* weaponData = weapon != nullptr ? weapon->Fields.weaponData(f) : nullptr;
    // Without a weapon or its data the spread is zero and one pellet is assumed, so the shot goes
    // exactly along the base rotation.
    const FP half = (weaponData != nullptr ? weaponData->spread : FP::Zero) / 2;
    const int32_t pellets = weaponData != nullptr ? weaponData->projectilesPerShot : 1;
    FP offset;
    if (pellets == 1) {
        // A single pellet deviates at random within half the spread to either side.
        offset = f.RNG()->Next(Utils::Deg2Rad() * -half, Utils::Deg2Rad() * half);
    } else {
        // Several pellets are spaced evenly by burstIndex instead, without a random draw: with 5
        // pellets and a spread of 20, indexes 0 to 4 give -10, -5, 0, 5 and 10 before the division
        // below.
        const FP place = Remap(FP::FromInt(_params.burstIndex), FP::Zero, FP::FromInt(pellets - 1), -half, half);
        offset = place / PelletFanDivisor;
    }

    Projectile* projectile = f.CreateProjectile();
    if (projectile == nullptr) {
        return;
    }
    projectile->Transform2D.Position = shooter->Transform2D.Position;
    projectile->Transform2D.Rotation = BaseRotation(f, *shooter) + offset;
    projectile->Fields.shooter = _params.shooter;
    // The time needed to cover the range at this speed: range 12 at speed 6 gives 2.
    projectile->Fields.lifeTimer = data.range / data.speed;
    projectile->ViewTemplate.View = LevelRules::WithJoinedName("Projectiles/", data.Path(), [&f](std::string_view name) {
        return Lockstep::AssetRefT<Lockstep::EntityView>::From(f.Assets().Find<Lockstep::EntityView>(name));
    });
    projectile->Fields.projectileData(&data);
    // Called last, so the data's own setup sees a projectile with its position, rotation, timer
    // and data already filled in.
    data.ProjectileCreation(f, projectile);
}

void ProjectileSystem::Update(Frame& f) {
    ProjectileIterator projectiles = f.GetAllProjectiles(true);
    while (projectiles.Next()) {
        Projectile* projectile = projectiles.Current;
        // Runs before the timer is tested, so a projectile still acts on the tick that destroys
        // it. If the data leaves the timer alone, 1 with a step of 0.5 falls to 0.5, then 0, and
        // the third tick destroys it.
        AsProjectileData(projectile->Fields.projectileData(f)).Update(f, projectile);
        if (projectile->Fields.lifeTimer > FP::Zero) {
            projectile->Fields.lifeTimer -= f.DeltaTime();
        } else {
            f.DestroyProjectile(projectile);
        }
    }
}

}  // namespace Match
