/*
 * Matches local checksums against remote ones by tick, whichever side comes first. AddLocal opens
 * an entry listing the peers still to report and settles reports parked in _early; AddRemote
 * settles against an existing entry or parks the report. Both go through Compare, which queues
 * mismatches until TakeMismatches drains them. Frame copies are borrowed from the pool, so each
 * path that drops one hands it back.
 */
#include "platform/sim/ChecksumComparison.h"

#include <string>

#include "platform/sim/Log.h"

namespace Lockstep {

ChecksumComparison::ChecksumComparison(std::vector<int32_t> remotePeers, FramePool& pool)
    : _peers(std::move(remotePeers)), _pool(pool) {
    // One node beyond the limit, 257 in all, because AddLocal inserts the new entry before it
    // evicts the oldest.
    _spareNodes.reserve(MaxLocalChecksums + 1);
    LocalMap making;
    for (size_t i = 0; i <= MaxLocalChecksums; ++i) {
        making.try_emplace(0);
        _spareNodes.push_back(making.extract(making.begin()));
    }
}

ChecksumComparison::LocalMap::iterator ChecksumComparison::InsertLocal(int32_t tick) {
    if (_spareNodes.empty()) {
        return _local.try_emplace(tick).first;
    }
    LocalMap::node_type node = std::move(_spareNodes.back());
    _spareNodes.pop_back();
    // A key can be changed only while its node is outside the map; the value still holds what the
    // evicted entry left, hence the resets below.
    node.key() = tick;
    Local& local = node.mapped();
    local.Checksum = 0;
    local.Frame.reset();
    local.Dump.clear();
    local.Waiting.clear();
    return _local.insert(std::move(node)).position;
}

// The kept copies go back to the pool here, so the pool has to outlive this object.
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
    if (_local.contains(tick)) {
        return;
    }
    const auto entry = InsertLocal(tick);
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
    for (auto& [peer, reports] : _early) {
        if (auto early = reports.find(tick); early != reports.end()) {
            Compare(peer, tick, early->second, local);
            reports.erase(early);
        }
    }
    ReleaseIfDone(entry);
    size_t kept = 0;
    // Counts from the newest tick back, so the 17th and older copies are the ones released; their
    // checksums stay for comparison.
    for (auto it = _local.rbegin(); it != _local.rend(); ++it) {
        if (it->second.Frame != nullptr && ++kept > MaxKeptFrames) {
            _pool.Release(std::move(it->second.Frame));
        }
    }
    while (_local.size() > MaxLocalChecksums) {
        _pool.Release(std::move(_local.begin()->second.Frame));
        _spareNodes.push_back(_local.extract(_local.begin()));
    }
    // Early reports this far behind the local ones will never be compared.
    const int32_t oldest = _local.begin()->first;
    for (auto& [peer, reports] : _early) {
        reports.erase(reports.begin(), reports.lower_bound(oldest));
    }
}

bool ChecksumComparison::AddRemote(int32_t peer, int32_t tick, uint64_t checksum) {
    if (Diverged(peer)) {
        return true;
    }
    auto entry = _local.find(tick);
    if (entry != _local.end()) {
        // A repeated report finds its peer already gone from Waiting and is ignored.
        if (entry->second.Waiting.count(peer) != 0) {
            Compare(peer, tick, checksum, entry->second);
            ReleaseIfDone(entry);
        }
        return true;
    }
    const int32_t newest = _local.empty() ? 0 : _local.rbegin()->first;
    if (!_local.empty() && tick < newest) {
        return true;  // older than what is remembered, or never reported here
    }
    // Widened to 64 bits so that the difference can't overflow. With 60 as newest, tick 1084 is
    // still kept and 1085 is dropped.
    if (int64_t{tick} - newest > static_cast<int64_t>(MaxEarlyReports)) {
        Log::Warn("ChecksumComparison: peer " + std::to_string(peer) + " reported tick " + std::to_string(tick) +
                  ", more than " + std::to_string(MaxEarlyReports) + " ticks ahead of tick " + std::to_string(newest) +
                  "; the report is dropped");
        return false;
    }
    _early[peer].emplace(tick, checksum);
    return true;
}

void ChecksumComparison::Compare(int32_t peer, int32_t tick, uint64_t remote, Local& local) {
    local.Waiting.erase(peer);
    if (remote == local.Checksum || Diverged(peer)) {
        return;
    }
    _diverged.insert(peer);
    // The dump has to be made before the loop below, which may release the frame. It is stored in
    // the entry so that another peer diverging at this tick gets it too.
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
    // upper_bound leaves out the tick itself, so a caller can pass the last tick it received to
    // get the next batch.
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
