#pragma once
// The simulation's assertion: when the condition is false it logs the message as an error
// and throws AssertionFailed, in every build type, so that a broken invariant stops the
// simulation loudly (and a test sees it) instead of letting peers drift apart.

#include <string_view>

#include "platform/sim/Errors.h"

namespace Lockstep {

[[noreturn]] void AssertFail(std::string_view message);

constexpr void Assert(bool condition, std::string_view message) {
    if (!condition) [[unlikely]] {
        AssertFail(message);
    }
}

}  // namespace Lockstep
