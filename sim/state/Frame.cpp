/*
 * Implements the state of one simulated tick: the entity pools in one memory block, the globals in
 * another, and beside them player data, bot memory and the list of raised events. FramePools holds
 * the slot logic once, and macros generate the per-kind Frame methods that forward to it.
 * Destruction has two phases: Destroy marks and queues an entity, and PostSimulateCleanup frees it
 * at the end of the tick. Player payloads likewise wait until UpdatePlayerData parses them.
 * CopyFrom, Serialize, Deserialize and CalculateChecksum treat the state as a whole and rely on a
 * fixed block order.
 */
#include "sim/state/Frame.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <string>

#include "platform/sim/Assert.h"
#include "platform/sim/ByteBlocks.h"
#include "platform/sim/Crc64.h"
#include "platform/sim/Errors.h"
#include "platform/sim/Log.h"
#include "sim/state/internal/FrameSerializer.h"
#include "sim/state/internal/TypeName.h"

namespace Match {

// The generic pool operations, the same for every kind.
template <class K>
struct FramePools {
    using Traits = KindTraits<K>;

    // Checks the index range only, not whether the slot is live. An index outside the pool throws
    // instead of giving null, and Get passes that on to its callers.
    static K* At(Frame& frame, int32_t index) { return ::Match::FixedAt(Traits::Pool(*frame._entities), index, Traits::Name); }

    // Puts a pool in its starting state: both lists empty (-1) and no slot handed out yet. Free
    // slots are not chained here; Create takes them in index order through Count.
    static void Init(_entities_& store) {
        EntityCollectionHeader& header = Traits::Header(store);
        header.FreePtr = -1;
        header.UsedPtr = -1;
        header.Count = 0;
        K* pool = Traits::Pool(store);
        for (int32_t i = 0; i < Traits::Capacity; ++i) {
            Entity& entity = pool[i]._entity;
            entity._flags = EntityFlags::None;
            // Versions start at 1 and rise by one on creation and again on destruction. A slot
            // thus goes 1 free, 2 live, 3 free, 4 live: a live entity has an even version, a free
            // slot an odd one.
            entity._ref = {i, 1, Traits::Type};
            entity._prev = -1;
            entity._next = -1;
        }
    }

    // Takes the most recently freed slot first, then the next untouched one. Count is the number
    // of slots ever used, so destruction does not lower it. Returns null when the pool is full,
    // for example on a ninth live Exit, so callers must check.
    static K* Create(Frame& frame) {
        _entities_& store = *frame._entities;
        EntityCollectionHeader& header = Traits::Header(store);
        K* pool = Traits::Pool(store);
        int32_t index;
        if (header.FreePtr != -1) {
            index = header.FreePtr;
            // Free slots are chained through _next alone. The link has to be read here, before the
            // slot joins the used list and _next is overwritten.
            header.FreePtr = pool[index]._entity._next;
        } else if (header.Count < Traits::Capacity) {
            index = header.Count;
            ++header.Count;
        } else {
            return nullptr;
        }
        K* slot = &pool[index];
        // Links the slot in as the new head of the doubly linked used list. With head 3 and new
        // slot 5, 5 gets next 3 and previous -1, 3 gets previous 5, and UsedPtr becomes 5.
        slot->_entity._next = header.UsedPtr;
        slot->_entity._prev = -1;
        if (header.UsedPtr != -1) {
            pool[header.UsedPtr]._entity._prev = index;
        }
        header.UsedPtr = index;
        Frame::EntityCreate(&slot->_entity);
        // The signals come last, when the entity is linked, active and has its new version, so a
        // handler can already resolve it through Get. The general signal precedes the kind's own.
        frame.Signals().OnEntityCreated(&slot->_entity);
        RaiseCreated(frame, slot);
        return slot;
    }

    static K* Get(Frame& frame, typename Traits::Ref ref) {
        K* slot = At(frame, ref._index);
        // Masks out the culling flags: a culled entity still resolves, while one waiting for
        // destruction does not.
        const EntityFlags state = slot->_entity._flags & (EntityFlags::Active | EntityFlags::DestroyPending);
        if (state == EntityFlags::Active && slot->_entity._ref._version == ref._version) {
            return slot;
        }
        return nullptr;
    }

    // The walk starts at the current head and follows the live links; it is no snapshot. It holds
    // a pointer into this frame's store, so it must not outlive the frame's blocks.
    static EntityIterator<K> GetAll(Frame& frame, bool excludeCulled) {
        EntityIterator<K> iterator;
        iterator._ptr = frame._entities;
        iterator._index = Traits::Header(*frame._entities).UsedPtr;
        iterator._filter = WalkFilter(excludeCulled);
        return iterator;
    }

    // Only marks and queues. The slot keeps its data and its list links until the cleanup, so a
    // walk standing on it can go on and pointers to it stay readable for the rest of the tick.
    // Null is accepted and ignored.
    static void Destroy(Frame& frame, K* entity) {
        if (entity == nullptr) {
            return;
        }
        Entity& header = entity->_entity;
        // A free slot has nothing to destroy, and a pending one is already queued. This keeps an
        // entity from entering the queue twice, and its signals from being raised twice.
        if (header._flags == EntityFlags::None || header.Has(EntityFlags::DestroyPending)) {
            return;
        }
        header._flags |= EntityFlags::DestroyPending;
        frame._destroy.push_back(header._ref);
    }

    static void DestroyInternal(Frame& frame, K* entity) {
        // Signals run while the record is still whole, in the reverse order of creation: the
        // kind's own first, then the general one. Handlers must use the pointer they are given,
        // since Get no longer resolves a pending entity.
        RaiseDestroy(frame, entity);
        frame.Signals().OnEntityDestroy(&entity->_entity);
        // Back to the kind's default (all-zero) record, keeping the header.
        std::memset(reinterpret_cast<unsigned char*>(entity) + sizeof(Entity), 0, sizeof(K) - sizeof(Entity));
        Entity& header = entity->_entity;
        // Raises the version, so references held elsewhere go stale now and not only when the slot
        // is reused.
        Frame::EntityDestroy(&header);
        _entities_& store = *frame._entities;
        EntityCollectionHeader& pools = Traits::Header(store);
        K* pool = Traits::Pool(store);
        const int32_t index = header._ref._index;
        // Unlinks the slot from the used list. With the list 5, 3, 1, destroying 3 makes 1 the
        // next of 5 and 5 the previous of 1; destroying 5 instead moves UsedPtr to 3 and gives 3
        // the previous -1.
        if (pools.UsedPtr == index) {
            pools.UsedPtr = header._next;
        }
        if (header._next != -1) {
            pool[header._next]._entity._prev = header._prev;
        }
        if (header._prev != -1) {
            pool[header._prev]._entity._next = header._next;
        }
        header._prev = -1;
        // Pushes the slot on the free list, so it is the next one Create hands out. This reuses
        // _next and therefore has to follow the unlinking above.
        header._next = pools.FreePtr;
        pools.FreePtr = index;
    }

    static void RaiseCreated(Frame& frame, K* entity);
    static void RaiseDestroy(Frame& frame, K* entity);

    // Culling of the kind's slots against the prediction area (kinds with a transform).
    static void Cull(Frame& frame, Lockstep::FPVector3 centre, FP radiusSquared) {
        // Decided at compile time: for a kind without a Transform2D member the function does
        // nothing, which lets the caller run it over every kind.
        if constexpr (requires(K k) { k.Transform2D; }) {
            K* pool = Traits::Pool(*frame._entities);
            for (int32_t i = 0; i < Traits::Capacity; ++i) {
                Entity& header = pool[i]._entity;
                // Passes only live slots that may be culled. Leaving free slots alone also keeps
                // never-used ones in their initial state, which CopyLiveSlots depends on.
                if ((header._flags & (EntityFlags::Active | EntityFlags::NotCullable)) != EntityFlags::Active) {
                    continue;
                }
                const FP dx = pool[i].Transform2D.Position.X - centre.X;
                // The 2D plane lies on the X and Z axes of the 3D centre, so the entity's Y is
                // compared with the centre's Z.
                const FP dy = pool[i].Transform2D.Position.Y - centre.Z;
                // Compares squares, which avoids a square root. An entity exactly on the edge
                // stays in: offset (6, 8) with radius 10 gives 100 > 100, which is false.
                if (dx * dx + dy * dy > radiusSquared) {
                    header._flags |= EntityFlags::Culled;
                } else {
                    header._flags &= ~EntityFlags::Culled;
                }
            }
        } else {
            (void)frame;
            (void)centre;
            (void)radiusSquared;
        }
    }
};

#define MATCH_KIND_SIGNAL_RAISERS(Kind, TypeId, Cap)                                                     \
    template <>                                                                                         \
    void FramePools<Match::Kind>::RaiseCreated(Frame& frame, Match::Kind* entity) {                     \
        frame.Signals().On##Kind##Created(entity);                                                      \
    }                                                                                                   \
    template <>                                                                                         \
    void FramePools<Match::Kind>::RaiseDestroy(Frame& frame, Match::Kind* entity) {                     \
        frame.Signals().On##Kind##Destroy(entity);                                                      \
    }
// These specialisations must stand before the Frame definitions below, which instantiate Create
// and DestroyInternal and so use them.
MATCH_ENTITY_KINDS(MATCH_KIND_SIGNAL_RAISERS)
#undef MATCH_KIND_SIGNAL_RAISERS

#define MATCH_FRAME_KIND_DEFINITIONS(Kind, TypeId, Cap)                                                            \
    Match::Kind* Frame::Create##Kind() { return FramePools<Match::Kind>::Create(*this); }                         \
    Match::Kind* Frame::Get##Kind(EntityRef##Kind ref) { return FramePools<Match::Kind>::Get(*this, ref); }      \
    Kind##Iterator Frame::GetAll##Kind##s(bool excludeCulled) {                                                   \
        return FramePools<Match::Kind>::GetAll(*this, excludeCulled);                                             \
    }                                                                                                             \
    void Frame::Destroy##Kind(Match::Kind* entity) { FramePools<Match::Kind>::Destroy(*this, entity); }           \
    void Frame::Destroy##Kind##Internal(Match::Kind* entity) { FramePools<Match::Kind>::DestroyInternal(*this, entity); }
MATCH_ENTITY_KINDS(MATCH_FRAME_KIND_DEFINITIONS)
#undef MATCH_FRAME_KIND_DEFINITIONS

Frame::Frame() : FrameBase(nullptr) { AllocGen(); }

Frame::Frame(std::shared_ptr<Lockstep::FrameContext> context, SystemList systems, Lockstep::SessionConfig sessionConfig,
             std::shared_ptr<const Match::RuntimeConfig> runtimeConfig, const Lockstep::SimulationConfig* simulationConfig,
             FP deltaTime, int32_t simulationRate, std::shared_ptr<Lockstep::EventDelivery> delivery)
    : FrameBase(std::move(context)),
      _systems(std::move(systems)),
      _runtimeConfig(std::move(runtimeConfig)),
      _simulationConfig(simulationConfig),
      _sessionConfig(sessionConfig),
      _simulationRate(simulationRate),
      _delivery(std::move(delivery)) {
    // Without a context the frame gets its memory blocks and nothing else: no pool setup, signal
    // arrays, systems' bits or random seed.
    if (ContextPointer() == nullptr) {
        AllocGen();
        return;
    }
    _destroy.reserve(1024);
    if (_delivery == nullptr) {
        _delivery = std::make_shared<Lockstep::EventDelivery>(FrameEvents::EVENT_TYPE_COUNT);
    }
    // The first match in list order wins and later filters are not consulted. The pointer does not
    // own the system; it relies on _systems keeping it alive.
    for (const auto& system : _systems) {
        if (auto* filter = dynamic_cast<IEntityManifoldFilter*>(system.get())) {
            _entityManifoldFilter = filter;
            break;
        }
    }
    // The blocks must exist before the pools are set up, and both must precede the writes to
    // _globals that follow.
    AllocGen();
    InitGen();

    const Match::RuntimeConfig& config = RuntimeConfig();
    // Turns the configured GUID into the asset id that Map() looks up later. If there is no
    // database or no such asset, the id is left as it was.
    if (Context()->Assets != nullptr && !config.Map.Guid.empty()) {
        if (const Lockstep::Asset* map = Context()->Assets->FindByGuid(config.Map.Guid)) {
            _globals->Map._id = map->Id();
        }
    }
    // The generator lives in the globals, so its position is copied with the frame and a tick
    // simulated again from a copy draws the same numbers.
    _globals->RngSession = Lockstep::RNGSession(config.Seed);
    _globals->DeltaTime = deltaTime;
    // A system's bit is its index in the list. Systems past the size of the bit set get no bit,
    // and IsSystemEnabled reports them as disabled.
    for (size_t i = 0; i < _systems.size() && i < static_cast<size_t>(Lockstep::BitSet256::BitsSize); ++i) {
        if (_systems[i] != nullptr && _systems[i]->StartEnabled()) {
            _globals->Systems.Set(static_cast<int32_t>(i));
        }
    }
    _globals->PhysicsSettings = _simulationConfig != nullptr ? _simulationConfig->Physics : Lockstep::PhysicsSettings{};
}

// Releases the events still hanging on the frame; Reset does not touch the memory blocks, so this
// also works after Free.
Frame::~Frame() { Reset(); }

void Frame::AllocGen() {
    _globalsBlock = Lockstep::NativeBlock(sizeof(_globals_));
    _entitiesBlock = Lockstep::NativeBlock(sizeof(_entities_));
    // The typed pointers are views into the blocks and own nothing. They go stale with the blocks,
    // which is why Free sets them to null.
    _globals = _globalsBlock.As<_globals_>();
    _entities = _entitiesBlock.As<_entities_>();
    // A memory for every actor a bot brain may run on.
    _blackboards.Reserve(static_cast<size_t>(KindTraits<Actor>::Capacity));
}

// Every frame set up here has identical never-used slots. The pristine flag records that, and
// CopyFrom uses it to skip them.
void Frame::InitGen() {
#define MATCH_INIT_POOL(Kind, TypeId, Cap) FramePools<Match::Kind>::Init(*_entities);
    MATCH_ENTITY_KINDS(MATCH_INIT_POOL)
#undef MATCH_INIT_POOL
    _untouchedSlotsPristine = true;
    BuildSignalArrays();
}

void Frame::BuildSignalArrays() {
#define MATCH_BUILD_SIGNAL_ARRAY(Name, Array, Params, Args) Array = BuildSignalsArray<ISignal##Name>();
    MATCH_SIGNALS(MATCH_BUILD_SIGNAL_ARRAY)
    MATCH_KIND_SIGNALS(MATCH_BUILD_SIGNAL_ARRAY)
#undef MATCH_BUILD_SIGNAL_ARRAY
}

// Falls back to one shared empty configuration, so callers get a valid reference even for a frame
// built without one.
const Match::RuntimeConfig& Frame::RuntimeConfig() const {
    static const Match::RuntimeConfig empty;
    return _runtimeConfig != nullptr ? *_runtimeConfig : empty;
}

const Lockstep::Asset* Frame::Map() const {
    if (Context() == nullptr || Context()->Assets == nullptr) {
        return nullptr;
    }
    return Context()->Assets->FindById(_globals->Map._id);
}

// --- Generic entity operations ---

Entity* Frame::GetEntity(EntityRef ref) {
    // Sends the reference to the getter of its kind. None and numbers that name no kind give null,
    // as does a stale version; an index outside the kind's pool throws.
    switch (ref._type) {
#define MATCH_GET_ENTITY(Kind, TypeId, Cap)                                                  \
    case EntityTypes::Kind: {                                                                \
        Match::Kind* entity = Get##Kind(EntityRef##Kind(ref._index, ref._version));          \
        return entity != nullptr ? &entity->_entity : nullptr;                               \
    }
        MATCH_ENTITY_KINDS(MATCH_GET_ENTITY)
#undef MATCH_GET_ENTITY
        case EntityTypes::None:
            break;
    }
    return nullptr;
}

// Walks from the newest actor and returns the first match. The walk excludes culled actors, so
// null can also mean that the player's actor lies outside the prediction area.
Match::Actor* Frame::FindActor(Lockstep::PlayerRef player) {
    ActorIterator actors = GetAllActors(true);
    while (actors.Next()) {
        if (actors.Current->Fields.player == player) {
            return actors.Current;
        }
    }
    return nullptr;
}

// Lists every slot, free and pending ones included, by kind and then by index. Callers must check
// the flags themselves, and the pointers lead into this frame's store.
std::vector<Entity*> Frame::GetAllEntitiesUnsafe() {
    std::vector<Entity*> entities;
    entities.reserve(EntitySlotCount);
#define MATCH_ALL_SLOTS(Kind, TypeId, Cap)                        \
    for (int32_t i = 0; i < Cap; ++i) {                            \
        entities.push_back(&_entities->_##Kind[i]._entity);        \
    }
    MATCH_ENTITY_KINDS(MATCH_ALL_SLOTS)
#undef MATCH_ALL_SLOTS
    return entities;
}

void Frame::DestroyEntityInternal(EntityRef ref) {
    // Finds the slot by index alone, without comparing versions. The flag test skips a slot that
    // is already free, so its signals are not raised again.
    switch (ref._type) {
#define MATCH_DESTROY_INTERNAL(Kind, TypeId, Cap)                                     \
    case EntityTypes::Kind: {                                                         \
        Match::Kind* entity = FramePools<Match::Kind>::At(*this, ref._index);         \
        if (entity->_entity._flags != EntityFlags::None) {                            \
            Destroy##Kind##Internal(entity);                                          \
        }                                                                             \
        return;                                                                       \
    }
        MATCH_ENTITY_KINDS(MATCH_DESTROY_INTERNAL)
#undef MATCH_DESTROY_INTERNAL
        case EntityTypes::None:
            break;
    }
}

// Expects a free slot. Setting the flags to Active alone also means a new entity starts neither
// culled nor exempt from culling.
void Frame::EntityCreate(Entity* entity) {
    Lockstep::Assert(entity->_flags == EntityFlags::None, "EntityCreate: the slot is in use");
    entity->_ref._version += 1;
    entity->_flags = EntityFlags::Active;
}

void Frame::EntityDestroy(Entity* entity) {
    Lockstep::Assert(entity->Has(EntityFlags::Active | EntityFlags::DestroyPending),
                     "EntityDestroy: the entity is not pending destruction");
    entity->_ref._version += 1;
    entity->_flags = EntityFlags::None;
}

std::optional<BoxedEntity> Frame::ToBoxedStruct(const Entity* entity) {
    if (entity == nullptr) {
        return std::nullopt;
    }
    switch (entity->Type()) {
// Each kind's record begins with its Entity header, so the header's address is also the record's.
// The box holds a copy of the whole record, which later changes to the slot do not affect.
#define MATCH_BOX_ENTITY(Kind, TypeId, Cap) \
    case EntityTypes::Kind:                 \
        return BoxedEntity(std::in_place_type<Match::Kind>, *reinterpret_cast<const Match::Kind*>(entity));
        MATCH_ENTITY_KINDS(MATCH_BOX_ENTITY)
#undef MATCH_BOX_ENTITY
        case EntityTypes::None:
            break;
    }
    return std::nullopt;
}

// --- Tick hooks ---

void Frame::PreSimulatePrepare() {
    // The queue belongs to a single tick, so it starts empty. Culling comes before the systems
    // run, so their walks see flags that match the current prediction area.
    _destroy.clear();
    CullAllTransform2Ds();
    CullAllTransform3Ds();
}

void Frame::PostSimulateCleanup() {
    // Destroy signals may queue more destructions; they are handled in the same pass.
    for (size_t i = 0; i < _destroy.size(); ++i) {
        // Goes by position and reads the size anew each round, because a queued destruction can
        // reallocate the vector and would invalidate an iterator. The reference is passed by value
        // for the same reason.
        DestroyEntityInternal(_destroy[i]);
    }
    _destroy.clear();
}

bool Frame::IsSystemEnabled(int32_t runtimeIndex) const {
    if (runtimeIndex < 0 || runtimeIndex >= Lockstep::BitSet256::BitsSize) {
        return false;
    }
    // The bits are part of the globals, so switching a system on or off is copied with the frame.
    return _globals->Systems.IsSet(runtimeIndex);
}

void Frame::CullAllTransform2Ds() {
    const Lockstep::FrameContext* context = Context();
    // Verified frames are not culled here, nor is anything when the context has culling switched
    // off; the flags then stay as they are.
    if (context == nullptr || !context->UseCulling || IsVerified()) {
        return;
    }
    const Lockstep::FPVector3 centre = context->PredictionAreaCenter;
    const FP radius = context->PredictionAreaRadius;
    const FP radiusSquared = radius * radius;
#define MATCH_CULL_KIND(Kind, TypeId, Cap) FramePools<Match::Kind>::Cull(*this, centre, radiusSquared);
    MATCH_ENTITY_KINDS(MATCH_CULL_KIND)
#undef MATCH_CULL_KIND
}

void Frame::CullAllTransform3Ds() {
    // No kind has a 3D transform: nothing to cull.
}

// --- Events ---

void Frame::AddEvent(Lockstep::EventBase* event) {
    // Pushes the event on the front of a chain linked by its tail, so the chain runs from the
    // newest event to the oldest. It stays on the frame until Reset releases it.
    event->SetTail(_events);
    _events = event;
}

void Frame::DeliverEvents(Lockstep::GameBase& game) {
    // A frame made without a context has no delivery object and falls back to the package's own
    // delivery.
    if (_delivery == nullptr) {
        FrameBase::DeliverEvents(game);
        return;
    }
    _delivery->Deliver(*this, game);
}

// --- Systems ---

void Frame::LogSystemNotFound(const std::type_info& type) {
    Lockstep::Log::Error("System '" + internal::ShortTypeName(type) +
                         "' not found, did you forget to add it to SystemSetup.CreateSystems ?");
}

void Frame::SystemDisable(int32_t runtimeIndex) {
    // Does nothing for a system that is already off, so OnDisabled runs once per switch. The
    // second test guards the access to the list, which can be shorter than the bit set.
    if (!IsSystemEnabled(runtimeIndex) || runtimeIndex >= static_cast<int32_t>(_systems.size())) {
        return;
    }
    // The bit goes first, so the system already counts as disabled inside its hook, and stays
    // disabled if the hook throws.
    _globals->Systems.Clear(runtimeIndex);
    try {
        _systems[static_cast<size_t>(runtimeIndex)]->OnDisabled(*this);
    } catch (const std::exception& error) {
        Lockstep::Log::Error("OnDisabled of system " + std::to_string(runtimeIndex) + " failed: " + error.what());
    }
}

// --- Input and player data ---

namespace {

void CheckPlayer(int32_t player) {
    if (player < 0 || player >= Input::MAX_COUNT) {
        throw Lockstep::ArgumentOutOfRange("player", "player " + std::to_string(player) + " is outside 0..21");
    }
}

}  // namespace

void Frame::SetPlayerInput(int32_t player, const Input& input) {
    CheckPlayer(player);
    Input& stored = *_globals->input(player);
    const int32_t frame = Number();
    stored.movement = input.movement;
    stored.rotation = input.rotation;
    // Buttons are not copied. The stored one is updated with this frame's number and the incoming
    // up or down state; whatever else the incoming button holds is not taken over.
    stored.fire.Update(frame, input.fire.IsDown());
    stored.running.Update(frame, input.running.IsDown());
    stored.roll.Update(frame, input.roll.IsDown());
    stored.heal.Update(frame, input.heal.IsDown());
    stored.shield.Update(frame, input.shield.IsDown());
    stored.ui = input.ui;
    if (EndsMatch(input.ui) && !RuntimeConfig().AllowsCheats()) {
        // Any peer could end everyone's match otherwise.
        Lockstep::Log::Warn("SetPlayerInput: player " + std::to_string(player) +
                            " asked to end the match, which only a developer match allows; ignored");
        stored.ui = UI_INPUTS::NONE;
    }
    stored.interactObject = input.interactObject;
}

// Gives a pointer to the stored input itself, so writing through it changes the frame. A player
// number out of range throws and does not return null.
Input* Frame::GetPlayerInput(int32_t player) {
    CheckPlayer(player);
    return _globals->input(player);
}

void Frame::SetPlayerPayload(int32_t player, std::vector<uint8_t> payload, int32_t inputFlags) {
    if (player < 0) {
        throw Lockstep::ArgumentOutOfRange("player", "player " + std::to_string(player) + " is negative");
    }
    // Grows the list to reach the player and leaves the gap empty: player 5 on an empty list makes
    // six entries, 0 to 4 without a payload. A second payload before the next update replaces the
    // first.
    if (static_cast<size_t>(player) >= _pendingPayloads.size()) {
        _pendingPayloads.resize(static_cast<size_t>(player) + 1);
    }
    _pendingPayloads[static_cast<size_t>(player)] = PendingPayload{std::move(payload), inputFlags};
}

// Works in two passes, first storing the data of all players and then signalling. A payload that
// is flagged, too short or unreadable is skipped, and the player keeps the data stored before.
void Frame::UpdatePlayerData() {
    std::vector<int32_t> stored;
    const int32_t count = PlayerCount();
    for (int32_t p = 0; p < count; ++p) {
        if (static_cast<size_t>(p) >= _pendingPayloads.size() || !_pendingPayloads[static_cast<size_t>(p)]) {
            continue;
        }
        PendingPayload& pending = *_pendingPayloads[static_cast<size_t>(p)];
        if ((pending.InputFlags & PlayerDataIgnoredFlag) != 0) {
            continue;
        }
        if (pending.Payload.size() < 4) {
            Lockstep::Log::Error("UpdatePlayerData: the data of player " + std::to_string(p) +
                                 " is shorter than its actor number; it is rejected");
            continue;
        }
        const size_t n = pending.Payload.size();
        // The last four bytes are the actor number, lowest byte first: 02 01 00 00 gives 258. The
        // bytes before them are the player record.
        const uint32_t actorBits = static_cast<uint32_t>(pending.Payload[n - 4]) |
                                   (static_cast<uint32_t>(pending.Payload[n - 3]) << 8) |
                                   (static_cast<uint32_t>(pending.Payload[n - 2]) << 16) |
                                   (static_cast<uint32_t>(pending.Payload[n - 1]) << 24);
        std::optional<RuntimePlayer> player =
            RuntimePlayer::FromByteArray(std::span<const uint8_t>(pending.Payload.data(), n - 4));
        if (!player) {
            continue;
        }
        RuntimePlayerData data;
        data.ActorId = static_cast<int32_t>(actorBits);
        // The payload is moved only after parsing, because the parser reads through a span into
        // it. The kept bytes still include the actor number.
        data.Data = std::move(pending.Payload);
        data.Player = std::make_shared<const RuntimePlayer>(std::move(*player));
        _playerData.Set(p, std::move(data));
        stored.push_back(p);
    }
    // Drops the skipped payloads too, so none is tried again. Clearing before the signals means a
    // payload set by a handler survives for the next update.
    _pendingPayloads.clear();
    // By now all new data is in place, so a handler can read any player's data, whatever the order
    // of the signals.
    for (const int32_t p : stored) {
        Signals().OnPlayerDataSet(Lockstep::PlayerRef::FromPlayer(p));
    }
}

const RuntimePlayer* Frame::GetPlayerData(Lockstep::PlayerRef player) const {
    const RuntimePlayerData* data = _playerData.Find(player.Player());
    // The record is owned by the stored data, so the pointer holds only while that data is kept.
    // Null means that the player has none.
    return data != nullptr ? data->Player.get() : nullptr;
}

// --- What the package asks of a frame ---

void Frame::CopyFrom(const Lockstep::FrameBase& other) {
    // The type is checked before anything is written, so a failed cast leaves this frame
    // unchanged.
    const Frame* source = dynamic_cast<const Frame*>(&other);
    if (source == nullptr) {
        throw Lockstep::InvalidCast("Frame::CopyFrom: the other frame is not a match frame");
    }
    FrameBase::CopyFrom(other);
    _playerData = source->_playerData;
    _globalsBlock.CopyFrom(source->_globalsBlock);
    // Only when the never-used slots of both frames are still as initialised can they be left out
    // of the copy. Otherwise the whole block is copied and the source's flag with it.
    if (_untouchedSlotsPristine && source->_untouchedSlotsPristine) {
        CopyLiveSlots(*source->_entities);
    } else {
        _entitiesBlock.CopyFrom(source->_entitiesBlock);
        _untouchedSlotsPristine = source->_untouchedSlotsPristine;
    }
    _blackboards.CopyFrom(source->_blackboards);
}

void Frame::CopyLiveSlots(const _entities_& source) {
    _entities_& target = *_entities;
    auto& from = const_cast<_entities_&>(source);
#define MATCH_COPY_LIVE_SLOTS(Kind, TypeId, Cap)                                                           \
    {                                                                                                      \
        using Traits = KindTraits<Match::Kind>;                                                            \
        const int32_t slots = std::max(Traits::Header(from).Count, Traits::Header(target).Count);          \
        std::memcpy(Traits::Pool(target), Traits::Pool(from), static_cast<size_t>(slots) * sizeof(Match::Kind)); \
    }
    // Copies slots up to the larger of the two counts. With 10 used in the source and 14 in the
    // target, slots 10 to 13 are copied as well, which returns them to their initial state.
    MATCH_ENTITY_KINDS(MATCH_COPY_LIVE_SLOTS)
#undef MATCH_COPY_LIVE_SLOTS
    // The headers and what follows them to the end of the store.
    static_assert(offsetof(_entities_, AOEHeader) == offsetof(_entities_, _Weapon) + sizeof(_entities_::_Weapon),
                  "the pool headers follow the last pool");
    constexpr size_t headers = offsetof(_entities_, AOEHeader);
    // Comes after the pools, as the copies above still need the target's old counts, which this
    // overwrites.
    std::memcpy(reinterpret_cast<std::byte*>(&target) + headers, reinterpret_cast<const std::byte*>(&source) + headers,
                sizeof(_entities_) - headers);
}

void Frame::Reset() {
    Lockstep::EventBase* event = _events;
    while (event != nullptr) {
        // The next link is read before the release, since a released event may be reused at once.
        // One that fails to release is logged and the rest are still released.
        Lockstep::EventBase* next = event->Tail();
        try {
            event->Release();
        } catch (const std::exception& error) {
            Lockstep::Log::Error(std::string("Frame::Reset: releasing an event failed: ") + error.what());
        }
        event = next;
    }
    _events = nullptr;
}

// Gives up the memory but leaves the events to Reset. Methods that read the globals or the
// entities must not be called afterwards.
void Frame::Free() {
    _globalsBlock.Free();
    _entitiesBlock.Free();
    _globals = nullptr;
    _entities = nullptr;
    _blackboards.Clear();
}

uint64_t Frame::CalculateChecksum() const {
    // Peers must use the same mode to compare results. This one covers the serialised form, with
    // player data and bot memory; the other covers the raw memory of the two blocks alone.
    if (_sessionConfig.ChecksumCrossPlatformDeterminism) {
        // The CRC-64 of Serialize()'s bytes, taken block by block as they are written into a
        // buffer kept between checksums, without packing them.
        thread_local std::vector<uint8_t> buffer;
        uint64_t crc = 0;
        auto add = [&crc](std::span<const uint8_t> block) {
            // Each block continues from the sum of the one before, so the blocks must come in the
            // same order as in Serialize.
            crc = Lockstep::ByteBlocks::ContinueChecksum(block, crc);
        };
        add(internal::FrameSerializer::WritePlayerData(_playerData));
        add(internal::FrameSerializer::WriteGlobals(*_globals, buffer));
        add(internal::FrameSerializer::WriteEntities(*_entities, buffer));
        const std::vector<uint8_t> blackboards = _blackboards.GetBytes();
        if (!blackboards.empty()) {
            add(blackboards);
        }
        return crc;
    }
    const uint64_t a = Lockstep::Crc64::Compute(_globalsBlock.Bytes());
    const uint64_t b = Lockstep::Crc64::Compute(_entitiesBlock.Bytes());
    // Unsigned arithmetic that wraps at 64 bits. The factor makes the order of the two sums count,
    // so swapping them gives a different result in general.
    return a * 31u + b + 16337u;
}

std::vector<uint8_t> Frame::Serialize() const {
    std::vector<std::vector<uint8_t>> blocks;
    // Deserialize reads the blocks by position: player data, globals, entities, then the optional
    // bot memory.
    blocks.push_back(internal::FrameSerializer::WritePlayerData(_playerData));
    blocks.push_back(internal::FrameSerializer::WriteGlobals(*_globals));
    blocks.push_back(internal::FrameSerializer::WriteEntities(*_entities));
    // The bots' blackboard memory is a fourth block, only when there is some.
    std::vector<uint8_t> blackboards = _blackboards.GetBytes();
    if (!blackboards.empty()) {
        blocks.push_back(std::move(blackboards));
    }
    return Lockstep::ByteBlocks::Pack(blocks);
}

bool Frame::Deserialize(std::span<const uint8_t> bytes) {
    // Everything is read into scratch state first and checked; the frame changes only when
    // the whole snapshot is sound, so bytes from a peer or a file cannot leave it half
    // written.
    std::string error;
    std::optional<std::vector<std::vector<uint8_t>>> blocks = Lockstep::ByteBlocks::Split(bytes);
    if (!blocks) {
        error = "the byte blocks are cut short";
    } else if (blocks->size() != 3 && blocks->size() != 4) {
        error = "it has " + std::to_string(blocks->size()) + " blocks instead of 3 or 4";
    }
    Lockstep::PersistentMap<RuntimePlayerData> playerData = _playerData;
    Frame scratch;
    // The chain stops at the first failure. The test of error comes first because it also ensures
    // that the blocks exist before they are indexed.
    if (error.empty() && internal::FrameSerializer::ReadPlayerData((*blocks)[0], playerData, error) &&
        internal::FrameSerializer::ReadGlobals((*blocks)[1], *scratch._globals, error) &&
        internal::FrameSerializer::ReadEntities((*blocks)[2], *scratch._entities, error)) {
        // The blackboard block is read last, straight into the store, which takes all of it
        // or none: nothing after it can fail. Without one the store is left as it is.
        if (blocks->size() == 4) {
            // This text is reported when the context or its database is absent, as the short
            // circuit then skips SetBytes.
            std::string reason = "the frame has no asset database";
            if (Context() == nullptr || Context()->Assets == nullptr ||
                !_blackboards.SetBytes((*blocks)[3], *Context()->Assets, reason)) {
                error = "the blackboard block cannot be read: " + reason;
            }
        }
        if (error.empty()) {
            _playerData = std::move(playerData);
            _globalsBlock.CopyFrom(scratch._globalsBlock);
            _entitiesBlock.CopyFrom(scratch._entitiesBlock);
            // The free slots now hold whatever the snapshot had, which may differ from the initial
            // state, so later copies must take the whole block.
            _untouchedSlotsPristine = false;
            return true;
        }
    }
    Lockstep::Log::Error("Frame::Deserialize: rejected (" + error + "); the frame is left as it was");
    return false;
}

// Writes the configuration, then each stored player, then the records, as text for comparing two
// frames.
std::string Frame::DumpFrame() const {
    std::string text = "RuntimeConfig\n" + RuntimeConfig().Dump() + "\n";
    _playerData.ForEach([&](int32_t player, const RuntimePlayerData& data) {
        text += "RuntimePlayer " + std::to_string(player) + "\n";
        text += (data.Player != nullptr ? data.Player->Dump() : std::string("NULL")) + "\n";
    });
    text += internal::FrameSerializer::DumpRecords(*_globals, *_entities);
    return text;
}

}  // namespace Match
