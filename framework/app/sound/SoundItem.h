#pragma once
// The component of each source object of the default sound engine: the handle it plays (none
// while idle) and the engine that made it. While its object is active it drives the handle
// once per frame and gives it back once it is finished and set to be given back by itself.

#include <memory>

#include "framework/app/PlayingSoundDefault.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework {

class SoundManagerDefault;

class SoundItem final : public Engine::Behaviour {
public:
    explicit SoundItem(SoundManagerDefault* engine = nullptr) : soundManager(engine) {}

    std::shared_ptr<PlayingSoundDefault> playingSound;
    SoundManagerDefault* soundManager;

    // Gives its handle back (nothing while idle).
    void Release();

protected:
    void Update() override;

private:
    friend class SoundManagerDefault;
    // The engine's pool entry of this object.
    std::shared_ptr<Engine::Handle<Engine::GameObject>> _poolEntry;
};

}  // namespace Framework
