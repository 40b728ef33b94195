#pragma once
// An item that knows it is pooled: a pool sets IsPooled while it owns the item, calls Reset
// when the item comes back (unless the pool has its own hand-back hook), and calls Dispose
// when the pool forgets it.

#include "core/util/Registration.h"

namespace Framework {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Releases what the item holds; called when a pool forgets the item.
    virtual void Dispose() = 0;
    // Brings the item back to its unused state.
    virtual void Reset() = 0;
    // Whether a pool owns the item.
    virtual bool IsPooled() const = 0;
    virtual void SetIsPooled(bool value) = 0;

    static void Reflect(TypeBuilder<IPoolable>& t) { t.Name("Framework", "IPoolable").Interface(); }
};

}  // namespace Framework
