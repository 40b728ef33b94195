/*
 * Turns compiler-made symbol names into readable text through the C++ ABI's demangler.
 */
#include "platform/base/Demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Base {

std::string Demangle(const char* mangled) {
    if (mangled == nullptr) return {};
    int status = 0;
    // The demangler allocates its result with malloc, so the owner must release it with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

}  // namespace Base
