/*
 * Defines the change kinds as single bits, so that several fit in one value, and gives the type
 * registry their names.
 */
#pragma once
// The kind of a recorded change (bit flags).

#include <cstdint>

#include "core/util/Registration.h"

namespace Framework::Save {

// ItemAdded together with StorageUpdated is 1 + 32 = 33.
enum class SaveOperationType : std::int32_t {
    None = 0,
    ItemAdded = 1,
    ItemDeleted = 2,
    ItemUpdated = 4,
    StorageAdded = 8,
    StorageDeleted = 16,
    StorageUpdated = 32,
};

}  // namespace Framework::Save

// An enum cannot carry a Reflect function of its own, so this specialization describes it. A new
// value needs a line here too.
template <>
struct Framework::TypeDescription<Framework::Save::SaveOperationType> {
    static void Describe(TypeBuilder<Framework::Save::SaveOperationType>& t) {
        using E = Framework::Save::SaveOperationType;
        t.Name("Framework.Save", "SaveOperationType")
            .Value("None", E::None)
            .Value("ItemAdded", E::ItemAdded)
            .Value("ItemDeleted", E::ItemDeleted)
            .Value("ItemUpdated", E::ItemUpdated)
            .Value("StorageAdded", E::StorageAdded)
            .Value("StorageDeleted", E::StorageDeleted)
            .Value("StorageUpdated", E::StorageUpdated);
    }
};
