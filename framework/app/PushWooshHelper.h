#pragma once
// The other push-messaging service's helper: the service is not built in, so starting it
// logs an error each time and changes nothing.

namespace Engine {
class GameObject;
}

namespace Framework {

class PushWooshHelper {
public:
    static constexpr const char* LogId = "PushWoosh";
    static void Initialize(Engine::GameObject& root);
};

}  // namespace Framework
