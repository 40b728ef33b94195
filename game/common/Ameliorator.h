#pragma once
// A stat bonus of the engine-physics match world (its stats, and HPAdd: the HP granted once
// when the bonus is picked up); the characters data use one as a character's base
// statistics (speed, health and power among its stats). Stats add field by field.

namespace Game {

struct Ameliorator {
    struct Stats {
        float baseHP = 0;
        float fireRate = 0;
        float projectileSpeed = 0;
        float projectileRange = 0;
        float meleeRange = 0;
        float ammoCapacity = 0;
        float rareDrop = 0;
        float critical = 0;
        float damages = 0;
        float damagesAgainstInmates = 0;
        float damagesAgainstCops = 0;
        float damagesAgainstObjects = 0;
        float damageReduction = 0;
        float healthRegenSpeed = 0;
        float moveSpeed = 0;
        float healthPickupSpeed = 0;

        friend bool operator==(const Stats&, const Stats&) = default;
        friend Stats operator+(const Stats& a, const Stats& b) {
            return {a.baseHP + b.baseHP,
                    a.fireRate + b.fireRate,
                    a.projectileSpeed + b.projectileSpeed,
                    a.projectileRange + b.projectileRange,
                    a.meleeRange + b.meleeRange,
                    a.ammoCapacity + b.ammoCapacity,
                    a.rareDrop + b.rareDrop,
                    a.critical + b.critical,
                    a.damages + b.damages,
                    a.damagesAgainstInmates + b.damagesAgainstInmates,
                    a.damagesAgainstCops + b.damagesAgainstCops,
                    a.damagesAgainstObjects + b.damagesAgainstObjects,
                    a.damageReduction + b.damageReduction,
                    a.healthRegenSpeed + b.healthRegenSpeed,
                    a.moveSpeed + b.moveSpeed,
                    a.healthPickupSpeed + b.healthPickupSpeed};
        }
    };

    Stats stats;
    float HPAdd = 0;
};

}  // namespace Game
