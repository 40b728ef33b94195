#pragma once
// One published version of one package: a JSON object with the members "Version" (integer)
// and "Assets" (asset id to the file path inside the package's folder in the bucket; a path
// into a bundle is the bundle's file name, "#" and the inner path). Members are matched
// without regard to letter case, others are ignored, a missing one keeps its default.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Patch {

struct PatchManifest {
    std::int32_t Version = 1;
    std::map<std::string, std::string> Assets;

    // Nothing (with the reason in `error`) for a text that is no JSON object or whose
    // members have the wrong kinds.
    static std::optional<PatchManifest> Parse(std::string_view json, std::string* error = nullptr);
};

}  // namespace Framework::Patch
