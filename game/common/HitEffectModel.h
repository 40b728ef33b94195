#pragma once
// The description of what a hit does: damage and a push, each with a power that follows the
// distance of the hit (linear between the two ends of a distance interval, flat outside it),
// and a heal part that no hit uses. Holders set it in the scene or asset; the engine-physics
// match world applies it to what its projectiles and blasts reach. The simulation's projectile
// view holds an empty one and reads nothing of it.

#include <optional>

#include "platform/engine/Vector2.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game {

class HitEffectModel {
public:
    class DistBasedEffectModel {
    public:
        virtual ~DistBasedEffectModel() = default;
        Engine::Vector2 rangeInterval{};  // nearest and farthest distance
        Engine::Vector2 powerInterval{};  // power at the nearest and at the farthest distance
        // The power at that distance: the first power when the interval or the powers are
        // equal, otherwise linear over the interval and flat outside it.
        virtual float CalculateEffect(float hitDist) const;

        static void Reflect(Framework::TypeBuilder<DistBasedEffectModel>& t);
    };
    class DamageEffect final : public DistBasedEffectModel {
    public:
        static void Reflect(Framework::TypeBuilder<DamageEffect>& t);
    };
    class PushEffect final : public DistBasedEffectModel {
    public:
        static void Reflect(Framework::TypeBuilder<PushEffect>& t);
    };
    // The editor shows the percentage while usePercentage is on, the amount while it is off.
    class HealEffect {
    public:
        bool usePercentage = true;
        float percentage = 0;
        float amount = 0;
        bool removeEffects = false;

        static void Reflect(Framework::TypeBuilder<HealEffect>& t);
    };

    bool damages = false;
    std::optional<DamageEffect> damageEffect;
    bool push = false;
    std::optional<PushEffect> pushEffect;
    bool heal = false;
    std::optional<HealEffect> healEffect;

    // Heals nobody: no hit of this world heals.
    void ApplyHeal() const {}

    // The editor shows each part only while its switch is on.
    static void Reflect(Framework::TypeBuilder<HitEffectModel>& t);
};

}  // namespace Game
