#pragma once
// Resolving a relative address against an absolute base address by the rules of URLs
// (RFC 3986 section 5.2): an address with a scheme stands alone, "//host/..." keeps the
// base's scheme, "/path" the base's scheme and host, any other replaces what follows the
// base path's last "/"; "." and ".." segments are then removed.

#include <string>
#include <string_view>

namespace Framework::Patch::Internal {

// Whether the address starts with a scheme followed by "://" and a host.
bool IsAbsoluteUrl(std::string_view url);
std::string ResolveUrl(std::string_view base, std::string_view relative);

}  // namespace Framework::Patch::Internal
