#pragma once
// The entry point of remote push messaging that the start-up calls. No push-messaging
// service is linked: the operations keep their callers the same and do nothing.

#include <map>
#include <string>
#include <vector>

#include "core/util/Any.h"

namespace Engine {
class GameObject;
}

namespace Framework {

class PushNotifHelper {
public:
    static constexpr const char* LogId = "PushNotif";
    static void Initialize(Engine::GameObject& root);
    static void SetTags(const std::map<std::string, Any>& tags);
    static void ClearTags(const std::vector<std::string>& tags);
};

}  // namespace Framework
