/*
 * Turns one table, MATCH_EVENTS, into the event classes. Each row gives an event's name, id,
 * synced flag, seed and payload; the class macros expand it into a class derived from GameEvent,
 * which supplies the constants, the virtual accessors and the raising order. A raised object goes
 * first through the package's own raise, then to the subscriber lists of its class, which are
 * static and so shared by every game in the process. Seeds are checked against NthPrime while
 * compiling, so a mistyped seed fails the build instead of changing a hash.
 */
#pragma once
// The simulation's events: the one-way messages from a simulated frame to the presentation.
// Each class EventOn<Name> has its numeric Id, its Synced flag (a synced event is delivered
// only from verified frames), its payload (fields _name with accessors name()), its hash
// (from the class's seed, hash x 31 + field hash per field in order), and two subscriber
// lists, OnRaised and OnRaisedFromGame. Objects come from the class's pool and are raised
// through Frame::Events() (FrameEvents), never made directly.
//
// Ids run from 0 to 56 (EVENT_TYPE_COUNT 57); ids 1, 26 and 34 have no class.

#include <cstdint>
#include <type_traits>

#include "platform/sim/EventBase.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/GameBase.h"
#include "sim/state/AssetRefs.h"
#include "sim/state/EntityRef.h"
#include "sim/state/HitEffectParams.h"
#include "sim/state/RecordHash.h"
#include "sim/state/SubscriberList.h"

namespace Match {

using Lockstep::FP;
using Lockstep::FPVector2;

// ProjectileCollision carries it as hitType, so it has to be declared before the catalogue is
// expanded. The explicit numbers stay the same if the names are reordered.
enum class HIT_TYPE : int32_t { STATIC = 0, DYNAMIC = 1 };

// The n-th prime (2 is the first); event id n has seed NthPrime(n + 12).
constexpr int32_t NthPrime(int32_t n) {
    // Counts the primes met so far. It is at least 1 whenever it is compared with n, so n must be
    // 1 or more for the search to end; ids from 0 up ask for the 12th prime onwards.
    int32_t found = 0;
    // No upper bound is needed, since the primes do not run out. For n = 4 the candidates 2, 3, 5
    // and 7 bring the count to four and 7 is returned; 4 and 6 fall to the divisor 2.
    for (int32_t candidate = 2;; ++candidate) {
        bool prime = true;
        // Trial division up to the square root is enough, as a composite number has a factor no
        // larger than that. For 2 and 3 the body does not run (4 > 3), so both stay prime; 9 still
        // tries d = 3 and is dropped.
        for (int32_t d = 2; d * d <= candidate; ++d) {
            if (candidate % d == 0) {
                prime = false;
                break;
            }
        }
        // The short circuit matters: found grows only for a prime, so composites do not shift the
        // count.
        if (prime && ++found == n) {
            return candidate;
        }
    }
}

// The part every event class shares.
template <class Derived, int32_t IdValue, bool SyncedValue, int32_t SeedValue>
class GameEvent : public Lockstep::PooledEvent<Derived> {
public:
    // The same values as the virtual accessors give, but readable from the type alone and in
    // constant expressions, such as a case label or a template argument.
    static constexpr int32_t ID = IdValue;
    static constexpr bool SYNCED = SyncedValue;
    static constexpr int32_t SEED = SeedValue;
    // Checked when an event class is defined. Id 0 asks for the 12th prime, 37, and id 56 for the
    // 68th, 337, so an id and seed that do not belong together stop the build.
    static_assert(SeedValue == NthPrime(IdValue + 12), "an event's seed is the (id + 12)-th prime");

    // The virtual forms serve code that holds only a pointer to the package's base event and
    // cannot name the class.
    int32_t Id() const override { return IdValue; }
    bool Synced() const override { return SyncedValue; }

    // The package's own callbacks, then OnRaised, then OnRaisedFromGame, each in the order
    // of adding; a failing callback is logged and the others still run.
    void Raise(Lockstep::GameBase& game) override {
        // The qualified call runs the package's version directly; an unqualified Raise(game) would
        // call this override again without end.
        Lockstep::EventBase::Raise(game);
        // Valid because each event class passes itself as Derived, so the object really is one.
        // Subscribers therefore get the concrete class with its payload accessors, not the base.
        Derived& self = static_cast<Derived&>(*this);
        // Subscribers get a reference to the pooled object, not a copy. A handler that needs the
        // payload later has to copy the fields out, as the object can be reused once it is
        // released.
        OnRaised.Invoke(self);
        OnRaisedFromGame.Invoke(self, game);
    }

    // A static member of a template instantiated per Derived gives one list per event class, not
    // one per game or frame. Handlers here hear the event from every game in the process.
    static inline SubscriberList<Derived&> OnRaised;
    // Passes the raising game as second argument, for subscribers that must tell several running
    // games apart.
    static inline SubscriberList<Derived&, Lockstep::GameBase&> OnRaisedFromGame;
};

// X-macro of the catalogue: E<k>(Name, Id, Synced, Seed, then k pairs of type and field).
#define MATCH_EVENTS(E1, E2, E3, E5, E6)                                                                              \
    E2(CastAOE, 0, false, 37, CastParams, castParams, AssetRefHitEffector, data)                                      \
    E2(PickupCollected, 2, true, 43, EntityRef, picker, const PickupData*, pickup)                                    \
    E2(ActorMoneyChanged, 3, true, 47, EntityRef, actor, FP, addedOrRemoved)                                          \
    E2(RoomEnter, 4, true, 53, EntityRef, actor, EntityRef, room)                                                     \
    E2(RoomExit, 5, true, 59, EntityRef, actor, EntityRef, room)                                                      \
    E1(ActorUsedAmeliorator, 6, true, 61, EntityRef, actor)                                                           \
    E1(ActorCanceledAmeliorator, 7, true, 67, EntityRef, actor)                                                       \
    E1(ActorAmeliorated, 8, true, 71, EntityRef, actor)                                                               \
    E5(ActorDamaged, 9, true, 73, HitEffectParams, dmg, FP, value, bool, onShield, bool, onLife, bool, isCrit)         \
    E1(ActorDied, 10, true, 79, HitEffectParams, dmg)                                                                 \
    E1(ActorFragged, 11, true, 83, HitEffectParams, dmg)                                                              \
    E2(CopGetHelp, 12, true, 89, EntityRef, actor, const RoomData*, room)                                             \
    E1(CopRevenge, 13, true, 97, EntityRef, actor)                                                                    \
    E1(ActorWin, 14, true, 101, EntityRef, actor)                                                                     \
    E2(ActorHidden, 15, true, 103, EntityRef, actor, EntityRef, destructible)                                         \
    E1(ActorUnhidden, 16, true, 107, EntityRef, actor)                                                                \
    E1(ActorRoll, 17, true, 109, EntityRef, actor)                                                                    \
    E1(DestructibleBecomeEpic, 18, true, 113, FP, index)                                                              \
    E2(DestructibleDestroyed, 19, true, 127, FP, index, EntityRef, actor)                                             \
    E1(DestructibleDamaged, 20, false, 131, FP, index)                                                                \
    E2(DynamicDestructibleDestroyed, 21, true, 137, EntityRef, destructible, EntityRef, actor)                        \
    E1(DynamicDestructibleDamaged, 22, false, 139, EntityRef, destructible)                                           \
    E2(DoorTriggerEnter, 23, true, 149, EntityRef, actor, EntityRef, door)                                            \
    E2(DoorTriggerExit, 24, true, 151, EntityRef, actor, EntityRef, door)                                             \
    E1(DoorDamaged, 25, true, 157, HitEffectParams, dmg)                                                              \
    E1(ChopperTimerChanged, 27, false, 167, int32_t, timer)                                                           \
    E1(ChopperAvailable, 28, false, 173, EntityRef, exit)                                                             \
    E3(ExitTriggerEnter, 29, false, 179, EntityRef, actor, EntityRef, exit, AssetRefExitData, data)                   \
    E3(PlayerGetMoneyForExit, 30, false, 181, EntityRef, actor, EntityRef, exit, AssetRefExitData, data)              \
    E2(ExitTriggerExit, 31, false, 191, EntityRef, actor, EntityRef, exit)                                            \
    E2(PlayerExit, 32, true, 193, EntityRef, actor, EntityRef, exit)                                                  \
    E2(ExitSet, 33, true, 197, EntityRef, exit, const RoomData*, room)                                                \
    E1(TimerChanged, 35, true, 211, int32_t, timerLeft)                                                               \
    E1(TokenCollected, 36, true, 223, int32_t, tokenRemaining)                                                        \
    E1(TokenReleased, 37, true, 227, int32_t, tokenNumber)                                                            \
    E2(InmateNumberChanged, 38, true, 229, int32_t, inmateNumber, int32_t, playerInmateNumber)                        \
    E2(CopNumberChanged, 39, true, 233, int32_t, copNumber, int32_t, playerCopNumber)                                 \
    E2(KillNumberChanged, 40, true, 239, EntityRef, actor, int32_t, killNumber)                                       \
    E3(CopKillNumberChanged, 41, true, 241, EntityRef, actor, int32_t, copKillNumber, int32_t, valueEarned)           \
    E1(EmergencyModeActivated, 42, true, 251, EntityRef, exit)                                                        \
    E1(GameOver, 43, true, 257, GameOverInformation, information)                                                     \
    E1(ActorEnterInBush, 44, true, 263, EntityRef, actor)                                                             \
    E1(ActorExitABush, 45, true, 269, EntityRef, actor)                                                               \
    E3(PickupTriggerEnter, 46, true, 271, EntityRef, picker, EntityRef, pickup, AssetRefPickupData, data)             \
    E2(PickupTriggerExit, 47, true, 277, EntityRef, picker, EntityRef, pickup)                                        \
    E6(ProjectileCollision, 48, false, 281, FPVector2, point, FPVector2, normal, EntityRef, projectile, HIT_TYPE,      \
       hitType, AssetRefHitEffector, projectileData, EntityRef, target)                                               \
    E2(WeaponInventoryModified, 49, true, 283, EntityRef, actor, EntityRef, weapon)                                   \
    E1(WeaponSwitched, 50, true, 293, EntityRef, actor)                                                               \
    E2(WeaponFired, 51, true, 307, EntityRef, actor, EntityRef, weapon)                                               \
    E2(WeaponReloaded, 52, false, 311, EntityRef, actor, EntityRef, weapon)                                           \
    E3(WeaponStartReload, 53, false, 313, EntityRef, actor, EntityRef, weapon, FP, reloadTime)                        \
    E2(AmmunitionLow, 54, false, 317, EntityRef, actor, int32_t, ammunitionType)                                      \
    E2(AmmunitionEmpty, 55, false, 331, EntityRef, actor, int32_t, ammunitionType)                                    \
    E1(ShotDuringReload, 56, false, 337, EntityRef, actor)

// The braces value-initialise the field, so a number starts at 0 and a pointer at null. The
// accessor returns by value, so a struct payload such as HitEffectParams is copied on each call.
// The type must not contain a bare comma, or the preprocessor would split it into two arguments.
#define MATCH_EVENT_FIELD(T, f) \
    T _##f{};                   \
    T f() const { return _##f; }

// Opens the class and leaves it open after the access label, so that the fields and the hash can
// follow; the macro that uses it supplies the closing brace. The fields stay public, so the code
// that fills an event can write them directly.
#define MATCH_EVENT_CLASS_HEAD(Name, Id, Synced, Seed) \
    class EventOn##Name : public GameEvent<EventOn##Name, Id, Synced, Seed> { \
    public:

// One macro per payload size, as the field pairs are fixed macro parameters. With seed 61 and an
// actor hash h, ActorUsedAmeliorator hashes to 61 x 31 + h = 1891 + h.
#define MATCH_EVENT_CLASS1(Name, Id, Synced, Seed, T1, f1)                                             \
    MATCH_EVENT_CLASS_HEAD(Name, Id, Synced, Seed)                                                     \
    MATCH_EVENT_FIELD(T1, f1)                                                                          \
    int32_t GetHashCode() const override { return HashFields(Seed, _##f1); }                           \
    };
// Fields are hashed in row order, so swapping the two pairs of a row changes the event's hash.
// With seed 53, field hashes 1 and 2 give (53 x 31 + 1) x 31 + 2 = 50966, and the other order
// gives 50996.
#define MATCH_EVENT_CLASS2(Name, Id, Synced, Seed, T1, f1, T2, f2)                                     \
    MATCH_EVENT_CLASS_HEAD(Name, Id, Synced, Seed)                                                     \
    MATCH_EVENT_FIELD(T1, f1)                                                                          \
    MATCH_EVENT_FIELD(T2, f2)                                                                          \
    int32_t GetHashCode() const override { return HashFields(Seed, _##f1, _##f2); }                    \
    };
#define MATCH_EVENT_CLASS3(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3)                             \
    MATCH_EVENT_CLASS_HEAD(Name, Id, Synced, Seed)                                                     \
    MATCH_EVENT_FIELD(T1, f1)                                                                          \
    MATCH_EVENT_FIELD(T2, f2)                                                                          \
    MATCH_EVENT_FIELD(T3, f3)                                                                          \
    int32_t GetHashCode() const override { return HashFields(Seed, _##f1, _##f2, _##f3); }             \
    };
// No event has four fields, so the sizes step from three to five. A four-field event would need
// its own class macro and a further parameter of MATCH_EVENTS, passed in the matching place at the
// expansion.
#define MATCH_EVENT_CLASS5(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3, T4, f4, T5, f5)             \
    MATCH_EVENT_CLASS_HEAD(Name, Id, Synced, Seed)                                                     \
    MATCH_EVENT_FIELD(T1, f1)                                                                          \
    MATCH_EVENT_FIELD(T2, f2)                                                                          \
    MATCH_EVENT_FIELD(T3, f3)                                                                          \
    MATCH_EVENT_FIELD(T4, f4)                                                                          \
    MATCH_EVENT_FIELD(T5, f5)                                                                          \
    int32_t GetHashCode() const override { return HashFields(Seed, _##f1, _##f2, _##f3, _##f4, _##f5); } \
    };
// ProjectileCollision is the one row of this size. A field declared in the class must also be
// named in HashFields, or two events that differ only in that field would hash alike.
#define MATCH_EVENT_CLASS6(Name, Id, Synced, Seed, T1, f1, T2, f2, T3, f3, T4, f4, T5, f5, T6, f6)     \
    MATCH_EVENT_CLASS_HEAD(Name, Id, Synced, Seed)                                                     \
    MATCH_EVENT_FIELD(T1, f1)                                                                          \
    MATCH_EVENT_FIELD(T2, f2)                                                                          \
    MATCH_EVENT_FIELD(T3, f3)                                                                          \
    MATCH_EVENT_FIELD(T4, f4)                                                                          \
    MATCH_EVENT_FIELD(T5, f5)                                                                          \
    MATCH_EVENT_FIELD(T6, f6)                                                                          \
    int32_t GetHashCode() const override {                                                             \
        return HashFields(Seed, _##f1, _##f2, _##f3, _##f4, _##f5, _##f6);                             \
    }                                                                                                  \
    };

// The macros are matched by position: sizes 1 to 3, then 5 and 6. A new row needs an id no other
// row has and the prime that goes with it; id 57 would take the 69th prime, 347, and raise
// EVENT_TYPE_COUNT to 58.
MATCH_EVENTS(MATCH_EVENT_CLASS1, MATCH_EVENT_CLASS2, MATCH_EVENT_CLASS3, MATCH_EVENT_CLASS5, MATCH_EVENT_CLASS6)

}  // namespace Match
