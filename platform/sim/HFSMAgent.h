#pragma once
// HFSMAgent: a bot's hierarchical state-machine agent, embedded in the frame's actor
// records. Data holds the machine (_Root), its current leaf state (_CurrentState), the time
// spent in the current state (Time) and at each level of the hierarchy (Times); Config
// names the bot configuration. An all-zero agent marks an entity that no machine drives
// (a human-controlled actor). Serialised field by field in declaration order.

#include <cstdint>
#include <type_traits>

#include "platform/sim/AssetRef.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/FP.h"

namespace Lockstep {

class HFSMRoot;
class HFSMState;
class AIConfig;

struct HFSMData {
    static constexpr int32_t TimesSize = 8;

    AssetRefT<HFSMRoot> _Root;
    AssetRefT<HFSMState> _CurrentState;
    FP Time;
    FP Times[TimesSize] = {};

    void Serialize(BitStream& stream) {
        _Root.Serialize(stream);
        _CurrentState.Serialize(stream);
        stream.Serialize(Time);
        for (FP& time : Times) {
            stream.Serialize(time);
        }
    }

    friend constexpr bool operator==(const HFSMData&, const HFSMData&) = default;
};

struct HFSMAgent {
    HFSMData Data;
    AssetRefT<AIConfig> Config;
    int32_t _padding = 0;

    // True for the all-zero agent (no machine: a human-controlled entity).
    constexpr bool IsEmpty() const { return *this == HFSMAgent{}; }

    void Serialize(BitStream& stream) {
        Data.Serialize(stream);
        Config.Serialize(stream);
    }

    friend constexpr bool operator==(const HFSMAgent&, const HFSMAgent&) = default;
};

static_assert(std::has_unique_object_representations_v<HFSMData>);
static_assert(std::has_unique_object_representations_v<HFSMAgent>);

}  // namespace Lockstep
