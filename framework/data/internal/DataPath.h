#pragma once
// Data-file names: the extension is the text from the last "." of the last path segment on.

#include <string>
#include <string_view>

namespace Framework::Data::Internal {

// The name without its extension; a name whose last segment has no "." is unchanged.
inline std::string RemoveExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(path);
    return std::string(path.substr(0, dot));
}

}  // namespace Framework::Data::Internal
