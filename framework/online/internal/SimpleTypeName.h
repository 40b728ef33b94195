#pragma once
// The simple name of a type: its demangled name without namespaces, enclosing classes or
// template arguments ("Framework::Online::PushPost" reads "PushPost", "std::vector<int>"
// reads "vector").

#include <string>
#include <typeinfo>

namespace Framework::Online::Internal {

std::string SimpleTypeName(const std::type_info& type);

}  // namespace Framework::Online::Internal
