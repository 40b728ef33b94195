#pragma once
// Makes groups of follower objects copy the position (and optionally the rotation) of target
// objects, once per frame in the phase updateMode chooses: the normal update, the fixed
// step or the late update.
//
// Each run passes the engine time since the previous run (prevTime, 0 before the first) to
// UpdateAll. For every entry with a target and every follower that exists, in order:
// - without damping (damp 0) the follower takes the target's position; with damping it moves
//   toward it by t = (1 - damp) × delta × 50, clamped to [0, 1];
// - an offset of the follower (by index; the list may be shorter) then moves it along the
//   target's right, up and forward axes (with damping, on top of the blend, every run);
// - with updateRotation, the rotation is taken, or blended by the same t.
// Init(findTarget) gives every entry with a targetName the first descendant of findTarget
// of that name.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Transform;
}

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::UI {

class ObjectFollower : public Engine::Behaviour {
public:
    enum class UpdateMode { Normal = 0, Fixed = 1, Late = 2 };

    struct TransformTarget {
        std::string name;  // a label for the editing tools
        Engine::Transform* target = nullptr;
        std::string targetName;
        float damp = 0;  // 0 to 1
        bool updateRotation = false;
        std::vector<Engine::Transform*> followers;
        std::vector<Engine::Vector3> followersOffsets;
    };

    UpdateMode updateMode = UpdateMode::Normal;
    std::vector<TransformTarget> transformTargets;
    float prevTime = 0;

    void UpdateAll(float delta);
    void Init(const Engine::Transform* findTarget);

    static void Reflect(TypeBuilder<ObjectFollower>& t);

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Run(UpdateMode phase);
};

}  // namespace Framework::UI
