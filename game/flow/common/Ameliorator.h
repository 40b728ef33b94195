#pragma once
// A stat bonus of the engine-physics match world; the characters data use one as a
// character's base statistics (speed, health and power among its stats).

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
    };

    Stats stats;
};

}  // namespace Game
