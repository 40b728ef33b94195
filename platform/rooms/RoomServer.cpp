#include "platform/rooms/RoomServer.h"

#include <algorithm>

#include "platform/rooms/internal/EnetHost.h"
#include "platform/rooms/internal/ServerCore.h"

namespace Rooms {

namespace {

// Peers beyond MaxClients, so that a client over the bound still hears why it is refused.
constexpr size_t SparePeers = 16;

}  // namespace

int64_t RoomServerStats::LatencyPercentile(double share) const {
    uint64_t total = 0;
    for (uint64_t count : LatencyHistogram) {
        total += count;
    }
    if (total == 0) {
        return 0;
    }
    const auto wanted = static_cast<uint64_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(total));
    uint64_t seen = 0;
    for (size_t bucket = 0; bucket < LatencyHistogram.size(); ++bucket) {
        seen += LatencyHistogram[bucket];
        if (seen >= std::max<uint64_t>(wanted, 1)) {
            return static_cast<int64_t>(bucket + 1) * 100;
        }
    }
    return static_cast<int64_t>(LatencyHistogram.size()) * 100;
}

RoomServer::RoomServer(RoomServerSettings settings) : _settings(std::move(settings)) {}

RoomServer::~RoomServer() { Stop(); }

bool RoomServer::Start(const std::string& host, uint16_t port) {
    if (Running()) {
        _lastError = "the server is running already";
        return false;
    }
    ENetAddress address{};
    address.port = port;
    std::string error;
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        _lastError = "the host name '" + host + "' does not resolve";
        return false;
    }
    const size_t peers = std::min<size_t>(static_cast<size_t>(std::max(_settings.MaxClients, 0)) + SparePeers,
                                          ENET_PROTOCOL_MAXIMUM_PEER_ID);
    // A lossy link's nudges come to whichever host the kernel picks: it keeps to one.
    const auto threads = static_cast<size_t>(
        _settings.IncomingLoss.Active() ? 1 : std::clamp(_settings.Threads, 1, RoomServerSettings::MaxThreads));
    std::vector<std::unique_ptr<internal::EnetHost>> hosts;
    for (size_t i = 0; i < threads; ++i) {
        const internal::PortSharing sharing = threads == 1 ? internal::PortSharing::None
                                              : i == 0     ? internal::PortSharing::First
                                                           : internal::PortSharing::Joining;
        // Each host may get every client: the kernel spreads them by their addresses.
        // ENet takes packets up to twice the bound, so that one just over it reaches the
        // server, which drops its sender; larger ones ENet refuses itself.
        std::unique_ptr<internal::EnetHost> enet =
            internal::EnetHost::Create(&address, peers, _settings.MaxPacketBytes * 2, _settings.IncomingLoss, error, sharing);
        if (enet == nullptr) {
            _lastError = error + " (" + host + ":" + std::to_string(address.port) + ")";
            return false;
        }
        // The others bind the port the first one got.
        address.port = enet->Port();
        hosts.push_back(std::move(enet));
    }
    _host = host;
    _port = address.port;
    _core = std::make_unique<internal::ServerCore>(_settings, std::move(hosts));
    _stop = false;
    for (size_t i = 0; i < threads; ++i) {
        _threads.emplace_back([this, i] { _core->Run(i, _stop); });
    }
    return true;
}

void RoomServer::Stop() {
    if (!Running()) {
        return;
    }
    _stop = true;
    _core->Wake();
    for (std::thread& thread : _threads) {
        thread.join();
    }
    _threads.clear();
    _core.reset();
}

RoomServerStats RoomServer::Stats() const { return _core != nullptr ? _core->Stats() : RoomServerStats{}; }

}  // namespace Rooms
