#pragma once
// Readable names of C++ types, for messages and for matching stack frames: the demangled
// name ("Game::Box<int>"), its last component ("Box<int>"), and the dotted form that stack
// frames use ("Game.Box<int>").

#include <string>
#include <string_view>
#include <typeinfo>

namespace Framework::Internal {

// The demangled name of the type ("std::runtime_error"); the raw name when demangling fails.
std::string DemangledName(const std::type_info& type);
// The last component of a qualified name, outside template arguments ("Box<int>").
std::string ShortTypeName(std::string_view qualified);
// "::" between components becomes "." and "+" (nested types) becomes "." too, so names
// from demangling and from stack frames compare equal.
std::string DottedTypeName(std::string_view qualified);

template <class T>
std::string TypeShortName() {
    return ShortTypeName(DemangledName(typeid(T)));
}

}  // namespace Framework::Internal
