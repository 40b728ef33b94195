#pragma once
// A channel over loopback with a peer of the test's own: the peer's end is a plain client
// whose bytes the test writes and reads itself.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/diagnostics/remote/CommunicationChannel.h"
#include "platform/base/TcpClient.h"
#include "platform/base/TcpListener.h"

namespace RemoteTests {

inline constexpr int kPatienceMs = 20000;  // only reached when something is broken

struct LoopbackPeer {
    std::unique_ptr<Base::TcpClient> peer = std::make_unique<Base::TcpClient>();
    std::unique_ptr<Framework::Diagnostics::Remote::CommunicationChannel> channel;

    LoopbackPeer() {
        Base::TcpListener listener(Base::IPAddress::Loopback(), 0);
        if (!listener.Start() || !peer->Connect("127.0.0.1", listener.LocalPort())) return;
        channel = std::make_unique<Framework::Diagnostics::Remote::CommunicationChannel>(listener.AcceptTcpClient());
    }

    void Write(const std::vector<std::uint8_t>& bytes) { peer->GetStream().Write(bytes.data(), bytes.size()); }

    // Exactly `count` bytes from the channel (fewer only when the stream ended).
    std::vector<std::uint8_t> Read(std::size_t count) {
        std::vector<std::uint8_t> bytes(count);
        std::size_t have = 0;
        while (have < count) {
            const long n = peer->GetStream().Read(bytes.data() + have, count - have);
            if (n <= 0) break;
            have += static_cast<std::size_t>(n);
        }
        bytes.resize(have);
        return bytes;
    }

    // One whole message from the channel: its name and payload.
    std::pair<std::string, std::vector<std::uint8_t>> ReadMessage() {
        std::size_t nameLength = 0;
        for (int shift = 0;; shift += 7) {
            const std::vector<std::uint8_t> b = Read(1);
            if (b.empty()) return {};
            nameLength |= static_cast<std::size_t>(b[0] & 0x7F) << shift;
            if ((b[0] & 0x80) == 0) break;
        }
        const std::vector<std::uint8_t> name = Read(nameLength);
        const std::vector<std::uint8_t> length = Read(4);
        if (length.size() < 4) return {};
        const std::size_t payloadLength = length[0] | length[1] << 8 | length[2] << 16 | length[3] << 24;
        return {std::string(name.begin(), name.end()), Read(payloadLength)};
    }
};

}  // namespace RemoteTests
