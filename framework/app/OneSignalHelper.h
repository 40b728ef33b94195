#pragma once
// One push-messaging service's helper, without the service linked: it keeps whether it was
// started and the player id its callback last delivered (the push token is not kept).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Any.h"

namespace Engine {
class GameObject;
}

namespace Framework {

class OneSignalHelper {
public:
    static constexpr const char* LogId = "OneSignal";
    static inline bool isInitialized = false;

    static void Initialize(Engine::GameObject& root);
    static void UpdatePlayerId() {}
    // The service's callback with the device's player id.
    static void OnPlayerIdReceived(const std::string& playerID, const std::string& pushToken);
    static const std::optional<std::string>& PlayerId() { return playerId; }
    static void SetTags(const std::map<std::string, Any>& tags);
    static void ClearTags(const std::vector<std::string>& tags);

private:
    static inline std::optional<std::string> playerId;
};

}  // namespace Framework
