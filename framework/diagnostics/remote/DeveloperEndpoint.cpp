#include "framework/diagnostics/remote/DeveloperEndpoint.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/Log.h"
#include "framework/diagnostics/DeveloperSettings.h"
#include "framework/diagnostics/RemoteEndpointSettings.h"
#include "framework/diagnostics/remote/internal/WireFormat.h"

namespace Framework::Diagnostics::Remote {

namespace {

constexpr const char* kEndpointCategory = "RemoteEndpoint";

// The peer whose command runs on this thread, so that a Send answers it.
struct ReplyTarget {
    const DeveloperEndpoint* endpoint = nullptr;
    CommunicationChannel* channel = nullptr;
};
thread_local ReplyTarget t_replyTarget;

// Compares every byte whatever the first difference, so the time taken tells nothing.
bool TokenMatches(const std::string& expected, const std::optional<std::vector<std::uint8_t>>& given) {
    if (!given || expected.empty()) return false;
    unsigned difference = given->size() == expected.size() ? 0u : 1u;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::uint8_t g = i < given->size() ? (*given)[i] : 0;
        difference |= static_cast<unsigned>(g ^ static_cast<std::uint8_t>(expected[i]));
    }
    return difference == 0;
}

}  // namespace

DeveloperEndpoint::DeveloperEndpoint() : LocalEndpoint(Base::IPAddress::Loopback(), RemoteEndpointSettings::port()) {}

DeveloperEndpoint::~DeveloperEndpoint() { Dispose(); }

bool DeveloperEndpoint::Start() {
    if (_listener) return IsListening();
    if (!DeveloperSettings::remoteChannel()) {
        Log::ErrorCategory(kEndpointCategory, "The remote channel is off (developer setting remoteChannel); not listening");
        return false;
    }
    _accessToken = RemoteEndpointSettings::accessToken();
    if (_accessToken.empty()) {
        Log::ErrorCategory(kEndpointCategory, "No access token is set for the remote channel; not listening");
        return false;
    }
    _allowList = RemoteEndpointSettings::allowList();
    _tokenWaitMs = RemoteEndpointSettings::tokenWaitMs();
    _maxWaitingPeers = RemoteEndpointSettings::maxWaitingPeers();
    auto listener = std::make_unique<Base::TcpListener>(LocalAddress(), LocalEndpoint::LocalPort());
    if (!listener->Start()) {
        Log::ErrorCategory(kEndpointCategory, "The remote channel cannot listen: {0}", listener->LastError());
        return false;
    }
    _listener = std::move(listener);
    _acceptThread = std::thread(&DeveloperEndpoint::AcceptPeers, this);
    return true;
}

int DeveloperEndpoint::LocalPort() const { return _listener ? _listener->LocalPort() : LocalEndpoint::LocalPort(); }

bool DeveloperEndpoint::IsPeerAllowed(const Base::IPAddress& address, const std::vector<std::string>& allowList) {
    if (address.IsLoopback()) return true;
    return std::any_of(allowList.begin(), allowList.end(), [&](const std::string& entry) {
        const std::optional<Base::IPAddress> allowed = Base::IPAddress::TryParse(entry);
        return allowed && *allowed == address;
    });
}

void DeveloperEndpoint::AcceptPeers() {
    while (std::unique_ptr<Base::TcpClient> client = _listener->AcceptTcpClient()) {
        TakePeers(true);  // the ended ones are destroyed here, off their own threads
        Admit(std::move(client));
    }
}

void DeveloperEndpoint::Admit(std::unique_ptr<Base::TcpClient> client) {
    const std::optional<Base::IPEndPoint> remote = client->RemoteEndPoint();
    if (!remote || !IsPeerAllowed(remote->Address, _allowList)) {
        Log::WarningCategory(kEndpointCategory, "A peer at {0} is refused: not on loopback or the allow-list",
                             remote ? remote->Address.ToString() : std::string("an unknown address"));
        return;
    }
    auto peer = std::make_shared<Peer>();
    peer->remote = remote->Address.ToString();
    peer->channel = std::make_unique<CommunicationChannel>(std::move(client));
    Peer* p = peer.get();
    peer->channel->CommandReceived().Add([this, p](void*, const Commands::CommandEventArgs& e) { OnPeerMessage(*p, e); });
    peer->channel->ConnectionLost().Add([this, p](void*, const EventArgs&) { OnPeerLost(*p); });
    // Before the token: a message of the token's size at most, within the wait.
    peer->channel->SetMaxPayloadBytes(static_cast<std::int32_t>(std::max(kTokenBoundBytes, _accessToken.size())));
    peer->channel->SetReadDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(_tokenWaitMs));
    {
        std::lock_guard guard(_peersLock);
        if (_closed.load()) return;
        const auto waiting = std::count_if(_peers.begin(), _peers.end(), [](const std::shared_ptr<Peer>& other) {
            return !other->admitted.load() && other->channel->IsOpen();
        });
        if (waiting >= _maxWaitingPeers) {
            Log::WarningCategory(kEndpointCategory, "A peer at {0} is refused: {1} peers are waiting to show the token",
                                 peer->remote, static_cast<long long>(waiting));
            return;
        }
        _peers.push_back(std::move(peer));
    }
    p->channel->Connect();
}

void DeveloperEndpoint::OnPeerMessage(Peer& peer, const Commands::CommandEventArgs& e) {
    if (!peer.admitted.load()) {
        if (e.Command() != kTokenCommand || !TokenMatches(_accessToken, e.Payload())) {
            Log::WarningCategory(kEndpointCategory, "A peer at {0} is refused: wrong or missing access token", peer.remote);
            peer.channel->Dispose();
            return;
        }
        peer.channel->ClearReadDeadline();
        peer.channel->SetMaxPayloadBytes(Internal::kMaxPayloadBytes);
        peer.admitted.store(true);
        UpdateIsConnected();
        OnConnect(EndpointEventArgs(peer.remote));
        return;
    }
    const ReplyTarget previous = t_replyTarget;
    t_replyTarget = {this, peer.channel.get()};
    try {
        OnCommandReceived(peer.channel.get(), e);
    } catch (...) {
        t_replyTarget = previous;
        throw;
    }
    t_replyTarget = previous;
}

void DeveloperEndpoint::OnPeerLost(Peer& peer) {
    // Its socket is closed now (the peer learns it at once); the peer itself goes at the next
    // connection or the close.
    peer.channel->Dispose();
    UpdateIsConnected();
    if (peer.admitted.load()) OnDisconnect(EndpointEventArgs(peer.remote, "connection lost"));
}

void DeveloperEndpoint::UpdateIsConnected() {
    std::lock_guard guard(_peersLock);
    SetIsConnected(std::any_of(_peers.begin(), _peers.end(),
                               [](const std::shared_ptr<Peer>& p) { return p->admitted.load() && p->channel->IsOpen(); }));
}

std::vector<std::shared_ptr<DeveloperEndpoint::Peer>> DeveloperEndpoint::TakePeers(bool closedOnly) {
    std::vector<std::shared_ptr<Peer>> taken;
    std::lock_guard guard(_peersLock);
    for (auto it = _peers.begin(); it != _peers.end();) {
        if (!closedOnly || !(*it)->channel->IsOpen()) {
            taken.push_back(std::move(*it));
            it = _peers.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

void DeveloperEndpoint::Close() {
    if (_closed.exchange(true)) return;
    if (_listener) _listener->Stop();
    if (_acceptThread.joinable() && _acceptThread.get_id() != std::this_thread::get_id()) _acceptThread.join();
    std::vector<std::shared_ptr<Peer>> peers = TakePeers(false);
    for (const std::shared_ptr<Peer>& peer : peers) {
        const bool wasConnected = peer->admitted.load() && peer->channel->IsOpen();
        peer->channel->Dispose();
        if (wasConnected) OnDisconnect(EndpointEventArgs(peer->remote, "endpoint closed"));
    }
    SetIsConnected(false);
    std::lock_guard guard(_peersLock);
    for (std::shared_ptr<Peer>& peer : peers) _closedPeers.push_back(std::move(peer));
}

template <class SendTo>
bool DeveloperEndpoint::SendToPeers(SendTo&& send) {
    if (t_replyTarget.endpoint == this) return send(*t_replyTarget.channel);
    std::vector<std::shared_ptr<Peer>> peers;
    {
        std::lock_guard guard(_peersLock);
        for (const std::shared_ptr<Peer>& peer : _peers)
            if (peer->admitted.load()) peers.push_back(peer);
    }
    bool any = false;
    for (const std::shared_ptr<Peer>& peer : peers) any = send(*peer->channel) || any;
    return any;
}

bool DeveloperEndpoint::Send(const std::string& command, const std::vector<std::string>& parameters) {
    return SendToPeers([&](CommunicationChannel& channel) { return channel.Send(command, parameters); });
}

bool DeveloperEndpoint::Send(const std::string& command, const std::vector<std::uint8_t>* payload) {
    return SendToPeers([&](CommunicationChannel& channel) { return channel.Send(command, payload); });
}

}  // namespace Framework::Diagnostics::Remote
