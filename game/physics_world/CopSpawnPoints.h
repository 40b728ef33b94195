#pragma once
// The spawn points of the cops of the engine-physics match world: every child, active or
// not, taken in child order when the group starts. GetLeastPopulatedSpawnPoint shuffles them
// and gives a point chosen uniformly among those with no inmate object (destroyed ones do not
// count) nearer than checkRadius; none when no point is free.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformHandle.h"

namespace Game::PhysicsWorld {

class CopSpawnPoints : public Engine::Behaviour {
public:
    static constexpr Engine::Color EditorColor{0, 0, 1, 0.75f};

    float checkRadius = 20;
    std::vector<Engine::TransformHandle> sps;

    Engine::Transform* GetLeastPopulatedSpawnPoint();

protected:
    void Start() override;
};

}  // namespace Game::PhysicsWorld
