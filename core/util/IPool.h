#pragma once
// What every pool offers whatever its item type: take every item back (Reset) and forget
// them all (Clear).

#include "core/util/Registration.h"

namespace Framework {

class IPool {
public:
    virtual ~IPool() = default;
    // Every owned item comes back and is free.
    virtual void Reset() = 0;
    // The pool forgets all items, disposing those that know they are pooled.
    virtual void Clear() = 0;

    static void Reflect(TypeBuilder<IPool>& t) { t.Name("Framework", "IPool").Interface(); }
};

}  // namespace Framework
