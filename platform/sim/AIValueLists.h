#pragma once
// AIValueLists: named values written in four typed lists, the form of the blackboard
// initializer and of the AI configuration:
//   "FPValues":        [ { "Key": "NavMeshTimeCounter", "Value": 10 } ]
//   "FPVector2Values": [ { "Key": "WanderPosition", "Value": [0, 0] } ]
//   "IntValues":       [ { "Key": "Rounds", "Value": 3 } ]
//   "BoolValues":      [ { "Key": "Aggressive", "Value": true } ]

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

struct AIValueFP {
    std::string Key;
    FP Value;
};

struct AIValueFPVector2 {
    std::string Key;
    FPVector2 Value;
};

struct AIValueInt {
    std::string Key;
    int32_t Value = 0;
};

struct AIValueBool {
    std::string Key;
    bool Value = false;
};

struct AIValueLists {
    std::vector<AIValueFP> FPValues;
    std::vector<AIValueFPVector2> FPVector2Values;
    std::vector<AIValueInt> IntValues;
    std::vector<AIValueBool> BoolValues;
};

}  // namespace Lockstep
