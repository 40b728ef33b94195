#pragma once
// Readable C++ names: the demangled form of a mangled symbol or type name
// ("N4Game3BoxIiEE" reads "Game::Box<int>").

#include <string>
#include <typeinfo>

namespace Base {

// The demangled name; a name that does not demangle (a plain C name such as "main") is
// returned as it is, and nullptr gives "".
std::string Demangle(const char* mangled);

// The demangled name of a type ("std::runtime_error").
inline std::string DemangledName(const std::type_info& type) { return Demangle(type.name()); }

}  // namespace Base
