#pragma once
// AIConfig: named settings of a bot, a data asset an agent names in HFSMAgent::Config and
// its nodes may read. The values are AIValueLists ("FPValues", "FPVector2Values",
// "IntValues", "BoolValues"); a key listed twice in one list keeps its first value.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/sim/AIValueLists.h"
#include "platform/sim/Asset.h"

namespace Lockstep {

class AIConfig : public Asset, public AIValueLists {
public:
    // Empty when the list of that type has no such key.
    std::optional<FP> FindFP(std::string_view key) const;
    std::optional<FPVector2> FindFPVector2(std::string_view key) const;
    std::optional<int32_t> FindInt(std::string_view key) const;
    std::optional<bool> FindBool(std::string_view key) const;
};

}  // namespace Lockstep
