#pragma once
// When it starts, makes the scene that holds its object the engine's active scene.

#include "core/util/Registration.h"
#include "platform/engine/Behaviour.h"

namespace Framework::SceneManagement {

class SetSceneToActive : public Engine::Behaviour {
public:
    static void Reflect(TypeBuilder<SetSceneToActive>& t);

protected:
    void Start() override;
};

}  // namespace Framework::SceneManagement
