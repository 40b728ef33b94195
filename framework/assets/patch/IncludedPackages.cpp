#include "framework/assets/patch/IncludedPackages.h"

#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/assets/patch/PatchConstants.h"
#include "platform/base/Parse.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"

namespace Framework::Patch {

namespace {
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}
}  // namespace

void IncludedPackages::Parse(std::string_view text, VersionMap& versions) {
    std::string lines;
    lines.reserve(text.size());
    for (char c : text)
        if (c != '\r') lines.push_back(c);
    for (std::string_view line : Split(lines, '\n')) {
        const std::vector<std::string_view> pieces = Split(line, ':');
        if (pieces.size() != 2) continue;
        const std::optional<std::int32_t> version =
            Base::TryParseInteger<std::int32_t>(pieces[1], Base::Culture::Invariant());
        if (!version) continue;
        const std::string name(pieces[0]);
        auto it = versions.find(name);
        if (it != versions.end() && *version <= it->second) continue;
        versions[name] = *version;
        Log::TraceCategory(PatchConstants::LogCategory, "Package Included : {0} : {1}", name, *version);
    }
}

IncludedPackages::VersionMap IncludedPackages::Load() {
    VersionMap versions;
    auto* text = dynamic_cast<Engine::TextAsset*>(Engine::Resources::Load(ResourcePath, Engine::ObjectKind::TextAsset));
    if (!text) return versions;
    Log::TraceCategory(PatchConstants::LogCategory, "Package included conf file : {0}", text->text());
    Parse(text->text(), versions);
    return versions;
}

}  // namespace Framework::Patch
