#pragma once
// A pooled screen-space number that drifts away from a point above a world target: Init
// writes the text in its colour, draws a scatter inside a rectangle around the point and a
// push (with the engine's generator); after every frame's updates the sign is placed at the
// target point's place in the feedback canvas (FeedbackManager::UIRect, through the camera
// rig's camera, else the main camera) plus the scatter and the distance drifted, its velocity
// slowing by its drag, and faded along its curve as its timer runs down. Drag and timer move
// by the engine's fixed step each frame. When the timer runs out the object goes back to the
// pool "DamageIndicators". Main thread only.

#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class DamageIndicatorSign final : public Engine::Behaviour {
public:
    static constexpr const char* PoolId = "DamageIndicators";
    static constexpr int PoolCapacity = 20;
    // How far above the target's position the sign starts, along the world's up axis.
    static constexpr float TargetHeight = 1.8f;

    Engine::Handle<Engine::UI::FadeGroup> fadeGroup;
    Engine::Handle<Engine::UI::Text> text;
    // Share of the velocity lost per second.
    float drag = 0.2f;
    // The alpha by the share of the life time left (1 at the start, 0 at the end).
    Engine::AnimationCurve alphaCurve;
    // The ranges (x to y) of the push drawn at Init on each axis.
    Engine::Vector2 randomForceX;
    Engine::Vector2 randomForceY;
    float lifeTime = 1;
    float timer = 0;
    // The target's object (a transform is held through its object).
    Engine::Handle<Engine::GameObject> target;
    // The scatter: a point of the unit disc scaled by this ratio.
    Engine::Vector2 randomPosRatio;
    Engine::Vector2 randomPosAdd;
    Engine::Vector2 translation;
    Engine::Vector2 velocity;
    Engine::Vector2 basePos;
    Engine::Vector3 targetPos;
    // Scale factors of the canvas point.
    Engine::Vector2 balek{1, 1};

    // A target of none keeps the last target point.
    void Init(Engine::Transform* target, const std::string& value, const Engine::Color& colour);
    void AddForce(const Engine::Vector2& force) { velocity = velocity + force; }

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace Game
