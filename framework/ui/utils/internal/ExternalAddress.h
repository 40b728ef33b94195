#pragma once
// Whether an image path is a web address to download rather than an asset id.

#include <cctype>
#include <cstddef>
#include <string_view>

namespace Framework::UI::Internal {

// "http://" or "https://" at the start, in any case.
inline bool IsExternalAddress(std::string_view path) {
    auto startsWith = [&](std::string_view prefix) {
        if (path.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(path[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace Framework::UI::Internal
