#pragma once
// Resends: how an EnetHost gets what a lossy link lost through sooner than ENet by itself
// would. ENet resends a reliable command once its time-out passes (the round trip and four
// times its variance) and doubles that time-out at each resend, so a few losses in a row
// leave a command waiting for seconds, and a connection whose commands go unanswered for
// its disconnect time-out fails although the other side still hears it. And ENet resends
// only while it is serviced, so a resend waits for the network thread's next wake. So:
//   - no command's time-out stays longer than the cap (twice the usual time-out, from
//     MinCapMs to MaxCapMs): a command lost again and again goes again at least that often,
//     so a live link keeps being answered within its disconnect time-out;
//   - the oldest unanswered reliable command of a channel goes again at once when a later
//     one of the channel was answered (the other side answers every command it gets, in
//     any order), at least a round trip after it went: it was lost, or its answer was;
//   - the same cap holds while a connection is being made (the client's connect, the
//     server's answer to it): ENet alone sends those at 0, 0.5, 1.5 and 3.5 s and, with a
//     client's 5 s time-out, gives up at 7.5 s, so four losses in a row (rare at 5 % each
//     way, less so on a loaded machine, whose late answers count as lost too) failed a
//     connect on a link that would have carried the next try;
//   - NextResend says when ENet next resends something, so that the network thread wakes
//     for it.
// Check, after each service, does all of it; a host of more than a few peers (a server's) is
// walked at most once per ManyPeersIntervalMs of ENet's clock (what ENet's times count in;
// a few milliseconds are nothing beside the resend time-outs, and a walk of thousands of
// peers at every wake costs a busy server), a client's at every check. ENet keeps its
// commands in its peers' lists and reads their time-outs at each service; these are the
// only fields changed, and each peer's next time-out is kept the earliest of its commands'.

#include <cstdint>
#include <optional>

#include <enet/enet.h>

namespace Rooms::internal {

class Resends {
public:
    static constexpr uint32_t MinCapMs = 20;
    static constexpr uint32_t MaxCapMs = 500;
    // Hosts of at most this many peers are walked at every check.
    static constexpr size_t FewPeers = 4;
    static constexpr uint32_t ManyPeersIntervalMs = 5;

    void Check(ENetHost* host);
    // When ENet next resends something (ENet's clock, ms), as of the last check.
    std::optional<uint32_t> NextResend() const { return _next; }

private:
    // Whether the peer's connection is being made (its connect or the answer to one is on
    // the way).
    static bool Handshaking(const ENetPeer& peer);
    static void Cap(ENetPeer& peer);
    static void ResendOvertaken(ENetPeer& peer, uint32_t now);

    bool _checked = false;
    uint32_t _checkedAt = 0;
    std::optional<uint32_t> _next;
};

}  // namespace Rooms::internal
