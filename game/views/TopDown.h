#pragma once
// TopDown: the top-down camera preset. The rig heads for a point ahead of its target along
// the target's forward axis: as far ahead as the move input's strength says
// (inputToForwardRemap: from min, from max, to min, to max) while the stick is moved, else
// as far as the look input's. How much of moveSpeed it uses (motionRatio) closes on 1 while
// moving and on the look input's strength otherwise, so with no input at all the rig slows
// down and stops short of its point. The camera's projection blend (matrix) closes on a value
// between matrixLerp x (no look input) and y (full look input). Its own transform is the
// frame of reference of input; it has no shakes or kicks and ignores rotation.

#include <array>

#include "game/views/CamPreset.h"
#include "game/views/CustomMatrix.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

namespace Game {

class TopDown final : public CamPreset {
public:
    float moveSpeed = 10;
    // The camera manager's target at the last reset.
    Engine::Handle<Engine::GameObject> target;
    std::array<float, 4> inputToForwardRemap{0, 1, 0, 0};
    Engine::Handle<CustomMatrix> matrix;
    Engine::Vector2 matrixLerp{0.05f, 0.048f};
    float matrixLerpSpeed = 7;
    // The point the rig heads for.
    Engine::Vector3 position;
    // The share of moveSpeed used, 0 to 1.
    float motionRatio = 0;

    void Teleport(const Engine::Vector3& at, const Engine::Quaternion& rotation) override;
    void Reset() override;
    Engine::Transform* Transform() override { return transform(); }
    void ScreenShake(float, const Engine::Vector3&, int) override {}
    void FovShake(float, float) override {}
    void UpdateCamera(Engine::Transform& followed) override;

private:
    float Ahead(float strength) const;
};

}  // namespace Game
