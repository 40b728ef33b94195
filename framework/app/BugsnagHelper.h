#pragma once
// The error reporter of other platforms: nothing to start on Android.

namespace Engine {
class GameObject;
}

namespace Framework {

class BugsnagHelper {
public:
    static void Initialize(Engine::GameObject& targetObj) { (void)targetObj; }
};

}  // namespace Framework
