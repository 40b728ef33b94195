#pragma once
// The ears of the scene: a component whose object's position is where sounds are heard from.
// Record-only; Find gives the first one in the loaded scenes, active or not.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FindObjects.h"

namespace Engine {

class AudioListener final : public Behaviour {
public:
    // The first live listener (creation order) on a scene object, active or not; nullptr
    // when there is none.
    static AudioListener* Find() { return FindObjectOfType<AudioListener>(true); }
};

}  // namespace Engine
