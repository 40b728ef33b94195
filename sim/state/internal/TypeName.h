#pragma once
// The name of a C++ type as its class is called in messages: demangled, without namespaces
// ("GameSystem" for Match::GameSystem).

#include <string>
#include <typeinfo>

namespace Match::internal {

std::string ShortTypeName(const std::type_info& type);

}  // namespace Match::internal
