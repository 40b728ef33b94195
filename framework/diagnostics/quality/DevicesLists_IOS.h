#pragma once
// The built-in iOS tables of the device tier: fragments of the device model text (family and
// number, at times a comma and a second number) in the case shown; the reader lower-cases
// them. lowQuality gives tier 0, normalQuality tier 1, veryHighQuality tier 2.

#include <array>
#include <string_view>

namespace Framework::Diagnostics {

class DevicesLists_IOS {
public:
    DevicesLists_IOS() = default;

    static const std::array<std::string_view, 9> lowQuality;
    static const std::array<std::string_view, 6> normalQuality;
    static const std::array<std::string_view, 8> veryHighQuality;
};

}  // namespace Framework::Diagnostics
