/*
 * Drives the reticle's parts, which Awake looks up by name and every method reaches through
 * handles that may be empty. Update places the following part over the target's screen position
 * and drops the target once its object is gone. Reload, hit flash and lock animations are tweens:
 * each start first ends the tweens it would compete with, through a stored pointer or by the
 * target they were given. The trajectory dots are separate objects, made by CreateDotsPoints,
 * placed by SetDotsPointsPos and destroyed by RemoveDotsPoints.
 */
#include "game/flow/hud/MovingReticle.h"

#include "framework/util/EngineHelper.h"
#include "game/flow/GameManager.h"
#include "game/common/MainPlayer.h"
#include "game/flow/hud/ImageFillTween.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

// Finds a part at any depth below the root and returns its object or the asked component. A
// missing part gives an empty handle, which the callers check before use.
template <class T>
Engine::Handle<T> ReticlePart(const Engine::Transform* root, const char* name) {
    Engine::Transform* part = Framework::EngineHelper::FindChildRecursively(root, name);
    if (part == nullptr) return {};
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        return Engine::Handle<T>(part->gameObject());
    else
        return Engine::Handle<T>(part->gameObject()->template GetComponent<T>());
}

// Calls `visit` with each child image of the lock arrows' row.
template <class Visit>
void ForEachReticleArrow(Engine::Transform& row, Visit visit) {
    // Children without an image are skipped.
    for (int i = 0; i < row.childCount(); ++i)
        if (Engine::UI::Image* image = row.GetChild(i)->gameObject()->GetComponent<Engine::UI::Image>()) visit(*image);
}

// A tween of the arrows' size to `to`, targeted at their row.
void TweenReticleArrowsSize(Engine::RectLayout& arrows, const Engine::Vector2& to, float seconds) {
    // The row's transform is the tween's target, so Kill(row) in the lock and unlock animations
    // also stops this size change.
    const Engine::Handle<Engine::RectLayout> held(&arrows);
    Tween::Tweens::To([held] { return held.Get() != nullptr ? held.Get()->sizeDelta() : Engine::Vector2(); },
                      [held](const Engine::Vector2& size) {
                          if (Engine::RectLayout* a = held.Get()) a->SetSizeDelta(size);
                      },
                      to, seconds)
        ->SetTarget(arrows.transform());
}

Engine::GameObject* ReticleNode(Engine::GameObject* parent, const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::RectLayout>();
    // With false the node keeps its local values under the new parent instead of its world pose.
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

}  // namespace

// Builds the tree that Awake expects; the names here must match those it looks up.
MovingReticle* MovingReticle::Make(Engine::GameObject* object) {
    if (object->GetComponent<Engine::RectLayout>() == nullptr) object->AddComponent<Engine::RectLayout>();
    ReticleNode(object, "Hitbox");
    ReticleNode(object, "MovingReticle");
    ReticleNode(object, "HitEffect");
    ReticleNode(object, "ReloadImage")->AddComponent<Engine::UI::Image>()->SetFillAmount(0);
    ReticleNode(object, "MagazineImage")->AddComponent<Engine::UI::Image>();
    Engine::GameObject* arrows = ReticleNode(object, "LockArrows");
    for (const char* arrow : {"ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"})
        ReticleNode(arrows, arrow)->AddComponent<Engine::UI::Image>();
    ReticleNode(object, "TrajectoryDot")->SetActive(false);
    // The component is added last, because it looks up its parts when it wakes and would find none
    // before they exist.
    return object->AddComponent<MovingReticle>();
}

void MovingReticle::Awake() {
    const Engine::Transform* root = transform();
    hitbox = ReticlePart<Engine::RectLayout>(root, "Hitbox");
    movingReticle = ReticlePart<Engine::RectLayout>(root, "MovingReticle");
    hitEffect = ReticlePart<Engine::GameObject>(root, "HitEffect");
    reloadImage = ReticlePart<Engine::UI::Image>(root, "ReloadImage");
    magazineImage = ReticlePart<Engine::UI::Image>(root, "MagazineImage");
    lockArrows = ReticlePart<Engine::RectLayout>(root, "LockArrows");
    trajectoryDotTemplate = ReticlePart<Engine::GameObject>(root, "TrajectoryDot");
}

// Copies only the settings. The part handles are left empty, since the copy has to find the parts
// below its own object, and target, dots and tweens are not shared with the original.
std::unique_ptr<Engine::Component> MovingReticle::Clone() const {
    auto copy = std::make_unique<MovingReticle>();
    copy->dotsNumber = dotsNumber;
    copy->dotsYPos = dotsYPos;
    copy->colorLock = colorLock;
    copy->startScaleLockAnim = startScaleLockAnim;
    copy->startSizeDeltaLockAnim = startSizeDeltaLockAnim;
    copy->endSizeDeltaUnlockAnim = endSizeDeltaUnlockAnim;
    return copy;
}

void MovingReticle::Update() {
    // The following part and the flash are hidden on the first Update, once Awake has found them.
    if (!_started) {
        _started = true;
        if (Engine::RectLayout* part = movingReticle.Get()) part->gameObject()->SetActive(false);
        if (Engine::GameObject* flash = hitEffect.Get()) flash->SetActive(false);
    }
    Engine::RectLayout* part = movingReticle.Get();
    // Null both when no target was set and when the target's object is gone; either way the part
    // is hidden and the handle cleared.
    const Engine::Transform* target = GetActorTarget();
    if (target == nullptr) {
        if (part != nullptr) part->gameObject()->SetActive(false);
        actorTarget = {};
        return;
    }
    const Engine::Camera* camera = Engine::Camera::main();
    if (part == nullptr || camera == nullptr) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    // Moves the origin from the screen's lower left corner to the middle of its width and a third
    // of its height. On a 1920 by 1080 screen the point (1200, 660) becomes (240, 300).
    part->SetAnchoredPosition({screen.x - Engine::Screen::width() * 0.5f,
                               screen.y - static_cast<float>(Engine::Screen::height()) / 3});
}

void MovingReticle::SetTarget(Engine::GameObject* target) {
    if (Engine::RectLayout* part = movingReticle.Get()) part->gameObject()->SetActive(true);
    actorTarget = Engine::Handle<Engine::GameObject>(target);
}

void MovingReticle::SetAmmo(float ammo, float magazine) {
    // An empty magazine size shows an empty bar instead of dividing by zero.
    if (Engine::UI::Image* fill = magazineImage.Get()) fill->SetFillAmount(magazine != 0 ? ammo / magazine : 0);
}

void MovingReticle::Reload(float seconds) {
    Engine::UI::Image* fill = reloadImage.Get();
    if (fill == nullptr) return;
    fill->SetFillAmount(0);
    // A reload that restarts midway must end the old tween, or both would write the same fill.
    if (reloadTween != nullptr) reloadTween->Kill();
    Engine::Handle<MovingReticle> self(this);
    reloadTween = TweenImageFill(*fill, 1.0f, seconds);
    // Completion goes through CancelReload, which drops the finished tween and empties the fill.
    // The handle covers a reticle destroyed before the tween ends.
    reloadTween->OnComplete([self] {
        if (MovingReticle* r = self.Get()) r->CancelReload();
    });
}

void MovingReticle::CancelReload() {
    Engine::UI::Image* fill = reloadImage.Get();
    if (fill == nullptr) return;
    if (reloadTween != nullptr) reloadTween->Kill();
    reloadTween = nullptr;
    fill->SetFillAmount(0);
}

void MovingReticle::ShowHitEffect() {
    Engine::GameObject* flash = hitEffect.Get();
    if (flash == nullptr) return;
    flash->SetActive(true);
    // The previous flash ended at scale zero, so the size has to be restored before it can be seen
    // again.
    flash->transform()->SetLocalScale(Engine::Vector3::one());
    if (tween != nullptr) tween->Kill();
    tween = Tween::TransformTweens::Scale(*flash->transform(), Engine::Vector3::zero(), HitShrinkSeconds);
    // The flash stays at full size for 0.1 s and then shrinks to nothing over 0.2 s, 0.3 s in
    // total.
    tween->SetDelay(HitShrinkDelay);
}

// Fades each arrow from the colour it has at the moment of the call, so a caller that wants a
// fixed starting colour must set it first. Each tween targets its own image, which lets the lock
// and unlock animations kill it by that image.
void MovingReticle::TweenArrowColours(const Engine::Color& to) {
    Engine::RectLayout* arrows = lockArrows.Get();
    if (arrows == nullptr) return;
    ForEachReticleArrow(*arrows->transform(), [&to](Engine::UI::Image& image) {
        const Engine::Handle<Engine::UI::Image> held(&image);
        const Engine::Color from = image.color();
        Tween::Tweens::To(0, 1, LockSeconds, [held, from, to](float t) {
            if (Engine::UI::Image* arrow = held.Get()) arrow->SetColor(Engine::Color::LerpUnclamped(from, to, t));
        })->SetTarget(&image);
    });
}

void MovingReticle::LaunchAnimLock(Engine::Transform*) {
    Engine::RectLayout* arrows = lockArrows.Get();
    if (arrows == nullptr) return;
    Engine::Transform* row = arrows->transform();
    ForEachReticleArrow(*row, [](Engine::UI::Image& image) {
        // Old fades end before the reset to white; one still running would overwrite it.
        // TweenArrowColours then reads that white as its start.
        Tween::Tweens::Kill(&image);
        image.SetColor(Engine::Color::white());
    });
    TweenArrowColours(colorLock);
    arrows->SetSizeDelta(startSizeDeltaLockAnim);
    arrows->gameObject()->SetActive(true);
    Tween::Tweens::Kill(transform());
    // Stops a size tween left from an earlier lock or unlock before the new ones start on the same
    // row.
    Tween::Tweens::Kill(row);
    row->SetLocalScale(startScaleLockAnim);
    // OutBack runs slightly past the end scale and settles back to 1, which gives the arrows a
    // snap.
    Tween::TransformTweens::Scale(*row, Engine::Vector3::one(), LockSeconds)->SetEase(Tween::Ease::OutBack);
    TweenReticleArrowsSize(*arrows, Engine::Vector2(LockedSize, LockedSize), LockSeconds);
}

void MovingReticle::LaunchAnimDelock() {
    if (GameManager::GameState() != GAMESTATES::GAMEPLAY) return;
    Engine::RectLayout* arrows = lockArrows.Get();
    if (arrows == nullptr) return;
    Engine::Transform* row = arrows->transform();
    Tween::Tweens::Kill(row);
    // Starts from the current size, so an unlock in the middle of a lock opens out from wherever
    // the arrows are.
    TweenReticleArrowsSize(*arrows, endSizeDeltaUnlockAnim, LockSeconds);
    ForEachReticleArrow(*row, [](Engine::UI::Image& image) { Tween::Tweens::Kill(&image); });
    TweenArrowColours(Engine::Color::white());
}

void MovingReticle::CreateDotsPoints() {
    const Engine::GameObject* dot = trajectoryDotTemplate.Get();
    if (dot == nullptr) return;
    // Appends to the row, so RemoveDotsPoints has to come first when the row is rebuilt.
    for (int i = 0; i < dotsNumber; ++i) dots.emplace_back(Engine::Object::Instantiate(dot));
}

void MovingReticle::RemoveDotsPoints() {
    for (const auto& dot : dots) Engine::Object::Destroy(dot.Get());
    dots.clear();
}

// Spaces the dots evenly, starting at the player: with 5 dots and a target 10 units away the step
// is 2, so dot 3 lies 6 units out. The last dot, index 4, lies at 8, one step short of the target.
Engine::Vector3 MovingReticle::CalculatePos(int index) const {
    const IActor* player = MainPlayer::Get();
    const Engine::Transform* from = player != nullptr ? player->Transform() : nullptr;
    const Engine::Transform* to = GetActorTarget();
    // Without a target or a dot count the dots gather at the player, and without a player at the
    // origin.
    if (from == nullptr || to == nullptr || dotsNumber <= 0) return from != nullptr ? from->position() : Engine::Vector3();
    const Engine::Vector3 start = from->position();
    const Engine::Vector3 towards = to->position() - start;
    const float distance = towards.magnitude();
    // Player and target at the same point have no direction, and normalising would divide by zero.
    if (distance == 0) return start;
    return start + towards * (1 / distance) * (static_cast<float>(index) * (distance / static_cast<float>(dotsNumber)));
}

// Must be called again whenever player or target moves, since the dots do not follow by
// themselves. dotsYPos lifts each one above the computed line.
void MovingReticle::SetDotsPointsPos() {
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (Engine::GameObject* dot = dots[i].Get())
            dot->transform()->SetPosition(CalculatePos(static_cast<int>(i)) + Engine::Vector3(0, dotsYPos, 0));
}

}  // namespace Game
