#pragma once
// FrameEvents: the raising methods of a frame's events, one per event class, named after
// the event (OnActorRoll raises EventOnActorRoll) and taking its payload in order. Raising
// takes an object from the class's pool, writes every payload field and links it at the
// head of the frame's event list; the list is delivered after the tick and released when
// the frame is reset. Raising never fails and makes no check: the same payload raised twice
// is two events.

#include <cstddef>
#include <cstdint>

#include "sim/state/Events.h"

namespace Match {

class Frame;

class FrameEvents {
public:
    static constexpr int32_t EVENT_TYPE_COUNT = 57;

    // Objects made ready in each event class's pool at the start of a simulation, so that
    // raising an event in play takes one without allocating.
    static constexpr size_t PreparedEventsPerClass = 64;

    explicit FrameEvents(Frame* frame) : _f(frame) {}

    // Makes PreparedEventsPerClass objects ready in every event class's pool (once; later
    // calls find them made).
    static void PreparePools();

#define MATCH_RAISE_DECL1(Name, Id, Synced, Seed, T1, f1) void On##Name(T1 f1);
#define MATCH_RAISE_DECL2(Name, Id, Synced, Seed, T1, f1, T2, f2) void On##Name(T1 f1, T2 f2);
#define MATCH_RAISE_DECL3(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3) void On##Name(T1 f1, T2 f2, T3 f3);
#define MATCH_RAISE_DECL5(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3, T4, f4, T5, f5) \
    void On##Name(T1 f1, T2 f2, T3 f3, T4 f4, T5 f5);
#define MATCH_RAISE_DECL6(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3, T4, f4, T5, f5, T6, f6) \
    void On##Name(T1 f1, T2 f2, T3 f3, T4 f4, T5 f5, T6 f6);
    MATCH_EVENTS(MATCH_RAISE_DECL1, MATCH_RAISE_DECL2, MATCH_RAISE_DECL3, MATCH_RAISE_DECL5, MATCH_RAISE_DECL6)
#undef MATCH_RAISE_DECL1
#undef MATCH_RAISE_DECL2
#undef MATCH_RAISE_DECL3
#undef MATCH_RAISE_DECL5
#undef MATCH_RAISE_DECL6

private:
    Frame* _f;
};

}  // namespace Match
