#pragma once
// The shoot button's reload display: a lock and a fill that grows over the reload's time.
// Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweener.h"

namespace Game {

class ShootButton final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::GameObject> lockImage;
    Engine::Handle<Engine::UI::Image> fillReload;
    Tween::TweenerPtr reloadTween;

    // The lock and the fill shown, the fill growing linearly from 0 to 1 over the seconds.
    void LaunchReload(float seconds);
    // Only while a reload shows: stops it and hides the lock and the fill.
    void CancelReload();
    // The reload's end: the lock and the fill hidden, the fill's tween stopped.
    void EndReload();

protected:
    void Update() override;

private:
    void Hide();
    bool _started = false;
};

}  // namespace Game
