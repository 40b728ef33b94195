#pragma once
// ChecksumComparison: the comparison of verified frames' checksums between the peers of a
// session. The local peer adds the checksum of each verified tick it reports; the other
// peers' reports arrive in any order, before or after the local one. When a remote
// checksum differs from the local one of the same tick, the remote peer has diverged: the
// mismatch is reported once, with the dump of the local verified frame of that tick, and
// that peer is compared no more.
//
// So that the dump can be made, a copy of the verified frame (from the runner's pool) is
// kept while some peer's checksum of its tick is still to come, at most MaxKeptFrames of
// them (the oldest copy goes first; a mismatch at its tick then comes without a dump).
// Local checksums are remembered for the last MaxLocalChecksums reported ticks, and early
// remote reports for at most MaxEarlyReports ticks ahead of them: a report for a tick
// further ahead of the newest local one (of tick 0 before the first) is dropped with a
// warning. Each sender's early reports are kept apart, so the reports of one peer never
// crowd out another's.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/FrameBase.h"
#include "platform/sim/FramePool.h"

namespace Lockstep {

struct ChecksumMismatch {
    int32_t Tick = 0;
    int32_t RemotePeer = -1;
    uint64_t LocalChecksum = 0;
    uint64_t RemoteChecksum = 0;
    // DumpFrame of the local verified frame of the tick (empty when its copy was not kept).
    std::string LocalDump;
};

class ChecksumComparison {
public:
    static constexpr size_t MaxKeptFrames = 16;
    static constexpr size_t MaxLocalChecksums = 256;
    static constexpr size_t MaxEarlyReports = 1024;

    ChecksumComparison(std::vector<int32_t> remotePeers, FramePool& pool);
    ~ChecksumComparison();
    ChecksumComparison(const ChecksumComparison&) = delete;
    ChecksumComparison& operator=(const ChecksumComparison&) = delete;

    void AddLocal(int32_t tick, uint64_t checksum, const FrameBase& frame);
    // False when the report is dropped for being too far ahead (the sender should send it
    // again later), true when it is compared, kept, or needed no more.
    bool AddRemote(int32_t peer, int32_t tick, uint64_t checksum);

    // The local reports after `tick`, oldest first, at most `count` of them.
    std::vector<std::pair<int32_t, uint64_t>> LocalAfter(int32_t tick, size_t count) const;
    // The mismatches found since the last call.
    std::vector<ChecksumMismatch> TakeMismatches();

    bool Diverged(int32_t peer) const { return _diverged.count(peer) != 0; }
    size_t KeptFrames() const;

private:
    struct Local {
        uint64_t Checksum = 0;
        std::unique_ptr<FrameBase> Frame;
        std::string Dump;
        std::set<int32_t> Waiting;
    };

    using LocalMap = std::map<int32_t, Local>;

    // A new entry for the tick, in a node kept from an entry dropped earlier (or made ready
    // at construction) when there is one.
    LocalMap::iterator InsertLocal(int32_t tick);
    void Compare(int32_t peer, int32_t tick, uint64_t remote, Local& local);
    void ReleaseIfDone(std::map<int32_t, Local>::iterator entry);

    std::vector<int32_t> _peers;
    FramePool& _pool;
    std::map<int32_t, Local> _local;
    std::map<int32_t, std::map<int32_t, uint64_t>> _early;  // peer -> tick -> checksum
    std::set<int32_t> _diverged;
    std::vector<ChecksumMismatch> _mismatches;
    // Nodes of _local not in use: every one the map holds at most, so that remembering a
    // checksum allocates nothing once the comparison is made.
    std::vector<LocalMap::node_type> _spareNodes;
};

}  // namespace Lockstep
