#pragma once
// Keeps its object glued to the main camera: in the update and again in the late update,
// while a main camera exists, the object takes the camera's position plus offset and the
// camera's rotation.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::UI {

class MainCamFollower : public Engine::Behaviour {
public:
    Engine::Vector3 offset;

    static void Reflect(TypeBuilder<MainCamFollower>& t);

protected:
    void Update() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Framework::UI
