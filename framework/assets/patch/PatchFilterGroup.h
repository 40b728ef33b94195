#pragma once
// One install filter: its condition and what it calls.

#include <memory>

#include "framework/assets/patch/IPatchFilterValidator.h"

namespace Framework::Patch {

template <class V, class C>
struct PatchFilterGroup {
    std::shared_ptr<V> Validator;
    C Callback;
};

}  // namespace Framework::Patch
