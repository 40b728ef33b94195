#pragma once
// The simulation's assertion: when the condition is false it logs the message as an error
// and throws AssertionFailed, in every build type, so that a broken invariant stops the
// simulation loudly (and a test sees it) instead of letting peers drift apart. A message
// that has to be put together is given as a function that makes it, called only when the
// assertion fails (a check that holds costs no string).

#include <concepts>
#include <string_view>

#include "platform/sim/Errors.h"

namespace Lockstep {

[[noreturn]] void AssertFail(std::string_view message);

constexpr void Assert(bool condition, std::string_view message) {
    if (!condition) [[unlikely]] {
        AssertFail(message);
    }
}

template <std::invocable MakeMessage>
constexpr void Assert(bool condition, MakeMessage&& makeMessage) {
    if (!condition) [[unlikely]] {
        AssertFail(makeMessage());
    }
}

}  // namespace Lockstep
