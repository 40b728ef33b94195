#pragma once
// The crash and feedback reporter of other platforms. On Android it has no work: every
// operation is callable and gives a fixed value, so that callers are the same everywhere.

#include <string>

namespace Engine {
class GameObject;
}

namespace Framework {

class HockeyAppHelper {
public:
    // Called by the start-up with the framework's main object and an empty URL.
    static void Initialize(Engine::GameObject& targetObj, const std::string& serverURL) { (void)targetObj, (void)serverURL; }
    static void ShowFeedBackInterface() {}
    static std::string VersionCode() { return {}; }
    static std::string SdkVersion() { return "Not available"; }
    static std::string SdkName() { return "Not available"; }
};

}  // namespace Framework
