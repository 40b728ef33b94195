/*
 * Keeps one process-wide atomic pointer to a provider it does not own, so a provider must
 * unregister before it is destroyed.
 */
#include "platform/sim/InputProvider.h"

#include <atomic>

namespace Lockstep {

namespace {

std::atomic<InputProvider*>& RegisteredProvider() {
    static std::atomic<InputProvider*> provider{nullptr};
    return provider;
}

}  // namespace

void InputProvider::Register(InputProvider* provider) { RegisteredProvider().store(provider); }

void InputProvider::Unregister(InputProvider* provider) {
    // Comparing and clearing are one atomic step, so a provider that leaves late can't remove its
    // successor.
    InputProvider* expected = provider;
    RegisteredProvider().compare_exchange_strong(expected, nullptr);
}

InputProvider* InputProvider::Registered() { return RegisteredProvider().load(); }

}  // namespace Lockstep
