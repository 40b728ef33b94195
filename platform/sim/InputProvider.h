#pragma once
// InputProvider: where the runner takes the input of its local players, once per tick per
// local player, from its per-frame update on the thread that runs the match. The input is
// the game's input record in its bit-stream form (an input stream); the flags are
// InputFlags (normally Repeatable).
//
// The provider fills a record the caller owns and reuses from poll to poll: it replaces
// Bytes (assign, so the buffer's capacity is kept and a warm poll allocates nothing) and
// sets Flags.

#include <cstdint>
#include <vector>

namespace Lockstep {

struct PolledInput {
    std::vector<uint8_t> Bytes;
    int32_t Flags = 0;
};

class InputProvider {
public:
    virtual ~InputProvider() = default;
    virtual void PollInput(int32_t player, PolledInput& polled) = 0;
};

}  // namespace Lockstep
