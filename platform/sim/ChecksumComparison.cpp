#include "platform/sim/ChecksumComparison.h"

#include <climits>

namespace Lockstep {

ChecksumComparison::ChecksumComparison(std::vector<int32_t> remotePeers, FramePool& pool)
    : _peers(std::move(remotePeers)), _pool(pool) {}

ChecksumComparison::~ChecksumComparison() {
    for (auto& [tick, local] : _local) {
        _pool.Release(std::move(local.Frame));
    }
}

size_t ChecksumComparison::KeptFrames() const {
    size_t kept = 0;
    for (const auto& [tick, local] : _local) {
        kept += local.Frame != nullptr ? 1 : 0;
    }
    return kept;
}

void ChecksumComparison::AddLocal(int32_t tick, uint64_t checksum, const FrameBase& frame) {
    auto [entry, added] = _local.try_emplace(tick);
    if (!added) {
        return;
    }
    Local& local = entry->second;
    local.Checksum = checksum;
    for (int32_t peer : _peers) {
        if (!Diverged(peer)) {
            local.Waiting.insert(peer);
        }
    }
    if (!local.Waiting.empty()) {
        local.Frame = _pool.Acquire();
        local.Frame->CopyFrom(frame);
    }
    // Reports that came first.
    for (auto early = _early.lower_bound({tick, INT32_MIN}); early != _early.end() && early->first.first == tick;) {
        Compare(early->first.second, tick, early->second, local);
        early = _early.erase(early);
    }
    ReleaseIfDone(entry);
    size_t kept = 0;
    for (auto it = _local.rbegin(); it != _local.rend(); ++it) {
        if (it->second.Frame != nullptr && ++kept > MaxKeptFrames) {
            _pool.Release(std::move(it->second.Frame));
        }
    }
    while (_local.size() > MaxLocalChecksums) {
        _pool.Release(std::move(_local.begin()->second.Frame));
        _local.erase(_local.begin());
    }
    // Early reports this far behind the local ones will never be compared.
    const int32_t oldest = _local.begin()->first;
    while (!_early.empty() && _early.begin()->first.first < oldest) {
        _early.erase(_early.begin());
    }
}

void ChecksumComparison::AddRemote(int32_t peer, int32_t tick, uint64_t checksum) {
    if (Diverged(peer)) {
        return;
    }
    auto entry = _local.find(tick);
    if (entry != _local.end()) {
        if (entry->second.Waiting.count(peer) != 0) {
            Compare(peer, tick, checksum, entry->second);
            ReleaseIfDone(entry);
        }
        return;
    }
    if (!_local.empty() && tick < _local.rbegin()->first) {
        return;  // older than what is remembered, or never reported here
    }
    if (_early.size() < MaxEarlyReports) {
        _early.emplace(std::make_pair(tick, peer), checksum);
    }
}

void ChecksumComparison::Compare(int32_t peer, int32_t tick, uint64_t remote, Local& local) {
    local.Waiting.erase(peer);
    if (remote == local.Checksum || Diverged(peer)) {
        return;
    }
    _diverged.insert(peer);
    if (local.Dump.empty() && local.Frame != nullptr) {
        local.Dump = local.Frame->DumpFrame();
    }
    _mismatches.push_back({tick, peer, local.Checksum, remote, local.Dump});
    // The diverged peer is not waited for any more.
    for (auto other = _local.begin(); other != _local.end(); ++other) {
        other->second.Waiting.erase(peer);
        ReleaseIfDone(other);
    }
}

void ChecksumComparison::ReleaseIfDone(std::map<int32_t, Local>::iterator entry) {
    if (entry->second.Waiting.empty() && entry->second.Frame != nullptr) {
        _pool.Release(std::move(entry->second.Frame));
    }
}

std::vector<std::pair<int32_t, uint64_t>> ChecksumComparison::LocalAfter(int32_t tick, size_t count) const {
    std::vector<std::pair<int32_t, uint64_t>> reports;
    for (auto it = _local.upper_bound(tick); it != _local.end() && reports.size() < count; ++it) {
        reports.emplace_back(it->first, it->second.Checksum);
    }
    return reports;
}

std::vector<ChecksumMismatch> ChecksumComparison::TakeMismatches() {
    std::vector<ChecksumMismatch> mismatches = std::move(_mismatches);
    _mismatches.clear();
    return mismatches;
}

}  // namespace Lockstep
