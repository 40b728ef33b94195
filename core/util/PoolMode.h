#pragma once
// How a pool gets its items: it makes them itself when a request finds none free
// (Automatic), or it holds only the items put into it (Manual).

#include <cstdint>

#include "core/util/Registration.h"

namespace Framework {

enum class PoolMode : std::int32_t { Automatic = 0, Manual = 1 };

template <>
struct TypeDescription<PoolMode> {
    static void Describe(TypeBuilder<PoolMode>& t) {
        t.Name("Framework", "PoolMode").Value("Automatic", PoolMode::Automatic).Value("Manual", PoolMode::Manual);
    }
};

}  // namespace Framework
