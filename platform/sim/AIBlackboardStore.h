#pragma once
// AIBlackboardStore: the blackboard memory of a frame's bots, one memory per entity, kept by
// the frame beside its records (a frame copies it in CopyFrom and frees it in Free).
//
// A memory follows its board's layout (AIBlackboard: the key values packed in key order,
// little-endian, then one type byte per key), so its bytes are the same on every peer.
// Allocate makes a zeroed memory for an entity and fills in its AIBlackboardComponent (the
// board and the two sizes); Initialize writes an initializer's values; Free removes the
// memory and clears the component. The typed getters and Set read and write one key.
//
// Misuse throws: an entity without memory or a key the board lacks (InvalidArgument), a
// key read or written as another type (InvalidCast).
//
// Serialised form (GetBytes, one block of the serialised frame): the number of memories
// (int32, at least 1), then per memory in entity order (type, index, version): the entity's
// index, version and type, the board's asset id, the memory's size (int32 each,
// little-endian) and the memory's bytes. A store without memory gives no bytes at all.
// SetBytes reads such a block back, all or nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AIBlackboardComponent.h"
#include "platform/sim/EntityId.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

class AIBlackboardInitializer;
class AssetDatabase;

class AIBlackboardStore {
public:
    // A zeroed memory for the entity (replacing one it had), with the component set to the
    // board and its sizes. The entity must be one (type not 0) and the board an asset of the
    // database, whose id names it in the serialised form (the assertion fails otherwise).
    void Allocate(EntityId e, AIBlackboardComponent& component, const AIBlackboard& board);
    // Sets every key to zero, then writes the initializer's values (those that match the
    // board). The initializer must be for the memory's board (else InvalidArgument).
    void Initialize(EntityId e, const AIBlackboardInitializer& initializer);
    // Removes the entity's memory (nothing when it has none) and clears the component.
    void Free(EntityId e, AIBlackboardComponent& component);
    // Frees every memory.
    void Clear();
    // Copies the other store's memories, keeping room for as many as it has room for.
    void CopyFrom(const AIBlackboardStore& other);
    // Room for this many memories (their bytes are given room with the first one), so that
    // giving memories to entities made in play allocates nothing.
    void Reserve(size_t memories);

    bool Has(EntityId e) const { return Find(e) != nullptr; }
    size_t Count() const { return _memories.size(); }
    // The board of the entity's memory; null when it has none.
    const AIBlackboard* BoardOf(EntityId e) const;

    EntityId GetEntityRef(EntityId e, std::string_view key) const;
    FP GetFP(EntityId e, std::string_view key) const;
    FPVector2 GetFPVector2(EntityId e, std::string_view key) const;
    int32_t GetInt(EntityId e, std::string_view key) const;
    bool GetBool(EntityId e, std::string_view key) const;

    void Set(EntityId e, std::string_view key, EntityId value);
    void Set(EntityId e, std::string_view key, FP value);
    void Set(EntityId e, std::string_view key, FPVector2 value);
    void Set(EntityId e, std::string_view key, int32_t value);
    void Set(EntityId e, std::string_view key, bool value);

    // The bytes of the entity's memory; empty when it has none.
    std::span<const uint8_t> GetData(EntityId e) const;
    // The serialised store; empty when there is no memory.
    std::vector<uint8_t> GetBytes() const;
    // Replaces the store with the one the block holds. False, with the reason, and the
    // store unchanged when the block is not one GetBytes can have written for these assets
    // (cut short, bytes left over, memories out of entity order or of an entity of type 0,
    // a board id that names no blackboard, a size or type bytes that do not fit the board).
    bool SetBytes(std::span<const uint8_t> block, const AssetDatabase& assets, std::string& error);

private:
    struct Memory {
        EntityId Entity;
        const AIBlackboard* Board = nullptr;
        size_t Offset = 0;  // in _bytes
        size_t Size = 0;
    };

    const Memory* Find(EntityId e) const;
    Memory* Find(EntityId e) { return const_cast<Memory*>(static_cast<const AIBlackboardStore*>(this)->Find(e)); }
    // The value bytes of a key, checked for its type.
    const uint8_t* Value(EntityId e, std::string_view key, AIBlackboardValueType type) const;
    uint8_t* Value(EntityId e, std::string_view key, AIBlackboardValueType type) {
        return const_cast<uint8_t*>(static_cast<const AIBlackboardStore*>(this)->Value(e, key, type));
    }

    std::vector<Memory> _memories;  // in entity order
    std::vector<uint8_t> _bytes;
};

}  // namespace Lockstep
