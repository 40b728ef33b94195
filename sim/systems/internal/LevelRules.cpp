/*
 * Small lookups on an actor, and the one capped way here of adding to its ammunition.
 */
#include "sim/systems/internal/LevelRules.h"

#include <algorithm>
#include <utility>

#include "sim/state/Frame.h"
#include "sim/systems/data/KCCData.h"

namespace Match::LevelRules {

Actor* ActorOf(Frame& f, EntityRef ref) {
    return ref.Type() == EntityTypes::Actor ? f.GetActor(EntityRefActor(ref)) : nullptr;
}

Lockstep::FP MoverRadius(const Frame& f, const Actor& actor) {
    const KCCData* kcc = actor.KCC.data(f);
    return kcc != nullptr ? kcc->radius : Lockstep::FP::Zero;
}

const int32_t* StockOf(const Actor& actor, AMMUNITION_TYPES type) {
    const Ammunition& stock = actor.Ammunition;
    // The order must follow the values of AMMUNITION_TYPES, which index this table; a value
    // outside it, even a negative one turned huge by the cast, gives null.
    const int32_t* const byType[] = {&stock.light, &stock.medium, &stock.heavy, &stock.special};
    const auto index = static_cast<size_t>(type);
    return index < std::size(byType) ? byType[index] : nullptr;
}

int32_t* StockOf(Actor& actor, AMMUNITION_TYPES type) {
    return const_cast<int32_t*>(StockOf(std::as_const(actor), type));
}

void AddToStock(Actor& actor, AMMUNITION_TYPES type, int32_t units) {
    if (int32_t* stock = StockOf(actor, type)) {
        // Added in 64 bits so a large grant cannot overflow before the cap applies: 990 + 20 gives
        // 999.
        const int32_t cap = type == AMMUNITION_TYPES::SPECIAL ? SpecialStockCap : StockCap;
        *stock = static_cast<int32_t>(std::min<int64_t>(cap, int64_t{*stock} + units));
    }
}

}  // namespace Match::LevelRules
