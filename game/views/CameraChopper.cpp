#include "game/views/CameraChopper.h"

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Game {

void CameraChopper::Awake() {
    const Engine::Handle<CameraChopper> self(this);
    IHelicopterCamera::current.Register([self]() -> IHelicopterCamera* { return self.Get(); });
}

void CameraChopper::OnDestroy() {
    if (IHelicopterCamera::current() == this) IHelicopterCamera::current.Reset();
}

void CameraChopper::StartEndAnimation(bool victory) {
    _endAnimations.push_back(victory);
    if (auto* animation = gameObject()->GetComponent<Engine::Animation>()) animation->Play(victory ? VictoryClip : DefeatClip);
}

}  // namespace Game
