#pragma once
// WithJoinedName: a lookup by a name made of two parts (a folder and an asset identifier,
// say) without building the name on the heap: the parts are joined in a buffer on the stack
// (a std::string only for a name longer than the buffer) and the lookup gets a view of it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Match::LevelRules {

template <class Lookup>
decltype(auto) WithJoinedName(std::string_view prefix, std::string_view name, Lookup&& lookup) {
    constexpr size_t Room = 256;
    const size_t size = prefix.size() + name.size();
    if (size > Room) {
        const std::string joined = std::string(prefix).append(name);
        return lookup(std::string_view(joined));
    }
    std::array<char, Room> buffer;
    std::copy(name.begin(), name.end(), std::copy(prefix.begin(), prefix.end(), buffer.begin()));
    return lookup(std::string_view(buffer.data(), size));
}

}  // namespace Match::LevelRules
