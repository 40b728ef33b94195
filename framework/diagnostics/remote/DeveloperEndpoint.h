#pragma once
// The developer endpoint of the remote command channel: listens on 127.0.0.1 (the port of
// RemoteEndpointSettings; 0 picks one), wraps each accepted peer in a CommunicationChannel
// and passes its commands on to CommandReceived.
//
// It listens only while the developer setting remoteChannel is on (never in a shipping
// build) and an access token is set. It takes peers from loopback and from the allow-list
// only. A peer's first message must be kTokenCommand with the access token as payload;
// anything else closes that connection with nothing dispatched. Until then the peer costs
// little: its first message may hold at most the token's bound (kTokenBoundBytes, or the
// token's length when longer) and must come within RemoteEndpointSettings::tokenWaitMs,
// and at most maxWaitingPeers peers wait for theirs at once (one more is closed as it
// connects). Connected is raised when a peer has shown the token, Disconnected when such a
// peer's connection ends.
//
// Commands run on the peer's reader thread. A Send made while a command runs answers that
// command's peer; any other Send goes to every admitted peer.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/diagnostics/remote/CommunicationChannel.h"
#include "framework/diagnostics/remote/LocalEndpoint.h"
#include "platform/base/TcpListener.h"

namespace Framework::Diagnostics::Remote {

class DeveloperEndpoint final : public LocalEndpoint {
public:
    static constexpr const char* kTokenCommand = "token";
    static constexpr std::size_t kTokenBoundBytes = 256;

    DeveloperEndpoint();
    ~DeveloperEndpoint() override;

    // Starts listening; false, with the reason logged, when the setting is off, no token is
    // set or the port cannot be taken.
    bool Start();
    bool IsListening() const { return _acceptThread.joinable() && !_closed.load(); }

    void Close() override;
    bool Send(const std::string& command, const std::vector<std::string>& parameters) override;
    bool Send(const std::string& command, const std::vector<std::uint8_t>* payload) override;
    // The port listened on once started.
    int LocalPort() const override;

    // Whether a peer at this address may connect: loopback, or an address of the list.
    static bool IsPeerAllowed(const Base::IPAddress& address, const std::vector<std::string>& allowList);

private:
    struct Peer {
        std::string remote;
        std::atomic<bool> admitted{false};
        std::unique_ptr<CommunicationChannel> channel;  // last: destroyed first, joining its reader
    };

    void AcceptPeers();
    void Admit(std::unique_ptr<Base::TcpClient> client);
    void OnPeerMessage(Peer& peer, const Commands::CommandEventArgs& e);
    void OnPeerLost(Peer& peer);
    void UpdateIsConnected();
    std::vector<std::shared_ptr<Peer>> TakePeers(bool closedOnly);
    template <class SendTo>
    bool SendToPeers(SendTo&& send);

    std::unique_ptr<Base::TcpListener> _listener;
    std::thread _acceptThread;
    std::atomic<bool> _closed{false};
    std::string _accessToken;
    std::vector<std::string> _allowList;
    int _tokenWaitMs = 0;
    int _maxWaitingPeers = 0;
    mutable std::mutex _peersLock;
    std::vector<std::shared_ptr<Peer>> _peers;
    std::vector<std::shared_ptr<Peer>> _closedPeers;  // closed by Close, destroyed with the endpoint
};

}  // namespace Framework::Diagnostics::Remote
