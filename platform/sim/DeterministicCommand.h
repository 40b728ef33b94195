#pragma once
// DeterministicCommand: a one-off order a player sends into the simulation beside the
// per-tick input (a game that needs none sends none). Every peer applies it on the same
// tick; its bit-stream form is its Serialize.

namespace Lockstep {

class BitStream;

class DeterministicCommand {
public:
    virtual ~DeterministicCommand() = default;
    virtual void Serialize(BitStream& stream) = 0;
};

}  // namespace Lockstep
