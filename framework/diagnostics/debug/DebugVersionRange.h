#pragma once
// The versions between two bounds typed as version texts ("1.2.0"), highest first, for the
// deprecated-versions window. A bound is read component by component: each component is
// exactly one decimal digit, so "1.2.0" is the number 120 written with three components.
// Every listed version keeps the bounds' number of components, leading zeros included
// ("1.0.0" down to "0.9.8"). A bound that is no such text (a component of more digits, an
// empty or non-digit component) and bounds of different numbers of components are refused
// with a warning: no list. A range of more than MaxRows versions lists the highest MaxRows,
// with a warning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::Diagnostics {

class DebugVersionRange {
public:
    static constexpr int MaxRows = 1000;
    static constexpr const char* LogId = "DeprecatedVersionsDebug";

    // Highest first, both bounds included, in whichever order they come.
    static std::optional<std::vector<std::string>> Versions(std::string_view from, std::string_view to);
};

}  // namespace Framework::Diagnostics
