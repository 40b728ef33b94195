/*
 * Turns the runner's inputs and checksums into message bodies and sends them over the client's
 * link.
 */
#include "platform/rooms/internal/ClientRelay.h"

#include "platform/rooms/internal/Messages.h"

namespace Rooms::internal {

void ClientRelay::SendInput(int32_t slot, int32_t tick, const Lockstep::PlayerInput& input) {
    // EncodeInput takes tick before slot.
    _link.Send(RelayChannel, EncodeInput(tick, slot, input));
}

void ClientRelay::SendChecksum(int32_t tick, uint64_t checksum) {
    _link.Send(RelayChannel, EncodeChecksum(tick, checksum));
}

}  // namespace Rooms::internal
