#pragma once
// ClientRelay: RoomClient's side of a relayed session, the runner's RelayTransport over the
// client's link (inputs and checksum reports on the relay channel; tick sets and the other
// members' reports from the link's queues).

#include "platform/rooms/internal/ClientLink.h"
#include "platform/sim/RelayTransport.h"

namespace Rooms::internal {

class ClientRelay final : public Lockstep::RelayTransport {
public:
    explicit ClientRelay(ClientLink& link) : _link(link) {}

    void SetActor(int32_t actor) { _actor = actor; }

    int32_t ActorNumber() const override { return _actor; }
    void SendInput(int32_t slot, int32_t tick, const Lockstep::PlayerInput& input) override;
    void SendChecksum(int32_t tick, uint64_t checksum) override;
    bool ReceiveTickSet(Lockstep::TickSet& set) override { return _link.TakeTickSet(set); }
    std::optional<Lockstep::RelayedChecksum> ReceiveChecksum() override { return _link.TakeChecksum(); }

private:
    ClientLink& _link;
    int32_t _actor = 0;
};

}  // namespace Rooms::internal
