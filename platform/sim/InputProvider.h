#pragma once
// InputProvider: where the runner takes the input of its local players, once per tick per
// local player, from its per-frame update on the thread that runs the match. The input is
// the game's input record in its bit-stream form (an input stream); the flags are
// InputFlags (normally Repeatable).
//
// The provider fills a record the caller owns and reuses from poll to poll: it replaces
// Bytes (assign, so the buffer's capacity is kept and a warm poll allocates nothing) and
// sets Flags.
//
// One provider may be registered for the whole process (the game's input sampling registers
// itself from its scene): a runner started without a provider of its own polls the one
// registered at the time of each poll (Runner.h).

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

    // Makes the provider the registered one (null unregisters whichever is).
    static void Register(InputProvider* provider);
    // Unregisters the provider when it is the registered one; nothing otherwise.
    static void Unregister(InputProvider* provider);
    // The registered provider, or null.
    static InputProvider* Registered();
};

}  // namespace Lockstep
