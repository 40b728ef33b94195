/*
 * Resolves the initializer's board link and checks its four value lists against that board's
 * entries. A mismatch is recorded and logged, but the lists keep the value;
 * AIBlackboardStore::Initialize does the leaving out, with its own test against the laid-out
 * slots.
 */
#include "platform/sim/AIBlackboardInitializer.h"

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/Log.h"

namespace Lockstep {

void AIBlackboardInitializer::Loaded(const AssetDatabase& database) {
    _errors.clear();
    _board = Board.Instance(database);
    // Without a board no value is checked, and ResolvedBoard() stays null, so Initialize refuses
    // this initializer for whatever memory it is given.
    if (_board == nullptr) {
        _errors.push_back("it names no board");
        Log::Error("AIBlackboardInitializer '" + Path() + "': it names no board");
        return;
    }
    // The board's own layout may not be worked out yet (assets are told they are loaded in
    // identifier order), so the check reads its entries.
    const auto check = [&](const std::string& key, AIBlackboardValueType type) {
        for (const AIBlackboardEntry& entry : _board->Entries) {
            if (entry.Key != key) {
                continue;
            }
            // An unknown type name parses to an empty optional, which equals no type, so it is
            // reported as a mismatch. The first entry with the key decides.
            if (ParseAIBlackboardValueType(entry.Type) == type) {
                return;
            }
            _errors.push_back("the key '" + key + "' holds " + entry.Type + ", not " + AIBlackboardValueTypeName(type));
            Log::Error("AIBlackboardInitializer '" + Path() + "': " + _errors.back() + "; the value is left out");
            return;
        }
        _errors.push_back("the board '" + _board->Path() + "' has no key '" + key + "'");
        Log::Error("AIBlackboardInitializer '" + Path() + "': " + _errors.back() + "; the value is left out");
    };
    for (const AIValueFP& value : FPValues) {
        check(value.Key, AIBlackboardValueType::FP);
    }
    for (const AIValueFPVector2& value : FPVector2Values) {
        check(value.Key, AIBlackboardValueType::FPVector2);
    }
    for (const AIValueInt& value : IntValues) {
        check(value.Key, AIBlackboardValueType::Int);
    }
    for (const AIValueBool& value : BoolValues) {
        check(value.Key, AIBlackboardValueType::Bool);
    }
}

}  // namespace Lockstep
