#pragma once
// LockstepVersion: the game version string the client connects to the room service with;
// clients only meet others of the same string. Loaded once from the resource
// "LockstepVersion" (the client data file data/client/LockstepVersion.json, "$class"
// "LockstepVersion" with the two texts below) and kept.
//
// GetVersion: outside "PROD", the developer switch versionOverride when overrideVersion is
// on, else gitCommitHash + "_" + the environment; in "PROD", prodVersionNumber + "_PROD";
// versionPrefix in front when asked. Main thread only.

#include <string>

#include <nlohmann/json.hpp>

#include "game/common/ClientJsonReader.h"
#include "platform/engine/AssetObject.h"

namespace Game {

class LockstepVersion final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "LockstepVersion";
    static constexpr const char* LogId = "LockstepVersion";

    std::string versionPrefix = "v. ";
    static inline std::string gitCommitHash = "2283";
    std::string prodVersionNumber = "0.0.1";

    // The resource, loaded on first use; null (logged) when it is missing.
    static LockstepVersion* Instance();
    // The version of an instance; with no resource, the defaults above.
    static std::string Version(bool usePrefix);
    std::string GetVersion(bool usePrefix) const;

    static LockstepVersion* Read(const nlohmann::json& root, ClientJsonReader& reader);
};

}  // namespace Game
