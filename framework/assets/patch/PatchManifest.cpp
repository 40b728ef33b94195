/*
 * Turns JSON text into a manifest, reporting both failure routes, an empty parse result and a
 * thrown member error, as nullopt.
 */
#include "framework/assets/patch/PatchManifest.h"

#include "framework/assets/patch/internal/JsonMembers.h"

namespace Framework::Patch {

std::optional<PatchManifest> PatchManifest::Parse(std::string_view json, std::string* error) {
    std::optional<Internal::JsonMembers> members = Internal::JsonMembers::Parse(json, error);
    if (!members) return std::nullopt;
    PatchManifest manifest;
    try {
        // If Assets throws after Version was read, the partly filled local manifest is discarded.
        members->Read("Version", manifest.Version);
        members->Read("Assets", manifest.Assets);
    } catch (const Internal::JsonMemberException& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return manifest;
}

}  // namespace Framework::Patch
