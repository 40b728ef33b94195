#pragma once
// The blocks of a serialised match frame and their checks.
//
// A serialised frame is three or four byte blocks (ByteBlocks: each its 32-bit little-endian length,
// then its bytes):
//   1. player data: a bit stream (10240 bytes, more when the entries need it) holding the
//      number of entries (int32), then per entry in ascending player index: the index
//      (int32), ActorId (int32), the payload (length-prefixed byte array) and the decoded
//      RuntimePlayer;
//   2. the global record, field by field (see FrameRecords.h), in a stream twice its size;
//   3. the entity store: every slot of every pool, then the eleven pool headers, in a
//      stream twice its size;
//   4. only when the bots have blackboard memory: the store's own block (AIBlackboardStore),
//      which the frame writes and reads itself.
//
// The readers never read outside their block and reject anything Serialize cannot have
// written: a stream cut short, bytes left over, a player index outside 0..21 or out of
// order, a negative character index, an entity store whose pools would break the pool
// operations (see CheckEntityStore), and an entity reference in the global record or a
// slot that names a slot outside its kind's pool, a type that is no kind, or another kind
// than the field stands for (a door where a room belongs). On rejection they return false
// with the reason and leave their target as it was, apart from a scratch record the caller
// throws away.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/PersistentMap.h"
#include "sim/state/Entities.h"
#include "sim/state/Globals.h"
#include "sim/state/RuntimePlayer.h"

namespace Match::internal {

class FrameSerializer {
public:
    // The smallest buffer of the player-data block.
    static constexpr size_t PlayerDataBufferBytes = 10240;

    static std::vector<uint8_t> WritePlayerData(const Lockstep::PersistentMap<RuntimePlayerData>& map);
    // Adds the block's entries to the map (replacing entries of the same index); the map is
    // unchanged when the block is rejected.
    static bool ReadPlayerData(std::span<const uint8_t> block, Lockstep::PersistentMap<RuntimePlayerData>& map,
                               std::string& error);

    // The records are only read (the walk takes them by reference for both directions).
    static std::vector<uint8_t> WriteGlobals(_globals_& globals);
    // The same block written over `buffer`, which the caller keeps between writes (it is
    // made large enough here; nothing is cleared): the bytes of the block, valid until the
    // buffer's next use.
    static std::span<const uint8_t> WriteGlobals(_globals_& globals, std::vector<uint8_t>& buffer);
    static bool ReadGlobals(std::span<const uint8_t> block, _globals_& globals, std::string& error);
    static std::vector<uint8_t> WriteEntities(_entities_& store);
    static std::span<const uint8_t> WriteEntities(_entities_& store, std::vector<uint8_t>& buffer);
    // Reads the block and checks the pools (CheckEntityStore).
    static bool ReadEntities(std::span<const uint8_t> block, _entities_& store, std::string& error);

    // Why the store's pools could not be used safely, or empty when they can: in every pool
    // each slot names its own index and kind with a version of at least 1 and known flags;
    // 0 <= Count <= capacity, and the slots from Count on are untouched (flags 0, version 1,
    // no links); the used list runs from UsedPtr through _next without a loop over live
    // slots only, each _prev naming the slot before it; the free list runs from FreePtr
    // over free slots only (flags 0, no _prev); and every slot below Count is in exactly
    // one of the two lists. An actor's navigation agent holds at most its waypoint capacity.
    // Every entity reference of every slot names a slot of the right pool (see above).
    static std::optional<std::string> CheckEntityStore(const _entities_& store);

    // "Globals" and "Entities": the field-by-field dumps of copies of the two records.
    static std::string DumpRecords(const _globals_& globals, const _entities_& store);
};

}  // namespace Match::internal
