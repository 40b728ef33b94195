#pragma once
// FrameReader: read-only views of a simulated match frame for the program around the
// match (the scripted players, the result ledger, the progress output). They read the
// frame's records and never change it, so they may look at any frame the runner hands out.

#include <cstdint>

#include "platform/sim/FrameBase.h"
#include "sim/state/Entities.h"
#include "sim/state/EntityRef.h"
#include "sim/state/EntityKinds.h"
#include "sim/state/EntityTypes.h"
#include "sim/state/Frame.h"

namespace Match {

class FrameReader {
public:
    explicit FrameReader(const Lockstep::FrameBase& frame);

    const Match::Frame& Frame() const { return _frame; }
    const Match::_globals_& Global() const { return *_frame.Global(); }

    // The live entity the reference names (its slot holds it at that version and it is not
    // pending destruction), or null.
    const Match::Actor* Actor(Match::EntityRef ref) const;
    const Match::Exit* Exit(Match::EntityRef ref) const;
    // The live actor driven by that player slot, or null.
    const Match::Actor* ActorOfPlayer(int32_t player) const;

    // Calls f(const K&) for each live entity of the kind, in slot order.
    template <class F>
    void ForEachActor(F&& f) const {
        for (int32_t i = 0; i < Match::KindTraits<Match::Actor>::Capacity; ++i) {
            if (const Match::Actor* actor = _frame.Entities()->Actor(i); IsLive(actor->_entity)) {
                f(*actor);
            }
        }
    }
    template <class F>
    void ForEachPickup(F&& f) const {
        for (int32_t i = 0; i < Match::KindTraits<Match::Pickup>::Capacity; ++i) {
            if (const Match::Pickup* pickup = _frame.Entities()->Pickup(i); IsLive(pickup->_entity)) {
                f(*pickup);
            }
        }
    }

    // Inmates marked escaped (each actor's own flag).
    int32_t EscapedInmates() const;

    // Whether the whole match has ended: the end of the match switches the game's systems
    // off, the match clock's system last.
    bool IsGameOver() const;

    static bool IsLive(const Match::Entity& entity) {
        return (entity._flags & (Match::EntityFlags::Active | Match::EntityFlags::DestroyPending)) ==
               Match::EntityFlags::Active;
    }

private:
    const Match::Frame& _frame;
};

}  // namespace Match
