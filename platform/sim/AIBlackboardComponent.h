#pragma once
// AIBlackboardComponent: the handle of a bot's blackboard, a component of the frame's actor
// records. _Board names the blackboard layout asset; the blackboard's memory lives in the
// frame, BytesSize and GenericDataSize long. All zero: the entity has no blackboard.
// Serialised as BytesSize, GenericDataSize, then the board's id.

#include <cstdint>
#include <type_traits>

#include "platform/sim/AssetRef.h"
#include "platform/sim/BitStream.h"

namespace Lockstep {

class AIBlackboard;

struct AIBlackboardComponent {
    AssetRefT<AIBlackboard> _Board;
    int32_t BytesSize = 0;
    int32_t GenericDataSize = 0;

    void Serialize(BitStream& stream) {
        stream.Serialize(BytesSize);
        stream.Serialize(GenericDataSize);
        _Board.Serialize(stream);
    }

    friend constexpr bool operator==(const AIBlackboardComponent&, const AIBlackboardComponent&) = default;
};

static_assert(std::has_unique_object_representations_v<AIBlackboardComponent>);

}  // namespace Lockstep
