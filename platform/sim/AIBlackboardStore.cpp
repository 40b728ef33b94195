/*
 * Keeps the memories of many entities in one byte vector, found through a list of records sorted
 * by entity. Allocate appends the bytes at the end and inserts the record in its sorted place, so
 * the two orders can differ. Typed reads and writes go through Value, which finds the record and
 * the key's slot, checks the type and gives the address. A memory must exist, by Allocate,
 * CopyFrom or SetBytes, before Initialize or access by key. Boards are held by plain pointer and
 * must outlive the memories that use them.
 */
#include "platform/sim/AIBlackboardStore.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "platform/sim/AIBlackboardInitializer.h"
#include "platform/sim/Assert.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/Errors.h"

namespace Lockstep {

namespace {

// The entity order of the memories: type, then index, then version.
bool Before(EntityId a, EntityId b) { return std::tie(a.Type, a.Index, a.Version) < std::tie(b.Type, b.Index, b.Version); }

std::string Describe(EntityId e) {
    return "(index " + std::to_string(e.Index) + ", version " + std::to_string(e.Version) + ", type " + std::to_string(e.Type) +
           ")";
}

// Values are stored little-endian whatever the machine's byte order.
template <class I>
void PutLittleEndian(uint8_t* out, I value) {
    // The unsigned type makes the shifts plain bit moves for negative values too: the int32 -2
    // becomes 0xFFFFFFFE and is stored as FE FF FF FF.
    const auto bits = static_cast<std::make_unsigned_t<I>>(value);
    for (size_t i = 0; i < sizeof(I); ++i) {
        out[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

template <class I>
I ReadLittleEndian(const uint8_t* in) {
    std::make_unsigned_t<I> bits = 0;
    for (size_t i = 0; i < sizeof(I); ++i) {
        // The byte is widened before the shift. Left as a promoted int, it could not be shifted by
        // the 32 to 56 bits that the upper half of an int64 needs.
        bits |= static_cast<std::make_unsigned_t<I>>(static_cast<std::make_unsigned_t<I>>(in[i]) << (8 * i));
    }
    return static_cast<I>(bits);
}

void PutInt32(uint8_t* out, int32_t value) { PutLittleEndian(out, value); }
void PutInt64(uint8_t* out, int64_t value) { PutLittleEndian(out, value); }
int32_t ReadInt32(const uint8_t* in) { return ReadLittleEndian<int32_t>(in); }
int64_t ReadInt64(const uint8_t* in) { return ReadLittleEndian<int64_t>(in); }

// Writes the type byte of every key after the values.
void WriteTypeBytes(const AIBlackboard& board, uint8_t* memory) {
    uint8_t* types = memory + board.BytesSize();
    for (const AIBlackboard::Slot& slot : board.Slots()) {
        *types++ = static_cast<uint8_t>(slot.Type);
    }
}

// Compares the bytes at the place WriteTypeBytes fills. For a board with an FP key and then an int
// key the values take 12 bytes, so bytes 12 and 13 must be 2 and 4. The caller must have
// MemorySize bytes there.
bool TypeBytesMatch(const AIBlackboard& board, const uint8_t* memory) {
    const uint8_t* types = memory + board.BytesSize();
    for (const AIBlackboard::Slot& slot : board.Slots()) {
        if (*types++ != static_cast<uint8_t>(slot.Type)) {
            return false;
        }
    }
    return true;
}

// Five int32 fields stand before each memory's bytes: index, version, type, board id and size, 20
// bytes. GetBytes and SetBytes both calculate with it, so it must change with the fields.
constexpr size_t MemoryHeaderBytes = 5 * 4;

}  // namespace

const AIBlackboardStore::Memory* AIBlackboardStore::Find(EntityId e) const {
    // The search gives the first record not before the entity, which may be another entity's or
    // the end, hence the equality test below. It works only while _memories is sorted by Before.
    const auto it = std::lower_bound(_memories.begin(), _memories.end(), e,
                                     [](const Memory& memory, EntityId entity) { return Before(memory.Entity, entity); });
    return it != _memories.end() && it->Entity == e ? &*it : nullptr;
}

void AIBlackboardStore::Allocate(EntityId e, AIBlackboardComponent& component, const AIBlackboard& board) {
    Assert(board.Id() != 0, "AIBlackboardStore::Allocate: the board is not an asset of a database");
    Assert(e.IsValid(), "AIBlackboardStore::Allocate: no entity");
    // An entity has at most one record, so an old memory goes first. The local component takes the
    // clearing that Free does; the caller's is filled in at the end.
    if (Has(e)) {
        AIBlackboardComponent old;
        Free(e, old);
    }
    Memory memory;
    memory.Entity = e;
    memory.Board = &board;
    // The offset is the length before the resize: after one memory of 14 bytes, the next starts at
    // 14.
    memory.Offset = _bytes.size();
    memory.Size = static_cast<size_t>(board.MemorySize());
    // For example, with record room for 8 and no bytes yet, a 14-byte memory reserves max(14, 8 *
    // 14) = 112 bytes.
    if (_bytes.capacity() < _bytes.size() + memory.Size) {
        // Room for as many memories of this size as the list has room for.
        _bytes.reserve(std::max(_bytes.size() + memory.Size, _memories.capacity() * memory.Size));
    }
    _bytes.resize(_bytes.size() + memory.Size, 0);
    WriteTypeBytes(board, _bytes.data() + memory.Offset);
    // Inserting at the lower bound keeps the order that Find searches by and that SetBytes demands
    // of a block.
    const auto at = std::lower_bound(_memories.begin(), _memories.end(), e,
                                     [](const Memory& existing, EntityId entity) { return Before(existing.Entity, entity); });
    _memories.insert(at, memory);

    component._Board = AssetRefT<AIBlackboard>::From(&board);
    component.BytesSize = board.BytesSize();
    component.GenericDataSize = board.GenericDataSize();
}

void AIBlackboardStore::Initialize(EntityId e, const AIBlackboardInitializer& initializer) {
    Memory* memory = Find(e);
    if (memory == nullptr) {
        throw InvalidArgument("AIBlackboardStore::Initialize: the entity " + Describe(e) + " has no blackboard memory");
    }
    const AIBlackboard& board = *memory->Board;
    // Boards are compared by address, so another asset with an equal layout is refused as well.
    if (initializer.ResolvedBoard() != &board) {
        throw InvalidArgument("AIBlackboardStore::Initialize: the initializer '" + initializer.Path() + "' is not for the board '" +
                              board.Path() + "' of the entity " + Describe(e));
    }
    // The fill stops at BytesSize, so the type bytes written by Allocate survive.
    std::fill_n(_bytes.begin() + static_cast<std::ptrdiff_t>(memory->Offset), board.BytesSize(), uint8_t{0});
    // Values that do not fit the board are skipped here, because Set would throw on them. A key
    // listed twice in one list ends with its last value, as each Set overwrites the one before.
    const auto apply = [&](const auto& values, AIBlackboardValueType type) {
        for (const auto& value : values) {
            const AIBlackboard::Slot* slot = board.FindSlot(value.Key);
            if (slot != nullptr && slot->Type == type) {
                Set(e, value.Key, value.Value);
            }
        }
    };
    apply(initializer.FPValues, AIBlackboardValueType::FP);
    apply(initializer.FPVector2Values, AIBlackboardValueType::FPVector2);
    apply(initializer.IntValues, AIBlackboardValueType::Int);
    apply(initializer.BoolValues, AIBlackboardValueType::Bool);
}

void AIBlackboardStore::Free(EntityId e, AIBlackboardComponent& component) {
    component = AIBlackboardComponent{};
    const Memory* memory = Find(e);
    if (memory == nullptr) {
        return;
    }
    // Offset and size are copied out first, since the erase shifts later records into the place
    // the pointer refers to.
    const size_t offset = memory->Offset;
    const size_t size = memory->Size;
    _memories.erase(_memories.begin() + (memory - _memories.data()));
    _bytes.erase(_bytes.begin() + static_cast<std::ptrdiff_t>(offset), _bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
    // Bytes behind the gap have moved down by its size. Freeing the middle one of three 14-byte
    // memories at 0, 14 and 28 turns 28 into 14. All records are visited because their order is
    // not that of the offsets.
    for (Memory& other : _memories) {
        if (other.Offset > offset) {
            other.Offset -= size;
        }
    }
}

// Takes no components, so those filled in by Allocate keep their board and sizes.
void AIBlackboardStore::Clear() {
    _memories = {};
    _bytes = {};
}

void AIBlackboardStore::CopyFrom(const AIBlackboardStore& other) {
    // The copy keeps the room the source has, so that copies back and forth grow once.
    if (_memories.capacity() < other._memories.size()) {
        _memories.reserve(other._memories.capacity());
    }
    if (_bytes.capacity() < other._bytes.size()) {
        _bytes.reserve(other._bytes.capacity());
    }
    // Offsets are relative to _bytes, so records and bytes can be copied as they stand. Both
    // stores then point to the same boards.
    _memories = other._memories;
    _bytes = other._bytes;
}

void AIBlackboardStore::Reserve(size_t memories) { _memories.reserve(memories); }

const AIBlackboard* AIBlackboardStore::BoardOf(EntityId e) const {
    const Memory* memory = Find(e);
    return memory != nullptr ? memory->Board : nullptr;
}

// Checks memory, key and type in that order, then adds the slot's offset to the memory's: an int
// after an FP has slot offset 8, so in a memory at 14 it lies at byte 22. The pointer holds only
// until _bytes is resized or replaced.
const uint8_t* AIBlackboardStore::Value(EntityId e, std::string_view key, AIBlackboardValueType type) const {
    const Memory* memory = Find(e);
    if (memory == nullptr) {
        throw InvalidArgument("AIBlackboardStore: the entity " + Describe(e) + " has no blackboard memory");
    }
    const AIBlackboard::Slot* slot = memory->Board->FindSlot(key);
    if (slot == nullptr) {
        throw InvalidArgument("AIBlackboardStore: the board '" + memory->Board->Path() + "' has no key '" + std::string(key) + "'");
    }
    if (slot->Type != type) {
        throw InvalidCast("AIBlackboardStore: the key '" + slot->Key + "' of the board '" + memory->Board->Path() + "' holds " +
                          AIBlackboardValueTypeName(slot->Type) + ", not " + AIBlackboardValueTypeName(type));
    }
    return _bytes.data() + memory->Offset + static_cast<size_t>(slot->Offset);
}

EntityId AIBlackboardStore::GetEntityRef(EntityId e, std::string_view key) const {
    const uint8_t* value = Value(e, key, AIBlackboardValueType::EntityRef);
    // Index, version and type, 4 bytes apart, in the order in which Set writes them.
    return {ReadInt32(value), ReadInt32(value + 4), ReadInt32(value + 8)};
}

FP AIBlackboardStore::GetFP(EntityId e, std::string_view key) const {
    return FP::FromRaw(ReadInt64(Value(e, key, AIBlackboardValueType::FP)));
}

FPVector2 AIBlackboardStore::GetFPVector2(EntityId e, std::string_view key) const {
    const uint8_t* value = Value(e, key, AIBlackboardValueType::FPVector2);
    return {FP::FromRaw(ReadInt64(value)), FP::FromRaw(ReadInt64(value + 8))};
}

int32_t AIBlackboardStore::GetInt(EntityId e, std::string_view key) const { return ReadInt32(Value(e, key, AIBlackboardValueType::Int)); }

// Any nonzero byte reads as true, while Set writes only 1 or 0.
bool AIBlackboardStore::GetBool(EntityId e, std::string_view key) const { return *Value(e, key, AIBlackboardValueType::Bool) != 0; }

void AIBlackboardStore::Set(EntityId e, std::string_view key, EntityId value) {
    uint8_t* out = Value(e, key, AIBlackboardValueType::EntityRef);
    PutInt32(out, value.Index);
    PutInt32(out + 4, value.Version);
    PutInt32(out + 8, value.Type);
}

void AIBlackboardStore::Set(EntityId e, std::string_view key, FP value) { PutInt64(Value(e, key, AIBlackboardValueType::FP), value.RawValue); }

void AIBlackboardStore::Set(EntityId e, std::string_view key, FPVector2 value) {
    uint8_t* out = Value(e, key, AIBlackboardValueType::FPVector2);
    PutInt64(out, value.X.RawValue);
    PutInt64(out + 8, value.Y.RawValue);
}

void AIBlackboardStore::Set(EntityId e, std::string_view key, int32_t value) { PutInt32(Value(e, key, AIBlackboardValueType::Int), value); }

void AIBlackboardStore::Set(EntityId e, std::string_view key, bool value) {
    *Value(e, key, AIBlackboardValueType::Bool) = value ? 1 : 0;
}

// The span views _bytes directly, so it must not be kept across a call that adds, removes or
// replaces memories.
std::span<const uint8_t> AIBlackboardStore::GetData(EntityId e) const {
    const Memory* memory = Find(e);
    if (memory == nullptr) {
        return {};
    }
    return {_bytes.data() + memory->Offset, memory->Size};
}

std::vector<uint8_t> AIBlackboardStore::GetBytes() const {
    if (_memories.empty()) {
        return {};
    }
    // 4 bytes for the count, then header and bytes per memory: one memory of 14 bytes needs 4 + 20
    // + 14 = 38.
    size_t capacity = 4;
    for (const Memory& memory : _memories) {
        capacity += MemoryHeaderBytes + memory.Size;
    }
    BitStream stream(capacity);
    stream.WriteInt32(static_cast<int32_t>(_memories.size()));
    // Walking the records, not _bytes, makes the block independent of the order in which memories
    // were allocated.
    for (const Memory& memory : _memories) {
        stream.WriteInt32(memory.Entity.Index);
        stream.WriteInt32(memory.Entity.Version);
        stream.WriteInt32(memory.Entity.Type);
        stream.WriteInt32(memory.Board->Id());
        stream.WriteInt32(static_cast<int32_t>(memory.Size));
        for (size_t i = 0; i < memory.Size; ++i) {
            stream.WriteByte(_bytes[memory.Offset + i]);
        }
    }
    Assert(!stream.Failed(), "AIBlackboardStore::GetBytes: the memories do not fit their block");
    return stream.ToArray();
}

// Builds the new records and bytes in local vectors and moves them into the store only after the
// last check, so each early return leaves the store as it was.
bool AIBlackboardStore::SetBytes(std::span<const uint8_t> block, const AssetDatabase& assets, std::string& error) {
    BitStream stream(block);
    const int32_t count = stream.ReadInt32();
    // Each memory needs at least its header, which bounds the count before it is used to reserve
    // room. A block of 38 bytes allows 38 / 20 = 1 memory.
    if (stream.Failed() || count < 1 || static_cast<size_t>(count) > block.size() / MemoryHeaderBytes) {
        error = stream.Failed() ? "the blackboard block is cut short" : "the blackboard block holds " + std::to_string(count) + " memories";
        return false;
    }
    std::vector<Memory> memories;
    std::vector<uint8_t> bytes;
    memories.reserve(static_cast<size_t>(count));
    bytes.reserve(block.size());
    for (int32_t i = 0; i < count; ++i) {
        Memory memory;
        memory.Entity.Index = stream.ReadInt32();
        memory.Entity.Version = stream.ReadInt32();
        memory.Entity.Type = stream.ReadInt32();
        const int32_t boardId = stream.ReadInt32();
        const int32_t size = stream.ReadInt32();
        if (stream.Failed()) {
            error = "the blackboard block is cut short";
            return false;
        }
        const std::string which = "the blackboard memory of the entity " + Describe(memory.Entity);
        if (!memory.Entity.IsValid()) {
            error = which + " names no entity";
            return false;
        }
        // The order must be strict, so an entity named twice is refused along with one out of
        // place.
        if (!memories.empty() && !Before(memories.back().Entity, memory.Entity)) {
            error = which + " is out of entity order";
            return false;
        }
        // The cast also gives null for an asset of another kind, so that case shares the error
        // below.
        memory.Board = dynamic_cast<const AIBlackboard*>(assets.FindById(boardId));
        if (memory.Board == nullptr) {
            error = which + " names the asset id " + std::to_string(boardId) + ", which is no blackboard";
            return false;
        }
        // Once this holds, the size is the board's own, and it can bound the read loop and the
        // type byte check.
        if (size != memory.Board->MemorySize()) {
            error = which + " holds " + std::to_string(size) + " bytes; the board '" + memory.Board->Path() + "' needs " +
                    std::to_string(memory.Board->MemorySize());
            return false;
        }
        memory.Offset = bytes.size();
        memory.Size = static_cast<size_t>(size);
        for (int32_t b = 0; b < size; ++b) {
            bytes.push_back(stream.ReadByte());
        }
        if (stream.Failed()) {
            error = "the blackboard block is cut short";
            return false;
        }
        if (!TypeBytesMatch(*memory.Board, bytes.data() + memory.Offset)) {
            error = which + " does not follow the layout of the board '" + memory.Board->Path() + "'";
            return false;
        }
        memories.push_back(memory);
    }
    // Bytes after the last memory mean the count and the contents disagree.
    if (stream.BytesUsed() != block.size()) {
        error = "the blackboard block has " + std::to_string(block.size() - stream.BytesUsed()) + " bytes left over";
        return false;
    }
    _memories = std::move(memories);
    _bytes = std::move(bytes);
    return true;
}

}  // namespace Lockstep
