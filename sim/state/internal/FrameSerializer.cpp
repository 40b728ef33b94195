/*
 * Moves match state between live records and byte blocks. The global record and the entity store
 * go through one templated path, a record walk over a bit stream that serves both writing and
 * reading, while the player map is written and read entry by entry. Reading happens in two stages:
 * the block must decode completely with no byte left, then the decoded values are checked.
 * Problems travel upwards as text, and the first one found ends the work. Writing has no such
 * result, since a block that does not fit trips an assertion.
 */
#include "sim/state/internal/FrameSerializer.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/sim/Assert.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/RecordDumper.h"
#include "platform/sim/RecordFields.h"
#include "sim/state/EntityKinds.h"
#include "sim/state/Input.h"
#include "sim/state/internal/FrameRecords.h"

namespace Match::internal {

namespace {

constexpr const char* GlobalsTooLarge = "Frame::Serialize: the global record does not fit its block";
constexpr const char* EntitiesTooLarge = "Frame::Serialize: the entity store does not fit its block";

// Writes a record through its walk over the first twice its size of `buffer` (made that
// large here, and kept by the caller between writes: nothing is cleared or allocated once
// it is); the bytes written.
template <class R>
std::span<const uint8_t> WriteRecord(R& record, const char* what, std::vector<uint8_t>& buffer) {
    // The limit depends on the record type alone: a 1000-byte record gets 2000 bytes even when the
    // caller's buffer is longer, so whether a record fits never depends on what the buffer held
    // before.
    constexpr size_t capacity = 2 * sizeof(R);
    if (buffer.size() < capacity) {
        buffer.resize(capacity);
    }
    Lockstep::BitStream stream = Lockstep::BitStream::WriteOver(std::span<uint8_t>(buffer.data(), capacity));
    Lockstep::RecordStream walk(stream);
    VisitRecord(walk, record);
    // The stream is asked once, after the whole walk, so no field write needs its own test.
    Lockstep::Assert(!stream.Failed(), what);
    // The span points into `buffer`, so writing to or resizing the buffer changes or invalidates
    // what the caller holds.
    return {buffer.data(), stream.BytesUsed()};
}

// The same into a block of its own.
template <class R>
std::vector<uint8_t> WriteRecord(R& record, const char* what) {
    // Each thread has its own buffer for each record type, so threads writing at the same time do
    // not share one. The bytes are copied out below because the next call overwrites them.
    thread_local std::vector<uint8_t> buffer;
    const std::span<const uint8_t> bytes = WriteRecord(record, what, buffer);
    return {bytes.begin(), bytes.end()};
}

// Reads a record through its walk; the whole block must be used.
template <class R>
bool ReadRecord(std::span<const uint8_t> block, R& record, const char* name, std::string& error) {
    // Fields are stored as the walk goes, so the record may be partly overwritten when this
    // returns false.
    Lockstep::BitStream stream(block);
    Lockstep::RecordStream walk(stream);
    VisitRecord(walk, record);
    if (stream.Failed()) {
        error = std::string("the ") + name + " block is cut short";
        return false;
    }
    // Leftover bytes mean that the block and the record's layout disagree: if the walk uses 96
    // bytes of a 100-byte block, the error reports 4 left over.
    if (stream.BytesUsed() != block.size()) {
        error = std::string("the ") + name + " block has " + std::to_string(block.size() - stream.BytesUsed()) +
                " bytes left over";
        return false;
    }
    return true;
}

// The capacity of a kind's pool; 0 for a type that names no kind.
constexpr int32_t PoolCapacity(EntityTypes type) {
    // The macro makes one case per entry of MATCH_ENTITY_KINDS, so a new kind gets its capacity
    // without an edit here. An unlisted value falls through to 0, a capacity for which CheckIndex
    // refuses every index.
    switch (type) {
#define MATCH_POOL_CAPACITY(Kind, TypeId, Capacity) \
    case EntityTypes::Kind:                         \
        return Capacity;
        MATCH_ENTITY_KINDS(MATCH_POOL_CAPACITY)
#undef MATCH_POOL_CAPACITY
        case EntityTypes::None:
            break;
    }
    return 0;
}

// The kind an untyped reference field must name where its role fixes one: the rules read
// these through that kind's typed reference, which refuses any other kind. None where a
// field may name several kinds.
EntityTypes RoleKind(std::string_view field) {
    // The names are compared with the text the record walk passes for a field. If a field is
    // renamed there but not here, RoleKind returns None and its kind check is lost without a
    // compile error.
    static constexpr std::pair<std::string_view, EntityTypes> roles[] = {
        {"attachedActor", EntityTypes::Actor},
        {"rooms", EntityTypes::Room},
        {"hiddingPlace", EntityTypes::DynamicDestructible},
        {"room", EntityTypes::Room},
        {"triggers", EntityTypes::RoomTrigger},
        {"players", EntityTypes::Actor},
        {"pickups", EntityTypes::Pickup},
        {"destructiblesTargetable", EntityTypes::DynamicDestructible},
    };
    for (const auto& [name, kind] : roles) {
        if (name == field) {
            return kind;
        }
    }
    return EntityTypes::None;
}

// Tells EntityRefT of some kind from other types, so that the walk can take the kind from the type
// itself.
template <class T>
struct IsTypedRef : std::false_type {};
template <EntityTypes K>
struct IsTypedRef<EntityRefT<K>> : std::true_type {};

// A walk over a record that finds the first entity reference Serialize cannot have
// written: a typed one outside its kind's pool, an untyped one of a type that names no
// kind, outside the pool of its kind, or of another kind than its field's role (RoleKind).
// A reference of type None never resolves and may hold anything.
class ReferenceCheck {
public:
    // Set once, by the first bad reference. The walk cannot be stopped, so later visits return at
    // once and leave the first text in place.
    std::optional<std::string> Problem;

    template <class T>
    void operator()(const char* name, T& value) {
        if (Problem) {
            return;
        }
        // References are tested before IsPlainField, so they are checked whatever that trait says
        // of them. A nested record is walked with this same object, which carries Problem across
        // all levels. A type that fits no branch is passed over.
        if constexpr (std::is_same_v<T, EntityRef>) {
            Check(name, value);
        } else if constexpr (IsTypedRef<T>::value) {
            CheckIndex(name, T::Kind, value._index);
        } else if constexpr (Lockstep::IsPlainField<T>) {
            return;
        } else if constexpr (requires(ReferenceCheck& check, T& record) { VisitRecord(check, record); }) {
            VisitRecord(*this, value);
        }
    }

    // Elements are visited under the array's own name, which is how a role such as `rooms` applies
    // to each of them. An array of arrays comes back to this overload.
    template <class T, size_t N>
    void operator()(const char* name, T (&values)[N]) {
        for (T& value : values) {
            (*this)(name, value);
        }
    }

private:
    // The order matters: None is let through first, then the type must be a known kind before it
    // is used for a name or a capacity. The version is not looked at, so a reference to an entity
    // that has since gone still passes.
    void Check(const char* name, const EntityRef& ref) {
        if (ref._type == EntityTypes::None) {
            return;
        }
        if (!IsEntityType(static_cast<int32_t>(ref._type))) {
            Problem = std::string(name) + " names no kind (type " + std::to_string(static_cast<int32_t>(ref._type)) + ")";
            return;
        }
        const EntityTypes role = RoleKind(name);
        // A matching pool range is not enough here: an element of `rooms` with type Actor is
        // refused even when its index lies inside the Actor pool.
        if (role != EntityTypes::None && ref._type != role) {
            Problem = std::string(name) + " names " + EntityTypeName(ref._type) + " " + std::to_string(ref._index) +
                      ", which is not of kind " + EntityTypeName(role);
            return;
        }
        CheckIndex(name, ref._type, ref._index);
    }

    void CheckIndex(const char* name, EntityTypes kind, int32_t index) {
        const int32_t capacity = PoolCapacity(kind);
        // In a pool of 128 slots, indices 0 to 127 pass while -1 and 128 are refused.
        if (index < 0 || index >= capacity) {
            Problem = std::string(name) + " names " + EntityTypeName(kind) + " " + std::to_string(index) +
                      ", outside its pool of " + std::to_string(capacity);
        }
    }
};

// The first bad entity reference of a record (ReferenceCheck), if any.
template <class R>
std::optional<std::string> BadReference(R& record) {
    ReferenceCheck check;
    VisitRecord(check, record);
    return check.Problem;
}

// Reads a record through its walk, then checks it: `check` says why it cannot be used.
template <class R, class Check>
bool ReadChecked(std::span<const uint8_t> block, R& record, const char* blockName, const char* what, Check check,
                 std::string& error) {
    // The check runs only on a fully decoded record. By then the record already holds the block's
    // values, so a refusal here does not bring the old ones back.
    if (!ReadRecord(block, record, blockName, error)) {
        return false;
    }
    if (std::optional<std::string> problem = check(record)) {
        error = std::string("the ") + what + " is inconsistent: " + *problem;
        return false;
    }
    return true;
}

// Checks one pool in three stages that build on each other: the header, then each slot by itself,
// then the two lists. The list walks index the pool with _next directly, which stays in bounds
// only because the slot stage has already limited every link. Keep that order when adding checks.
template <class K>
std::optional<std::string> CheckPool(const _entities_& store) {
    using Traits = KindTraits<K>;
    // The accessors of KindTraits take a mutable store; the cast serves them, and nothing is
    // written through it.
    auto& mutableStore = const_cast<_entities_&>(store);
    const K* pool = Traits::Pool(mutableStore);
    const EntityCollectionHeader& header = Traits::Header(mutableStore);
    const int32_t capacity = Traits::Capacity;
    const std::string kind = Traits::Name;
    constexpr auto known = EntityFlags::Active | EntityFlags::DestroyPending | EntityFlags::Culled | EntityFlags::NotCullable;

    if (header.Count < 0 || header.Count > capacity) {
        return kind + " pool: Count " + std::to_string(header.Count) + " is outside 0.." + std::to_string(capacity);
    }
    const int32_t count = header.Count;
    // A head of -1 stands for an empty list. With Count 5, the accepted heads are -1 to 4.
    auto inList = [&](int32_t index) { return index >= -1 && index < count; };
    if (!inList(header.FreePtr) || !inList(header.UsedPtr)) {
        return kind + " pool: a list head is outside the slots handed out";
    }
    // Runs to the capacity rather than to Count, because slots not yet handed out must also be in
    // a fixed state.
    for (int32_t i = 0; i < capacity; ++i) {
        const Entity& entity = pool[i]._entity;
        const std::string slot = kind + " slot " + std::to_string(i);
        if (entity._ref._index != i || entity._ref._type != Traits::Type || entity._ref._version < 1) {
            return slot + ": its reference does not name the slot";
        }
        if ((entity._flags & ~known) != EntityFlags::None) {
            return slot + ": unknown flags";
        }
        // Links are held to the capacity here; the list walks below tighten that to Count.
        if (entity._prev < -1 || entity._prev >= capacity || entity._next < -1 || entity._next >= capacity) {
            return slot + ": a link outside the pool";
        }
        if (i >= count && (entity._flags != EntityFlags::None || entity._ref._version != 1 || entity._prev != -1 ||
                           entity._next != -1)) {
            return slot + ": a slot never handed out is not untouched";
        }
        // References are checked in free slots too, so values left in a slot after its entity is
        // gone must still be in range.
        if (std::optional<std::string> problem = BadReference(const_cast<K&>(pool[i]))) {
            return slot + ": " + *problem;
        }
    }

    // One table serves both walks. A slot met twice is either a loop or a member of both lists,
    // and since each step marks a new slot, a walk ends after at most Count steps.
    std::vector<bool> seen(static_cast<size_t>(count), false);
    int32_t previous = -1;
    for (int32_t index = header.UsedPtr; index != -1; index = pool[index]._entity._next) {
        // The comparison with Count must come first, because `seen` has only Count elements.
        if (index >= count || seen[static_cast<size_t>(index)]) {
            return kind + " pool: the used list is broken at slot " + std::to_string(index);
        }
        const Entity& entity = pool[index]._entity;
        // `previous` starts at -1, so the head must have no _prev. For a used list 2, 0 the
        // expected _prev values are -1 for slot 2 and 2 for slot 0.
        if (!entity.Has(EntityFlags::Active) || entity._prev != previous) {
            return kind + " pool: slot " + std::to_string(index) + " of the used list is not a linked live entity";
        }
        seen[static_cast<size_t>(index)] = true;
        previous = index;
    }
    for (int32_t index = header.FreePtr; index != -1; index = pool[index]._entity._next) {
        if (index >= count || seen[static_cast<size_t>(index)]) {
            return kind + " pool: the free list is broken at slot " + std::to_string(index);
        }
        const Entity& entity = pool[index]._entity;
        // The free list is linked forwards only, hence _prev must be -1 in each of its slots.
        if (entity._flags != EntityFlags::None || entity._prev != -1) {
            return kind + " pool: slot " + std::to_string(index) + " of the free list is not free";
        }
        seen[static_cast<size_t>(index)] = true;
    }
    // With Count 4, a used list 2, 0 and a free list 1 leave slot 3 unmarked, and the pool is
    // refused.
    for (int32_t i = 0; i < count; ++i) {
        if (!seen[static_cast<size_t>(i)]) {
            return kind + " pool: slot " + std::to_string(i) + " is in neither list";
        }
    }
    // Compiled for Actor alone, the kind whose NavMeshAgent is read here. WaypointCount is a
    // count, so it may equal MaxWaypoints.
    if constexpr (std::is_same_v<K, Actor>) {
        for (int32_t i = 0; i < capacity; ++i) {
            const Lockstep::NavMeshAgent& agent = pool[i].NavMeshAgent;
            if (agent.WaypointCount < 0 || agent.WaypointCount > Lockstep::NavMeshAgent::MaxWaypoints ||
                agent.CurrentWaypoint < 0) {
                return kind + " slot " + std::to_string(i) + ": the navigation agent's waypoints are out of range";
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Goes over the map twice, first to find an upper bound for the size and then to write. A field
// added to the second pass or to RuntimePlayer::Serialize must be added to the sum of the first.
std::vector<uint8_t> FrameSerializer::WritePlayerData(const Lockstep::PersistentMap<RuntimePlayerData>& map) {
    // Each entry: index, actor, presence and length (13 bytes at most with the bit), the
    // payload, the record's null bit and text length (3), its text and character (4).
    size_t needed = 4;
    map.ForEach([&](int32_t, const RuntimePlayerData& data) {
        const size_t nickname = data.Player != nullptr && data.Player->nickname ? data.Player->nickname->size() : 0;
        needed += 13 + data.Data.size() + 3 + nickname + 4;
    });
    // 22 entries with 1000-byte payloads and no nickname need 4 + 22 * 1020 = 22444 bytes, so the
    // stream gets 22445. Smaller sums get the fixed minimum.
    Lockstep::BitStream stream(std::max(PlayerDataBufferBytes, needed + 1));
    stream.WriteInt32(static_cast<int32_t>(map.Count()));
    map.ForEach([&](int32_t player, const RuntimePlayerData& data) {
        stream.WriteInt32(player);
        stream.WriteInt32(data.ActorId);
        stream.WriteByteArray(data.Data);
        // Serialize works in both directions and needs a mutable record, so it is given a copy. An
        // entry without a Player writes a default record to keep the layout the same for each
        // entry; it is read back as a default record, not as null.
        RuntimePlayer record = data.Player != nullptr ? *data.Player : RuntimePlayer{};
        record.Serialize(stream);
    });
    Lockstep::Assert(!stream.Failed(), "Frame::Serialize: the player data does not fit its block");
    return stream.ToArray();
}

bool FrameSerializer::ReadPlayerData(std::span<const uint8_t> block, Lockstep::PersistentMap<RuntimePlayerData>& map,
                                     std::string& error) {
    Lockstep::BitStream stream(block);
    const int32_t count = stream.ReadInt32();
    // The count is limited before the loop, so a damaged value cannot drive a long run of reads.
    if (stream.Failed() || count < 0 || count > Input::MAX_COUNT) {
        error = "the player-data block holds " + std::to_string(count) + " entries";
        return false;
    }
    // Entries wait here until the whole block is accepted; this keeps the map unchanged on each
    // error return.
    std::vector<std::pair<int32_t, RuntimePlayerData>> entries;
    int32_t previous = -1;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t player = stream.ReadInt32();
        RuntimePlayerData data;
        data.ActorId = stream.ReadInt32();
        // An absent payload becomes an empty one, so the two cannot be told apart after reading.
        data.Data = stream.ReadByteArray().value_or(std::vector<uint8_t>{});
        RuntimePlayer record;
        record.Serialize(stream);
        // Tested before the entry's values are judged, so that a short block is reported as such
        // and not as a wrong player index.
        if (stream.Failed()) {
            error = "the player-data block is cut short";
            return false;
        }
        // Starting from -1, the strict order also refuses negative and repeated indices: 3 after 3
        // fails just as 2 after 3 does.
        if (player <= previous || player >= Input::MAX_COUNT) {
            error = "the player-data block names player " + std::to_string(player) + " after player " +
                    std::to_string(previous);
            return false;
        }
        if (record.characterIndex < 0) {
            error = "the player-data block holds a negative character for player " + std::to_string(player);
            return false;
        }
        data.Player = std::make_shared<const RuntimePlayer>(std::move(record));
        entries.emplace_back(player, std::move(data));
        previous = player;
    }
    if (stream.BytesUsed() != block.size()) {
        error = "the player-data block has bytes left over";
        return false;
    }
    // Nothing below can reject the block any more, so the map may now be changed.
    for (auto& [player, data] : entries) {
        map.Set(player, std::move(data));
    }
    return true;
}

std::vector<uint8_t> FrameSerializer::WriteGlobals(_globals_& globals) {
    return WriteRecord(globals, GlobalsTooLarge);
}

std::span<const uint8_t> FrameSerializer::WriteGlobals(_globals_& globals, std::vector<uint8_t>& buffer) {
    return WriteRecord(globals, GlobalsTooLarge, buffer);
}

// Beyond decoding, only the entity references of the global record are checked; its other values
// are taken as they come.
bool FrameSerializer::ReadGlobals(std::span<const uint8_t> block, _globals_& globals, std::string& error) {
    return ReadChecked(block, globals, "global-record", "global record", BadReference<_globals_>, error);
}

std::vector<uint8_t> FrameSerializer::WriteEntities(_entities_& store) {
    return WriteRecord(store, EntitiesTooLarge);
}

std::span<const uint8_t> FrameSerializer::WriteEntities(_entities_& store, std::vector<uint8_t>& buffer) {
    return WriteRecord(store, EntitiesTooLarge, buffer);
}

// CheckEntityStore looks at pools one at a time, so it needs the complete store and runs after the
// walk.
bool FrameSerializer::ReadEntities(std::span<const uint8_t> block, _entities_& store, std::string& error) {
    return ReadChecked(block, store, "entity-store", "entity store", CheckEntityStore, error);
}

// Runs CheckPool for each kind in the order of MATCH_ENTITY_KINDS and returns the first problem. A
// kind added to that list is checked without a change here.
std::optional<std::string> FrameSerializer::CheckEntityStore(const _entities_& store) {
#define MATCH_CHECK_POOL(Kind, TypeId, Capacity)                          \
    if (std::optional<std::string> problem = CheckPool<Match::Kind>(store)) { \
        return problem;                                                   \
    }
    MATCH_ENTITY_KINDS(MATCH_CHECK_POOL)
#undef MATCH_CHECK_POOL
    return std::nullopt;
}

std::string FrameSerializer::DumpRecords(const _globals_& globals, const _entities_& store) {
    std::string text;
    Lockstep::RecordDumper::Dump(text, "Globals", globals);
    Lockstep::RecordDumper::Dump(text, "Entities", store);
    return text;
}

}  // namespace Match::internal
