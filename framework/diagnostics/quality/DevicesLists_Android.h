#pragma once
// The built-in Android model tables of the device tier, lower case, as the engine reports the
// models: veryHighQuality gives tier 2, highQuality tier 1, normalQuality tier 0. An entry
// that begins with "#" may only match a model exactly (the "#" is not part of the name); the
// other entries also match inside longer model names (the quality manager's loose pass). An
// entry may stand twice in a list, and a few stand in two lists: the list searched first
// wins. The lists are constant, built before their first use.

#include <array>
#include <string_view>

namespace Framework::Diagnostics {

class DevicesLists_Android {
public:
    DevicesLists_Android() = default;

    static const std::array<std::string_view, 352> veryHighQuality;
    static const std::array<std::string_view, 281> highQuality;
    static const std::array<std::string_view, 988> normalQuality;
};

}  // namespace Framework::Diagnostics
