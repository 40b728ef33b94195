#pragma once
// What a collection change did. The observable list and dictionary report Add, Remove,
// Replace, and Reset for a clearing.

#include <cstdint>

#include "core/util/Registration.h"

namespace Framework::Collections {

enum class NotifyCollectionChangedAction : std::int32_t { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };

}  // namespace Framework::Collections

template <>
struct Framework::TypeDescription<Framework::Collections::NotifyCollectionChangedAction> {
    using A = Framework::Collections::NotifyCollectionChangedAction;
    static void Describe(TypeBuilder<A>& t) {
        t.Name("Framework.Collections", "NotifyCollectionChangedAction")
            .Value("Add", A::Add)
            .Value("Remove", A::Remove)
            .Value("Replace", A::Replace)
            .Value("Move", A::Move)
            .Value("Reset", A::Reset);
    }
};
