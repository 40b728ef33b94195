#pragma once
// ActorLedger: the per-actor record of a match, kept while it runs. It is shown every
// delivered frame (Observe), from which it takes each live actor's kind, nickname, player,
// escape and cop points, so an actor that is later destroyed keeps its last state; and it
// hears every delivered death (the ActorDied event), which gives the victim a death and the
// killer a kill. Actors are told apart by their entity reference (slot and version), so a
// slot reused by a new actor starts a new row.
//
// The death events are heard through the event class's subscriber list from construction
// to destruction: one ledger at a time per process.

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "apps/match/MatchResult.h"
#include "sim/scripted/FrameReader.h"
#include "sim/state/EntityRef.h"

namespace MatchApp {

class ActorLedger {
public:
    ActorLedger();
    ~ActorLedger();
    ActorLedger(const ActorLedger&) = delete;
    ActorLedger& operator=(const ActorLedger&) = delete;

    void Observe(const Match::FrameReader& frame);
    // A death: the victim and the shooter of the killing hit (none, or the victim itself,
    // credits nobody).
    void OnDied(Match::EntityRef victim, Match::EntityRef killer);

    // The actors seen in a frame, in the order they first appeared.
    std::vector<ActorResult> Results() const;

private:
    struct Row {
        ActorResult Result;
        bool Seen = false;
        size_t Order = 0;
        // The nickname as the record holds it, so that the text is made again only when it
        // changes.
        std::array<char16_t, Match::ActorFields::nicknameSize> NicknameUnits{};
    };
    using Key = std::pair<int32_t, int32_t>;  // slot index, version

    Row& RowOf(Match::EntityRef ref);

    // Rows made ready at construction, so that an actor appearing in play (a cop wave) gets
    // a row without allocating.
    static constexpr size_t ReadyRows = 128;

    std::map<Key, Row> _rows;
    std::vector<std::map<Key, Row>::node_type> _readyRows;
    size_t _nextOrder = 0;
    int64_t _subscription = 0;
};

}  // namespace MatchApp
