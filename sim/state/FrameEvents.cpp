/*
 * Expands the event list MATCH_EVENTS twice: into the bodies of the raising methods, and into one
 * pool reservation per listed event. A raised event goes from its class's pool, through the writes
 * of its payload, to Frame::AddEvent, so nothing is delivered from here. The declarations in the
 * header expand the same list, which keeps the two sides in step when an event is added or its
 * payload changes.
 */
#include "sim/state/FrameEvents.h"

#include "sim/state/Frame.h"

namespace Match {

// Token pasting ties the list to the event classes: an entry named ActorRoll gives the method
// OnActorRoll and the type EventOnActorRoll, and a payload name becomes the member with an
// underscore in front. A name that does not match the class fails to compile. Id, Synced and Seed
// are accepted only because the list entries carry them.
#define MATCH_RAISE_DEF1(Name, Id, Synced, Seed, T1, f1) \
    void FrameEvents::On##Name(T1 f1) {                   \
        EventOn##Name* event = EventOn##Name::Take();     \
        event->_##f1 = f1;                                \
        _f->AddEvent(event);                              \
    }
// The object comes from a pool and may still hold an earlier event's values, so every payload
// field has to be assigned before the event is added.
#define MATCH_RAISE_DEF2(Name, Id, Synced, Seed, T1, f1, T2, f2) \
    void FrameEvents::On##Name(T1 f1, T2 f2) {                    \
        EventOn##Name* event = EventOn##Name::Take();             \
        event->_##f1 = f1;                                        \
        event->_##f2 = f2;                                        \
        _f->AddEvent(event);                                      \
    }
#define MATCH_RAISE_DEF3(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3) \
    void FrameEvents::On##Name(T1 f1, T2 f2, T3 f3) {                     \
        EventOn##Name* event = EventOn##Name::Take();                     \
        event->_##f1 = f1;                                                \
        event->_##f2 = f2;                                                \
        event->_##f3 = f3;                                                \
        _f->AddEvent(event);                                              \
    }
// There is no form for four fields, since MATCH_EVENTS takes macros for one, two, three, five and
// six. A four-field event needs a new macro parameter in the list, and a matching argument here,
// in the header and in PreparePools.
#define MATCH_RAISE_DEF5(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3, T4, f4, T5, f5) \
    void FrameEvents::On##Name(T1 f1, T2 f2, T3 f3, T4 f4, T5 f5) {                       \
        EventOn##Name* event = EventOn##Name::Take();                                     \
        event->_##f1 = f1;                                                                \
        event->_##f2 = f2;                                                                \
        event->_##f3 = f3;                                                                \
        event->_##f4 = f4;                                                                \
        event->_##f5 = f5;                                                                \
        _f->AddEvent(event);                                                              \
    }
#define MATCH_RAISE_DEF6(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3, T4, f4, T5, f5, T6, f6) \
    void FrameEvents::On##Name(T1 f1, T2 f2, T3 f3, T4 f4, T5 f5, T6 f6) {                        \
        EventOn##Name* event = EventOn##Name::Take();                                             \
        event->_##f1 = f1;                                                                        \
        event->_##f2 = f2;                                                                        \
        event->_##f3 = f3;                                                                        \
        event->_##f4 = f4;                                                                        \
        event->_##f5 = f5;                                                                        \
        event->_##f6 = f6;                                                                        \
        _f->AddEvent(event);                                                                      \
    }

// The arguments go by position, smallest payload first; swapping two would hand entries to a macro
// with the wrong number of parameters.
MATCH_EVENTS(MATCH_RAISE_DEF1, MATCH_RAISE_DEF2, MATCH_RAISE_DEF3, MATCH_RAISE_DEF5, MATCH_RAISE_DEF6)
#undef MATCH_RAISE_DEF1
#undef MATCH_RAISE_DEF2
#undef MATCH_RAISE_DEF3
#undef MATCH_RAISE_DEF5
#undef MATCH_RAISE_DEF6

#define MATCH_PREPARE_POOL(Name, ...) EventOn##Name::Reserve(PreparedEventsPerClass);
void FrameEvents::PreparePools() {
    // The macro is variadic and uses only the name, so the same one fits all five payload sizes.
    MATCH_EVENTS(MATCH_PREPARE_POOL, MATCH_PREPARE_POOL, MATCH_PREPARE_POOL, MATCH_PREPARE_POOL, MATCH_PREPARE_POOL)
}
#undef MATCH_PREPARE_POOL

}  // namespace Match
