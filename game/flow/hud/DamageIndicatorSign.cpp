/*
 * Moves one pooled number across the feedback canvas from its enabling to its recycling. Enabling
 * clears the motion left by the last use, Init sets the look, the scatter, the push and the world
 * point, and each late update projects that point again and adds the offsets. Enabling must come
 * before Init, since it would otherwise wipe the push.
 */
#include "game/flow/hud/DamageIndicatorSign.h"

#include "framework/util/GameObjectPoolExtensions.h"
#include "framework/util/MathHelper.h"
#include "game/common/CameraRig.h"
#include "game/flow/hud/FeedbackManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectLayoutUtility.h"

namespace Game {
void DamageIndicatorSign::OnEnable() {
    translation = Engine::Vector2::zero();
    velocity = Engine::Vector2::zero();
    timer = lifeTime;
}

void DamageIndicatorSign::Init(Engine::Transform* target_, const std::string& value, const Engine::Color& colour) {
    // The handle only records the target: the world point is taken once below, so the sign follows
    // the camera's movement but not the target's.
    target = Engine::Handle<Engine::GameObject>(target_ != nullptr ? target_->gameObject() : nullptr);
    if (auto* label = text.Get(); label != nullptr) {
        label->SetText(value);
        label->SetColor(colour);
    }
    // Scaled per axis, so the scatter fills an ellipse: a ratio of (40, 20) turns a draw of (0.5,
    // -0.5) into (20, -10).
    randomPosAdd = Engine::Vector2::Scale(Engine::Random::insideUnitCircle(), randomPosRatio);
    const float forceX = Framework::MathHelper::RandomRange(randomForceX);
    AddForce({forceX, Framework::MathHelper::RandomRange(randomForceY)});
    if (target_ != nullptr) targetPos = target_->position() + Engine::Vector3{0, TargetHeight, 0};
}

void DamageIndicatorSign::LateUpdate() {
    // Without a camera or a canvas the sign keeps its last place in the canvas.
    Engine::Camera* camera = ICameraRig::ScreenCamera();
    FeedbackManager* feedback = FeedbackManager::Instance();
    Engine::RectLayout* canvas = feedback != nullptr ? feedback->UIRect.Get() : nullptr;
    if (camera != nullptr && canvas != nullptr) {
        const Engine::Vector2 screen(camera->WorldToScreenPoint(targetPos));
        Engine::Vector2 local;
        if (Engine::UI::RectLayoutUtility::ScreenPointToLocalPointInRectangle(*canvas, screen, camera, local))
            basePos = Engine::Vector2::Scale(local, balek);
    }

    // One fixed step is taken per rendered frame, so the life time amounts to a number of frames:
    // 1 second at a step of 0.02 lasts about 50 frames at any frame rate.
    const float step = Engine::Time::fixedDeltaTime();
    velocity = velocity * (1 - drag * step);
    timer -= step;
    translation = translation + velocity * Engine::Time::deltaTime();

    const Engine::Vector2 place = basePos + randomPosAdd + translation;
    transform()->SetLocalPosition({place.x, place.y, 0});
    if (auto* group = fadeGroup.Get(); group != nullptr)
        group->SetAlpha(alphaCurve.Evaluate(lifeTime > 0 ? timer / lifeTime : 0));

    if (timer < 0) Framework::GameObjectPoolExtensions::Recycle(gameObject(), PoolId, PoolCapacity);
}

}  // namespace Game
