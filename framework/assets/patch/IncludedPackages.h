#pragma once
// The package versions already packed with the application: the text resource
// "packages/IncludedPackages", one "name:version" a line (carriage returns dropped). A line
// that does not split into exactly two pieces at ":" with a 32-bit decimal version is
// skipped; the name is kept as written. A name given twice keeps its greatest version.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Framework::Patch {

class IncludedPackages {
public:
    using VersionMap = std::map<std::string, std::int32_t>;
    static constexpr const char* ResourcePath = "packages/IncludedPackages";

    // Adds the entries of the text to `versions`, tracing each addition or raise.
    static void Parse(std::string_view text, VersionMap& versions);
    // The entries of the resource; empty when there is none.
    static VersionMap Load();
};

}  // namespace Framework::Patch
