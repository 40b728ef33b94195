/*
 * Moves followers after their targets: the three engine callbacks all go through Run, which lets
 * one phase pass, measures the time since its last pass and hands it to UpdateAll. Init fills in
 * targets by name beforehand, and entries still without a target are skipped. UpdateAll can also
 * be called with a delta of the caller's own, which leaves prevTime alone.
 */
#include "framework/ui/animation/ObjectFollower.h"

#include <algorithm>
#include <limits>

#include "core/util/Registration.h"
#include "framework/util/EngineHelper.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Framework::UI {

void ObjectFollower::Update() { Run(UpdateMode::Normal); }
void ObjectFollower::FixedUpdate() { Run(UpdateMode::Fixed); }
void ObjectFollower::LateUpdate() { Run(UpdateMode::Late); }

void ObjectFollower::Run(UpdateMode phase) {
    // The other phases leave before prevTime is touched; otherwise delta would shrink to the gap
    // between two different callbacks.
    if (phase != updateMode) return;
    const float now = Engine::Time::time();
    UpdateAll(now - prevTime);
    prevTime = now;
}

void ObjectFollower::UpdateAll(float delta) {
    // denorm_min is the smallest positive float, so zero and negative deltas stop here: while
    // engine time stands still, even undamped followers stay put.
    if (delta < std::numeric_limits<float>::denorm_min() || transformTargets.empty()) return;
    for (const TransformTarget& entry : transformTargets) {
        const Engine::Transform* target = entry.target;
        if (target == nullptr) continue;
        const bool damped = entry.damp != 0;
        // With damp 0.9, a delta of 0.02 gives t = 0.1; a delta of 0.25 gives 1.25, clamped to 1
        // so that a long frame cannot overshoot the target.
        const float t = std::clamp((1 - entry.damp) * delta * 50, 0.0f, 1.0f);
        const Engine::Vector3 targetPosition = target->position();
        const Engine::Quaternion targetRotation = target->rotation();
        for (std::size_t i = 0; i < entry.followers.size(); ++i) {
            Engine::Transform* follower = entry.followers[i];
            // A missing follower still uses up its index, which keeps later followers matched to
            // their own offsets.
            if (follower == nullptr) continue;
            Engine::Vector3 position = damped ? Engine::Vector3::Lerp(follower->position(), targetPosition, t) : targetPosition;
            if (i < entry.followersOffsets.size()) {
                const Engine::Vector3& o = entry.followersOffsets[i];
                position = position + targetRotation * Engine::Vector3{o.x, o.y, o.z};
            }
            follower->SetPosition(position);
            if (entry.updateRotation)
                follower->SetRotation(damped ? Engine::Quaternion::Lerp(follower->rotation(), targetRotation, t) : targetRotation);
        }
    }
}

void ObjectFollower::Init(const Engine::Transform* findTarget) {
    if (findTarget == nullptr) return;
    for (TransformTarget& entry : transformTargets)
        if (!entry.targetName.empty()) entry.target = EngineHelper::FindChildRecursively(findTarget, entry.targetName);
}

void ObjectFollower::Reflect(TypeBuilder<ObjectFollower>& t) {
    using Self = ObjectFollower;
    t.Name("Framework.UI", "ObjectFollower")
        .Field("prevTime", &Self::prevTime)
        .Method("UpdateAll", &Self::UpdateAll, {"delta"})
        .Method("Init", &Self::Init, {"findTarget"});
}

}  // namespace Framework::UI
