#pragma once
// AIBlackboardInitializer: the first values of a blackboard's keys, a data asset.
// "Board" links the layout (AIBlackboard, required); the values are AIValueLists
// ("FPValues", "FPVector2Values", "IntValues", "BoolValues"). A key the initializer does not
// list starts at zero (no entity, 0, the zero vector, false); entity keys always do, since
// no entity exists when the data is written. AIBlackboardStore::Initialize applies it.
//
// When loaded, each value is checked against the board: a key the board lacks, or whose
// type is not the list's, is logged, kept in Errors() and left out when the initializer is
// applied.

#include <string>
#include <vector>

#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AIValueLists.h"
#include "platform/sim/Asset.h"
#include "platform/sim/AssetRef.h"

namespace Lockstep {

class AIBlackboardInitializer : public Asset, public AIValueLists {
public:
    AssetLinkT<AIBlackboard> Board;

    void Loaded(const AssetDatabase& database) override;

    // The board as loaded (null when the link is empty).
    const AIBlackboard* ResolvedBoard() const { return _board; }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    const AIBlackboard* _board = nullptr;
    std::vector<std::string> _errors;
};

}  // namespace Lockstep
