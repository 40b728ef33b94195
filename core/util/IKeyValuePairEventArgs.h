#pragma once
// The key and the value of a dictionary entry reported in a collection change, untyped.

#include "core/util/Any.h"
#include "core/util/Registration.h"

namespace Framework::Collections {

class IKeyValuePairEventArgs {
public:
    virtual ~IKeyValuePairEventArgs() = default;
    virtual Any Key() const = 0;
    virtual Any Value() const = 0;

    static void Reflect(TypeBuilder<IKeyValuePairEventArgs>& t) {
        t.Name("Framework.Collections", "IKeyValuePairEventArgs").Interface();
    }
};

}  // namespace Framework::Collections
