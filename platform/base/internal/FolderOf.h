#pragma once

#include <string_view>

namespace Base::Internal {

// The folder part of a path ("." for a bare name), as a view into it.
inline std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace Base::Internal
