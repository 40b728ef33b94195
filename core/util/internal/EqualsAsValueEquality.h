#pragma once
// For value types whose `==` is not their Equals (approximate, or NaN-unequal): makes the
// registry's value equality of boxed values (Any::Equals) the type's Equals.

#include "core/util/Registration.h"

namespace Framework::Internal {

template <class T>
void UseEqualsAsValueEquality(TypeInfo& type) {
    BuilderAccess::Ops(type).equals = [](const Any& a, const Any& b) {
        const T* l = a.TryGet<T>();
        const T* r = b.TryGet<T>();
        return l && r && l->Equals(*r);
    };
}

}  // namespace Framework::Internal
