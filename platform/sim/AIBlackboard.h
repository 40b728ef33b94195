#pragma once
// AIBlackboard: the layout of a bot blackboard, a data asset. "Entries" lists its keys,
// each an AIBlackboardEntry record { "Key": name, "Type": type }, with the types
//   "EntityRef"  an entity (index, version, type; all zero for none)    12 bytes
//   "FP"         a fixed-point number                                   8 bytes
//   "FPVector2"  a fixed-point vector (X, Y)                            16 bytes
//   "int"        a 32-bit integer                                       4 bytes
//   "bool"       a flag                                                 1 byte
//
// The memory of one blackboard (AIBlackboardStore) is the values of the keys in list order,
// packed with no padding, each little-endian (BytesSize bytes), followed by one type byte
// per key (GenericDataSize bytes) by which a restored memory is checked against the layout.
// A key that is empty, named twice or of an unknown type is logged and left out.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/Asset.h"

namespace Lockstep {

enum class AIBlackboardValueType : uint8_t { EntityRef = 1, FP = 2, FPVector2 = 3, Int = 4, Bool = 5 };

// "EntityRef", "FP", "FPVector2", "int", "bool".
const char* AIBlackboardValueTypeName(AIBlackboardValueType type);
std::optional<AIBlackboardValueType> ParseAIBlackboardValueType(std::string_view name);
int32_t AIBlackboardValueSize(AIBlackboardValueType type);

struct AIBlackboardEntry {
    std::string Key;
    std::string Type;
};

class AIBlackboard : public Asset {
public:
    struct Slot {
        std::string Key;
        AIBlackboardValueType Type = AIBlackboardValueType::Int;
        int32_t Offset = 0;  // in the memory's values
    };

    std::vector<AIBlackboardEntry> Entries;

    void Loaded(const AssetDatabase& database) override;

    // The keys as laid out (entries left out are not among them).
    const std::vector<Slot>& Slots() const { return _slots; }
    // Null when the board has no such key.
    const Slot* FindSlot(std::string_view key) const;
    int32_t BytesSize() const { return _bytesSize; }
    int32_t GenericDataSize() const { return static_cast<int32_t>(_slots.size()); }
    // BytesSize + GenericDataSize: the size of one memory.
    int32_t MemorySize() const { return BytesSize() + GenericDataSize(); }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    std::vector<Slot> _slots;
    std::map<std::string, size_t, std::less<>> _slotByKey;
    int32_t _bytesSize = 0;
    std::vector<std::string> _errors;
};

}  // namespace Lockstep
