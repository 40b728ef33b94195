/*
 * Builds the version string from the loaded version asset, the environment and the developer
 * options. The static Version goes through the cached asset and falls back to a
 * default-constructed object when there is none, so callers get a string either way. Read fills
 * such an asset from JSON.
 */
#include "game/flow/LockstepVersion.h"

#include "framework/app/AppVersion.h"
#include "game/common/CachedResource.h"
#include "game/common/Options.h"

namespace Game {

LockstepVersion* LockstepVersion::Instance() {
    static CachedResource<LockstepVersion> cached;
    return cached.Get(ResourcePath, LogId);
}

std::string LockstepVersion::Version(bool usePrefix) {
    if (const LockstepVersion* version = Instance()) return version->GetVersion(usePrefix);
    return LockstepVersion().GetVersion(usePrefix);
}

std::string LockstepVersion::GetVersion(bool usePrefix) const {
    const std::string environment = Framework::AppVersion::Environment();
    std::string version;
    if (environment != Framework::AppVersion::ProductionEnvironment) {
        const Options* options = Options::Instance();
        // The override is taken whole, with no environment suffix; otherwise hash "ab12" in
        // environment "DEV" gives "ab12_DEV".
        version = options->overrideVersion ? options->versionOverride : gitCommitHash + "_" + environment;
    } else {
        version = prodVersionNumber + "_PROD";
    }
    // The prefix goes in front of an override too.
    return usePrefix ? versionPrefix + version : version;
}

LockstepVersion* LockstepVersion::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"versionPrefix", "prodVersionNumber"});
    const std::optional<std::string> prefix = r.Text(root, "versionPrefix", "");
    const std::optional<std::string> number = r.Text(root, "prodVersionNumber", "");
    // Checked before Create, so failed input leaves no asset object behind.
    if (r.Failed()) return nullptr;
    auto* version = Engine::AssetObject::Create<LockstepVersion>();
    if (prefix) version->versionPrefix = *prefix;
    if (number) version->prodVersionNumber = *number;
    return version;
}

}  // namespace Game
