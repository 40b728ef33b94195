#pragma once
// The aiming reticle of the current weapon: the magazine level and reload progress (each on
// an optional fill image), a hit flash, the lock and unlock animations of its arrows, a part
// that follows a target on screen, and a row of trajectory dots towards that target.
//
// Its parts are found by name below its object when it is made (Make builds them): "Hitbox",
// "MovingReticle" (the following part), "HitEffect", "ReloadImage", "MagazineImage",
// "LockArrows" (its children's images are the arrows) and "TrajectoryDot" (the dots'
// template). Main thread only.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweener.h"

namespace Game {

class MovingReticle final : public Engine::Behaviour {
public:
    static constexpr float HitShrinkDelay = 0.1f;
    static constexpr float HitShrinkSeconds = 0.2f;
    static constexpr float LockSeconds = 0.5f;
    // The lock animation's end size of the arrows.
    static constexpr float LockedSize = 100;

    Engine::Handle<Engine::RectLayout> hitbox;
    Engine::Handle<Engine::RectLayout> movingReticle;
    Engine::Handle<Engine::GameObject> trajectoryDotTemplate;
    int dotsNumber = 0;
    float dotsYPos = 0;
    Engine::Handle<Engine::GameObject> hitEffect;
    Engine::Handle<Engine::UI::Image> reloadImage, magazineImage;
    Engine::Handle<Engine::RectLayout> lockArrows;
    Engine::Color colorLock = Engine::Color::red();
    Engine::Vector3 startScaleLockAnim{3, 3, 1};
    Engine::Vector2 startSizeDeltaLockAnim{200, 200};
    Engine::Vector2 endSizeDeltaUnlockAnim{300, 300};
    // The followed target's object, or none.
    Engine::Handle<Engine::GameObject> actorTarget;
    std::vector<Engine::Handle<Engine::GameObject>> dots;
    Tween::TweenerPtr reloadTween, tween;

    // Builds the parts on the object and adds the reticle (the dots' template hidden).
    static MovingReticle* Make(Engine::GameObject* object);

    void SetTarget(Engine::GameObject* target);
    Engine::Transform* GetActorTarget() const { return actorTarget.Get() != nullptr ? actorTarget.Get()->transform() : nullptr; }
    // The magazine fill: ammo / magazine.
    void SetAmmo(float ammo, float magazine);
    // The reload fill grows from 0 to 1 over the seconds, then clears.
    void Reload(float seconds);
    void CancelReload();
    void ShowHitEffect();
    // The arrows close in from their start size and scale, turning to the lock colour.
    void LaunchAnimLock(Engine::Transform* target);
    // In a match only: the arrows open out and turn white.
    void LaunchAnimDelock();

    void CreateDotsPoints();
    void RemoveDotsPoints();
    void SetDotsPointsPos();
    // Dot `index` of the row from the main player towards the target, on the ground.
    Engine::Vector3 CalculatePos(int index) const;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void TweenArrowColours(const Engine::Color& to);

    bool _started = false;
};

}  // namespace Game
