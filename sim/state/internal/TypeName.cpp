/*
 * Turns run-time type information into a short class name by demangling it and cutting off the
 * leading namespaces.
 */
#include "sim/state/internal/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Match::internal {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled != nullptr) ? std::string(demangled.get()) : std::string(type.name());
    // Drop the namespaces, but not the ones inside template arguments.
    const size_t angle = name.find('<');
    // The search runs backwards from the first `<`, or from the end without one: `A::Box<B::C>`
    // becomes `Box<B::C>`.
    const size_t colons = name.rfind("::", angle);
    if (colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return name;
}

}  // namespace Match::internal
