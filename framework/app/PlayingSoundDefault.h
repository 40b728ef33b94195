#pragma once
// The handle of the default sound engine: made once per pooled handle with its owner,
// bound to a source and a clip by Initialize, driven every frame by the source object's
// component and given back to the engine's pool, which resets it for the next sound.

#include "framework/app/PlayInfo.h"
#include "framework/app/PlayingSoundBase.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Transform.h"

namespace Framework {

class PlayingSoundDefault final : public PlayingSoundBase {
public:
    explicit PlayingSoundDefault(ISoundManagerInterface* engine) : PlayingSoundBase(engine) {}

    // Binds the source (its object made a child of `parent` when one is given) and starts
    // playing: the clip, the volume (the record's, at most 1), looping and spatial blend from
    // the record, the object named after the clip and activated; the length is the clip's and
    // the handle is given back when finished as the record says. No source is an argument
    // error naming "source", leaving the handle unbound.
    void Initialize(Engine::AudioSource* source, Engine::AudioClip* clip, const PlayInfo& info,
                    Engine::Transform* parent);
};

}  // namespace Framework
