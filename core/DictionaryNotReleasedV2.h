#pragma once
// The same small dictionary as DictionaryNotReleased over ordinary vectors (`keys` and
// `values` are std::vector, reserved with the capacity). Callers may search, read and erase
// the two vectors themselves; a key set anew is appended at the end.

#include <type_traits>
#include <vector>

#include "core/internal/LinearDictionary.h"

namespace Framework {

template <class KEY_TYPE, class VALUE_TYPE>
class DictionaryNotReleasedV2 : public Internal::LinearDictionary<KEY_TYPE, VALUE_TYPE, std::vector> {
    using Impl = Internal::LinearDictionary<KEY_TYPE, VALUE_TYPE, std::vector>;

    static_assert(!std::is_same_v<KEY_TYPE, bool> && !std::is_same_v<VALUE_TYPE, bool>,
                  "std::vector<bool> hands out proxies, not references");

public:
    explicit DictionaryNotReleasedV2(int capacity = 32) : Impl(capacity) {}
};

}  // namespace Framework
