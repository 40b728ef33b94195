// DestructibleView's per-frame work: the target-lock panel and the hiding animation.

#include <cmath>

#include "game/flow/GameManager.h"
#include "game/flow/hud/MovingReticle.h"
#include "game/views/ActorView.h"
#include "game/views/CameraManager.h"
#include "game/views/DestructibleView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/tween/Tweens.h"
#include "sim/state/Frame.h"

namespace Game {

namespace {

// Null when the panel is unset or gone, or has no fade group; both callers then leave the panel
// alone.
Engine::UI::FadeGroup* DestructiblePanelGroup(const Engine::Handle<Engine::GameObject>& panel) {
    Engine::GameObject* object = panel.Get();
    return object != nullptr ? object->GetComponent<Engine::UI::FadeGroup>() : nullptr;
}

}  // namespace

void DestructibleView::Update() {
    if (GameManager::GameState() != GAMESTATES::GAMEPLAY) {
        // Called every frame outside gameplay; the alpha check in HideReticlePanel lets only the
        // first call start a fade.
        if (reticlePanel.Get() != nullptr) HideReticlePanel();
        return;
    }
    // The camera's target stands for the local actor. With no target, or one without an ActorView,
    // the panel keeps its present state.
    if (reticlePanel.Get() != nullptr && CameraManager::Exists())
        if (Engine::GameObject* target = CameraManager::Instance()->target.Get())
            if (ActorView* local = target->GetComponent<ActorView>()) ShowReticlePanel(*local);
    if (alive && !(actorHide == Match::EntityRef::None) && animator.Get() != nullptr) AnimateHiding();
}

void DestructibleView::AnimateHiding() {
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr || actorHide._type != Match::EntityTypes::Actor) return;
    const Match::Actor* actor = frame->GetActor(Match::EntityRefActor(actorHide));
    if (actor == nullptr || !actor->Fields.alive) return;
    static const int moveHash = Engine::Animator::StringToHash(MoveParameter);
    const Lockstep::FPVector2& motion = actor->KCC.finalMotion;
    // Compares raw fixed-point values with exact zero, so even the smallest step on either axis
    // counts as moving.
    animator.Get()->SetBool(moveHash, motion.X.RawValue != 0 || motion.Y.RawValue != 0);
}

// ---- Target-lock panel ----

MovingReticle* DestructibleView::PanelReticle() const {
    Engine::GameObject* panel = reticlePanel.Get();
    // The child count is tested first because GetChild(0) needs a child to return.
    if (panel == nullptr || panel->transform()->childCount() == 0) return nullptr;
    return panel->transform()->GetChild(0)->gameObject()->GetComponent<MovingReticle>();
}

void DestructibleView::ShowReticlePanel(ActorView& localActor) {
    if (!localActor.CanActorShoot()) {
        HideReticlePanel();
        return;
    }
    const std::optional<Match::EntityRef> own = LinkedEntity();
    // Without a link the prop cannot be matched to the actor's target, so it counts as not
    // targeted and the panel is hidden.
    const bool targeted =
        own.has_value() && localActor.LocalActorGetDynamicTarget(Match::EntityRefDynamicDestructible(own->_index, own->_version));
    if (!targeted) {
        HideReticlePanel();
        return;
    }
    Engine::UI::FadeGroup* group = DestructiblePanelGroup(reticlePanel);
    // Alpha of exactly 1 means already shown. Without this test the lock animation would restart
    // on every frame of a held lock.
    if (group == nullptr || group->alpha() == 1.0f) return;
    reticlePanel.Get()->SetActive(true);
    // A fade-out still running would go on lowering the alpha after it is set to 1. A lock
    // regained at alpha 0.4 therefore ends the fade first and then jumps to full.
    Tween::Tweens::Kill(group);
    group->SetAlpha(1);
    if (MovingReticle* reticle = PanelReticle()) reticle->LaunchAnimLock(localActor.transform());
}

void DestructibleView::HideReticlePanel() {
    Engine::UI::FadeGroup* group = DestructiblePanelGroup(reticlePanel);
    // Below 1 the panel is hidden or already fading. Restarting the fade on each frame's call
    // would keep it from ever reaching 0.
    if (group == nullptr || group->alpha() < 1.0f) return;
    Tween::Tweens::Kill(group);
    // The fade starts below full alpha at once, so that a hide in the frames before the
    // fade's first step leaves it running.
    const float start = std::nextafter(1.0f, 0.0f);
    group->SetAlpha(start);
    const Engine::Handle<Engine::UI::FadeGroup> held(group);
    // The group is looked up through the handle at each step, since it may be destroyed within the
    // half second. Naming it as the target is what lets Kill find this fade.
    Tween::Tweens::To(start, 0.0f, ReticleFadeSeconds,
                      [held](float alpha) {
                          if (Engine::UI::FadeGroup* g = held.Get()) g->SetAlpha(alpha);
                      })
        ->SetTarget(group);
    if (MovingReticle* reticle = PanelReticle()) reticle->LaunchAnimDelock();
}

}  // namespace Game
