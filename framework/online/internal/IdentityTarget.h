#pragma once
// Which addresses may receive the logged-in profile's identity headers: https addresses
// whose host (as parsed from the address) is one of the configured backend hosts, or one of
// the backend's domains or a name under one (ending at a label boundary). A domain named in
// a path, a query, user information or inside a longer label never counts.

#include <string_view>

namespace Framework::Online::Internal {

bool IsIdentityTarget(std::string_view url);

}  // namespace Framework::Online::Internal
