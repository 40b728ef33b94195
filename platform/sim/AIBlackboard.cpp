/*
 * Turns a blackboard's listed entries into a packed byte layout. Loaded checks each entry, gives
 * the valid ones a slot with a type and byte offset, and indexes them by key for FindSlot. The
 * type helpers supply the names used in assets and the sizes that set the offsets.
 */
#include "platform/sim/AIBlackboard.h"

#include "platform/sim/Log.h"

namespace Lockstep {

const char* AIBlackboardValueTypeName(AIBlackboardValueType type) {
    switch (type) {
        case AIBlackboardValueType::EntityRef:
            return "EntityRef";
        case AIBlackboardValueType::FP:
            return "FP";
        case AIBlackboardValueType::FPVector2:
            return "FPVector2";
        case AIBlackboardValueType::Int:
            return "int";
        case AIBlackboardValueType::Bool:
            return "bool";
    }
    return "unknown";
}

// Compares with AIBlackboardValueTypeName, so both directions share one spelling; case counts, and
// "Int" is not found. A new type must be added to this list as well as to the switches.
std::optional<AIBlackboardValueType> ParseAIBlackboardValueType(std::string_view name) {
    for (const AIBlackboardValueType type : {AIBlackboardValueType::EntityRef, AIBlackboardValueType::FP, AIBlackboardValueType::FPVector2,
                                             AIBlackboardValueType::Int, AIBlackboardValueType::Bool}) {
        if (name == AIBlackboardValueTypeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

int32_t AIBlackboardValueSize(AIBlackboardValueType type) {
    switch (type) {
        case AIBlackboardValueType::EntityRef:
            return 12;
        case AIBlackboardValueType::FP:
            return 8;
        case AIBlackboardValueType::FPVector2:
            return 16;
        case AIBlackboardValueType::Int:
            return 4;
        case AIBlackboardValueType::Bool:
            return 1;
    }
    return 0;
}

void AIBlackboard::Loaded(const AssetDatabase& database) {
    (void)database;
    // Starts from nothing, so loading again doesn't keep old slots or errors.
    _slots.clear();
    _slotByKey.clear();
    _errors.clear();
    _bytesSize = 0;
    for (size_t i = 0; i < Entries.size(); ++i) {
        const AIBlackboardEntry& entry = Entries[i];
        std::string problem;
        const std::optional<AIBlackboardValueType> type = ParseAIBlackboardValueType(entry.Type);
        if (entry.Key.empty()) {
            problem = "entry " + std::to_string(i) + " has no key";
        } else if (_slotByKey.count(entry.Key) != 0) {
            // Only accepted entries are in the index: the first valid one wins, and a key whose
            // earlier entry had an unknown type can still be taken.
            problem = "the key '" + entry.Key + "' is listed twice";
        } else if (!type) {
            problem = "the key '" + entry.Key + "' has the unknown type '" + entry.Type +
                      "' (EntityRef, FP, FPVector2, int or bool)";
        }
        if (!problem.empty()) {
            Log::Error("AIBlackboard '" + Path() + "': " + problem + "; the entry is left out");
            _errors.push_back(std::move(problem));
            continue;
        }
        // The size before the push is the index of the new slot, so this must come before
        // push_back.
        _slotByKey.emplace(entry.Key, _slots.size());
        _slots.push_back({entry.Key, *type, _bytesSize});
        // Slots are packed without padding: bool, int, FP get offsets 0, 1 and 5, for 13 bytes in
        // all. Offsets may therefore be unaligned.
        _bytesSize += AIBlackboardValueSize(*type);
    }
}

// Returns null for an unknown or left-out key; the pointer is good only until Loaded rebuilds the
// slots.
const AIBlackboard::Slot* AIBlackboard::FindSlot(std::string_view key) const {
    const auto it = _slotByKey.find(key);
    return it == _slotByKey.end() ? nullptr : &_slots[it->second];
}

}  // namespace Lockstep
