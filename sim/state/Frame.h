#pragma once
// Frame: the whole state of one simulated tick of a match. Its state lives in two
// zero-filled native blocks, the global record (_globals_) and the entity store
// (_entities_, eleven pools of fixed capacity), plus the persistent player-data map; so
// copying a frame is two block copies and a shared map. The simulation package's driver
// constructs frames, runs PreSimulatePrepare, the systems and PostSimulateCleanup around
// each tick, delivers the frame's events and resets it for reuse.
//
// Entities: CreateActor and its siblings hand out a slot (the most recently freed slot
// first, else the next untouched one; null when the pool is full), raise OnEntityCreated
// and the kind's created signal, and return the zeroed record. GetActor resolves a typed
// reference to a live record (null for a stale, pending or None reference); GetAllActors
// walks the live entities newest first. DestroyActor only marks the entity pending: getters
// and walks skip it at once, but its record stays intact until PostSimulateCleanup raises
// the kind's destroy signal and OnEntityDestroy, clears the record and frees the slot.
// Versions grow by one at every creation and destruction (a live entity has an even
// version), so a reference kept past a destruction never matches again.
//
// Signals go to the enabled systems in list order (Signals(), see Signals.h); events wait
// in the frame's list until the tick is delivered (Events(), see FrameEvents.h).
//
// The frame is the host of the 2D physics and of the navigation agents (FramePhysicsHost):
// the rules reach the physics queries through Physics().

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sim/AIBlackboardStore.h"
#include "platform/sim/EventBase.h"
#include "platform/sim/EventDelivery.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/NativeBlock.h"
#include "platform/sim/PersistentMap.h"
#include "platform/sim/PlayerRef.h"
#include "platform/sim/RNGSession.h"
#include "platform/sim/SessionConfig.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/SystemBase.h"
#include "sim/state/Entities.h"
#include "sim/state/EntityManifoldFilter.h"
#include "sim/state/EntityKinds.h"
#include "sim/state/FrameEvents.h"
#include "sim/state/FrameFilters.h"
#include "sim/state/FramePhysicsHost.h"
#include "sim/state/Globals.h"
#include "sim/state/Input.h"
#include "sim/state/RuntimeConfig.h"
#include "sim/state/RuntimePlayer.h"
#include "sim/state/Signals.h"

namespace Match {

// A heap copy of one entity record, tagged by its kind (for debug views).
using BoxedEntity = std::variant<AOE, Actor, DynamicDestructible, Door, Exit, Hide, Pickup, Projectile, Room, RoomTrigger,
                                 Weapon>;

class Frame : public Lockstep::FrameBase, public FramePhysicsHost {
public:
    using SystemList = std::vector<std::shared_ptr<Lockstep::SystemBase>>;

    // The bit of a player's input flags that says the player's data of this frame is to be
    // ignored.
    static constexpr int32_t PlayerDataIgnoredFlag = 8;

    // A frame without a context: only the two zero-filled blocks, no pools set up; it serves
    // as a target to copy or deserialise into.
    Frame();
    // A frame of a match. The systems are the match's list (a system's runtime index is its
    // position); deltaTime is the tick length. The global record gets the map named by the
    // configuration's map link, a generator seeded with its Seed, the tick length, the
    // enabled bit of every system whose StartEnabled is true and the simulation
    // configuration's physics settings (the defaults without one). Frames of one simulation
    // share the event delivery; a frame made without one has its own.
    Frame(std::shared_ptr<Lockstep::FrameContext> context, SystemList systems, Lockstep::SessionConfig sessionConfig,
          std::shared_ptr<const Match::RuntimeConfig> runtimeConfig, const Lockstep::SimulationConfig* simulationConfig,
          FP deltaTime, int32_t simulationRate, std::shared_ptr<Lockstep::EventDelivery> delivery = nullptr);
    ~Frame() override;

    // --- Entities of each kind ---
#define MATCH_FRAME_KIND_OPERATIONS(Kind, TypeId, Cap)                  \
    Match::Kind* Create##Kind();                                        \
    Match::Kind* Get##Kind(EntityRef##Kind ref);                        \
    Kind##Iterator GetAll##Kind##s(bool excludeCulled);                 \
    void Destroy##Kind(Match::Kind* entity);                            \
    void Destroy##Kind##Internal(Match::Kind* entity);
    MATCH_ENTITY_KINDS(MATCH_FRAME_KIND_OPERATIONS)
#undef MATCH_FRAME_KIND_OPERATIONS

    bool PickupExists(EntityRefPickup ref) { return GetPickup(ref) != nullptr; }

    // The header of the live entity the reference names, or null (None, a type outside
    // 1..11, a stale or pending reference).
    Entity* GetEntity(EntityRef ref);
    // The first actor of GetAllActors(true) owned by the player, or null.
    Match::Actor* FindActor(Lockstep::PlayerRef player);
    // Every slot of every pool (2496), in kind order then slot order, whatever its state.
    std::vector<Entity*> GetAllEntitiesUnsafe();
    // The end-of-tick destruction of the slot the reference names (when its flags are not
    // 0); a type outside 1..11 does nothing.
    void DestroyEntityInternal(EntityRef ref);
    // The header transitions: creation needs flags 0, destruction Active | DestroyPending
    // (the assertion fails otherwise); both add 1 to the version.
    static void EntityCreate(Entity* entity);
    static void EntityDestroy(Entity* entity);
    // A copy of the record of the entity's kind; empty for null.
    static std::optional<BoxedEntity> ToBoxedStruct(const Entity* entity);

    // --- Tick hooks ---
    // Empties the destroy queue, then culls (predicted frames of a context that culls).
    void PreSimulatePrepare() override;
    // Destroys the entities queued during the tick, in the order they were queued.
    void PostSimulateCleanup() override;
    bool IsSystemEnabled(int32_t runtimeIndex) const override;
    void CullAllTransform2Ds();
    void CullAllTransform3Ds();

    // --- Events ---
    // Links the event at the head of the frame's list.
    void AddEvent(Lockstep::EventBase* event);
    Lockstep::EventBase* EventsHead() const override { return _events; }
    void DeliverEvents(Lockstep::GameBase& game) override;
    const std::shared_ptr<Lockstep::EventDelivery>& Delivery() const { return _delivery; }

    // --- Systems ---
    const SystemList& Systems() const { return _systems; }
    // The systems that implement the signal interface T, in list order.
    template <class T>
    std::vector<SignalHandler<T>> BuildSignalsArray() const {
        std::vector<SignalHandler<T>> handlers;
        for (size_t i = 0; i < _systems.size(); ++i) {
            if (T* handler = dynamic_cast<T*>(_systems[i].get())) {
                handlers.push_back({static_cast<int32_t>(i), handler});
            }
        }
        return handlers;
    }
    // The first system whose type is exactly T, and its index; (null, -1) with an error
    // logged when the list has none.
    template <class T>
    std::pair<T*, int32_t> FindSystem() const {
        for (size_t i = 0; i < _systems.size(); ++i) {
            Lockstep::SystemBase* system = _systems[i].get();
            if (system != nullptr && typeid(*system) == typeid(T)) {
                return {static_cast<T*>(system), static_cast<int32_t>(i)};
            }
        }
        LogSystemNotFound(typeid(T));
        return {nullptr, -1};
    }
    // Disables the system of type T: nothing when there is none or it is already disabled;
    // else its bit is cleared and its OnDisabled called (a failure there is logged).
    template <class T>
    void SystemDisable() {
        const int32_t index = FindSystem<T>().second;
        if (index >= 0) {
            SystemDisable(index);
        }
    }
    void SystemDisable(int32_t runtimeIndex);

    // --- Input and player data ---
    // Stores a tick's input of a player slot (0..21, else ArgumentOutOfRange naming
    // "player"): movement and rotation, the buttons' histories updated for this frame's
    // number, ui and interactObject. A ui command that ends the match is stored as NONE
    // unless the runtime configuration allows cheats.
    void SetPlayerInput(int32_t player, const Input& input);
    Input* GetPlayerInput(int32_t player);
    // The package hands the frame a player's payload (the RuntimePlayer bytes followed by
    // the 4-byte little-endian actor number) and the player's input flags for this frame;
    // UpdatePlayerData takes them in.
    void SetPlayerPayload(int32_t player, std::vector<uint8_t> payload, int32_t inputFlags = 0);
    // Decodes the payloads handed in (players in increasing order; skipped: none, flagged
    // ignored, or malformed, which is logged and keeps the earlier entry), stores them in
    // the player-data map, then raises OnPlayerDataSet for each stored player in order.
    void UpdatePlayerData() override;
    // The record stored for the player, or null.
    const RuntimePlayer* GetPlayerData(Lockstep::PlayerRef player) const;
    const Lockstep::PersistentMap<RuntimePlayerData>& PlayerDataMap() const { return _playerData; }

    // --- Bot blackboards ---
    // The blackboard memory of the frame's bots (see AIBlackboardStore): CopyFrom copies it,
    // Free frees it; Reset, which runs on the live frame every tick, leaves it alone.
    Lockstep::AIBlackboardStore& Blackboards() { return _blackboards; }
    const Lockstep::AIBlackboardStore& Blackboards() const { return _blackboards; }

    // --- What the package asks of a frame ---
    // From another match frame (else InvalidCast, nothing copied): number and verified flag,
    // the shared player-data map, both blocks byte for byte, the bots' blackboard memory.
    // Slots that neither frame's pool has handed out yet are the same in both (as the pool's
    // set-up left them), so of each pool only the slots below the larger of the two Counts
    // are copied; a frame whose untouched slots may differ from that (one made without a
    // context, or read from bytes) is copied whole, either way.
    void CopyFrom(const Lockstep::FrameBase& other) override;
    // Releases every event of the list to its pool (a failing release is logged and the walk
    // goes on) and empties the list.
    void Reset() override;
    // Frees both blocks and the blackboard memory; the frame must not be used afterwards.
    void Free() override;
    uint64_t CalculateChecksum() const override;
    std::vector<uint8_t> Serialize() const override;
    bool Deserialize(std::span<const uint8_t> bytes) override;
    std::string DumpFrame() const override;

    // --- Accessors ---
    _globals_* Global() { return _globals; }
    const _globals_* Global() const { return _globals; }
    _entities_* Entities() { return _entities; }
    const _entities_* Entities() const { return _entities; }
    Lockstep::RNGSession* RNG() { return &_globals->RngSession; }
    FP DeltaTime() const { return _globals->DeltaTime; }
    // The map asset the global record names; null when none (or no asset database).
    const Lockstep::Asset* Map() const;
    int32_t PlayerCount() const { return _sessionConfig.PlayerCount; }
    int32_t SimulationRate() const { return _simulationRate; }
    FrameEvents& Events() { return _frameEvents; }
    FrameSignals& Signals() { return _frameSignals; }
    FrameFilters& Filters() { return _frameFilters; }
    // The match's configuration; a frame made without one has an empty configuration.
    const Match::RuntimeConfig& RuntimeConfig() const;
    const Lockstep::SessionConfig& SessionConfig() const { return _sessionConfig; }
    const Lockstep::SimulationConfig* SimulationConfig() const { return _simulationConfig; }
    // The contact filter for the physics: the first system implementing
    // IEntityManifoldFilter, else one that keeps every contact.
    IEntityManifoldFilter& EntityManifoldFilter() const { return *_entityManifoldFilter; }
    // True when the mask is 0 or shares no bit with the global NavMeshRegions.
    bool IsNavMeshRegionActive(uint64_t mask) const { return mask == 0 || (mask & _globals->NavMeshRegions) == 0; }
    uint64_t GetNavMeshRegionMask() const { return _globals->NavMeshRegions; }

    // The signal arrays (systems implementing each signal, in list order).
#define MATCH_FRAME_SIGNAL_ARRAY_GETTER(Name, Array, Params, Args) \
    const std::vector<SignalHandler<ISignal##Name>>& Array##Handlers() const { return Array; }
    MATCH_SIGNALS(MATCH_FRAME_SIGNAL_ARRAY_GETTER)
    MATCH_KIND_SIGNALS(MATCH_FRAME_SIGNAL_ARRAY_GETTER)
#undef MATCH_FRAME_SIGNAL_ARRAY_GETTER

private:
    friend class FrameSignals;
    template <class K>
    friend struct FramePools;

    struct PendingPayload {
        std::vector<uint8_t> Payload;
        int32_t InputFlags = 0;
    };

    void AllocGen();
    void InitGen();
    // The entity store from the other frame's, both with pristine untouched slots: of each
    // pool the slots below the larger Count, then the headers.
    void CopyLiveSlots(const _entities_& source);
    void BuildSignalArrays();
    static void LogSystemNotFound(const std::type_info& type);

    Lockstep::NativeBlock _globalsBlock;
    Lockstep::NativeBlock _entitiesBlock;
    _globals_* _globals = nullptr;
    _entities_* _entities = nullptr;
    // Every slot at or above its pool's Count is as the pool's set-up left it (see CopyFrom).
    bool _untouchedSlotsPristine = false;

    SystemList _systems;
    std::shared_ptr<const Match::RuntimeConfig> _runtimeConfig;
    const Lockstep::SimulationConfig* _simulationConfig = nullptr;
    Lockstep::SessionConfig _sessionConfig;
    int32_t _simulationRate = 0;

    std::vector<EntityRef> _destroy;
    Lockstep::PersistentMap<RuntimePlayerData> _playerData;
    Lockstep::AIBlackboardStore _blackboards;
    std::vector<std::optional<PendingPayload>> _pendingPayloads;
    Lockstep::EventBase* _events = nullptr;
    std::shared_ptr<Lockstep::EventDelivery> _delivery;
    DummyManifoldFilter _dummyManifoldFilter;
    IEntityManifoldFilter* _entityManifoldFilter = &_dummyManifoldFilter;

    FrameEvents _frameEvents{this};
    FrameSignals _frameSignals{this};
    FrameFilters _frameFilters{this};

#define MATCH_FRAME_SIGNAL_ARRAY(Name, Array, Params, Args) std::vector<SignalHandler<ISignal##Name>> Array;
    MATCH_SIGNALS(MATCH_FRAME_SIGNAL_ARRAY)
    MATCH_KIND_SIGNALS(MATCH_FRAME_SIGNAL_ARRAY)
#undef MATCH_FRAME_SIGNAL_ARRAY
};

}  // namespace Match
