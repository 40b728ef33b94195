#pragma once
// Readable names of C++ types, for messages and for matching stack frames: from the
// demangled name ("Game::Box<int>", Base::DemangledName), its last component ("Box<int>")
// and the dotted form that stack frames use ("Game.Box<int>").

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/Demangle.h"

namespace Framework::Internal {

// The last component of a qualified name, outside template arguments ("Box<int>").
std::string ShortTypeName(std::string_view qualified);
// "::" between components becomes "." and "+" (nested types) becomes "." too, so names
// from demangling and from stack frames compare equal.
std::string DottedTypeName(std::string_view qualified);

template <class T>
std::string TypeShortName() {
    return ShortTypeName(Base::DemangledName(typeid(T)));
}

}  // namespace Framework::Internal
