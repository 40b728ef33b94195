#pragma once
// The marker the default sound engine puts on an object that emits its sounds: how many of
// the engine's sounds are parented to it. When the marker is destroyed (with its object, or
// when its count drops to 0) every direct child that carries a sound item gives its handle
// back, which moves the source object back under the engine's root before the children go.

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace Framework {

class SoundEmitterBehaviour final : public Engine::Behaviour {
public:
    std::int32_t RefCount = 0;

protected:
    void OnDestroy() override;
};

}  // namespace Framework
