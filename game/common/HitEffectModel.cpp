// The distance mapping of a hit's power.

#include "game/common/HitEffectModel.h"

#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ConditionalHideAttribute.h"

namespace Game {

// With range (2, 10) and power (100, 20), a hit at 6 gives 100 + 4/8 * -80 = 60, a hit at 1 gives
// 100 and a hit at 30 gives 20. The power may rise or fall with distance.
float HitEffectModel::DistBasedEffectModel::CalculateEffect(float hitDist) const {
    const float r0 = rangeInterval.x, r1 = rangeInterval.y;
    const float p0 = powerInterval.x, p1 = powerInterval.y;
    // With equal range ends the clamped distance equals both, and the formula below would divide 0
    // by 0.
    if (r0 == r1 || p0 == p1) return p0;
    // The clamp needs the range's x to be below its y.
    const float d = hitDist < r0 ? r0 : hitDist > r1 ? r1 : hitDist;
    return p0 + (d - r0) / (r1 - r0) * (p1 - p0);
}

void HitEffectModel::DistBasedEffectModel::Reflect(Framework::TypeBuilder<DistBasedEffectModel>& t) {
    t.Name("Game", "DistBasedEffectModel")
        .NestedIn<HitEffectModel>()
        .Field("rangeInterval", &DistBasedEffectModel::rangeInterval)
        .Field("powerInterval", &DistBasedEffectModel::powerInterval);
}

// Adds no fields of its own; both intervals are described once, by the base.
void HitEffectModel::DamageEffect::Reflect(Framework::TypeBuilder<DamageEffect>& t) {
    t.Name("Game", "DamageEffect").NestedIn<HitEffectModel>().Base<DistBasedEffectModel>().Sealed();
}

void HitEffectModel::PushEffect::Reflect(Framework::TypeBuilder<PushEffect>& t) {
    t.Name("Game", "PushEffect").NestedIn<HitEffectModel>().Base<DistBasedEffectModel>().Sealed();
}

// Each attribute follows the field it governs and names its switch by string, so that string must
// match the name given to Field. The extra true on amount inverts the condition, making percentage
// and amount alternatives.
void HitEffectModel::HealEffect::Reflect(Framework::TypeBuilder<HealEffect>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ConditionalHideAttribute;
    t.Name("Game", "HealEffect")
        .NestedIn<HitEffectModel>()
        .Field("usePercentage", &HealEffect::usePercentage)
        .Field("percentage", &HealEffect::percentage)
        .Attribute(Annotation<ConditionalHideAttribute>("usePercentage", true))
        .Field("amount", &HealEffect::amount)
        .Attribute(Annotation<ConditionalHideAttribute>("usePercentage", true, true))
        .Field("removeEffects", &HealEffect::removeEffects);
}

// The same pairing of switch and part is repeated three times; a new part needs its switch
// described under the name its attribute uses.
void HitEffectModel::Reflect(Framework::TypeBuilder<HitEffectModel>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ConditionalHideAttribute;
    t.Name("Game", "HitEffectModel")
        .Field("damages", &HitEffectModel::damages)
        .Field("damageEffect", &HitEffectModel::damageEffect)
        .Attribute(Annotation<ConditionalHideAttribute>("damages", true))
        .Field("push", &HitEffectModel::push)
        .Field("pushEffect", &HitEffectModel::pushEffect)
        .Attribute(Annotation<ConditionalHideAttribute>("push", true))
        .Field("heal", &HitEffectModel::heal)
        .Field("healEffect", &HitEffectModel::healEffect)
        .Attribute(Annotation<ConditionalHideAttribute>("heal", true));
}

}  // namespace Game
