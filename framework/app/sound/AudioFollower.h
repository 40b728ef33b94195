#pragma once
// One pooled source of the clip-list engine: the source, and the transform whose position it
// takes while it plays (none for a source placed once). Either reads nullptr once gone.

#include "platform/engine/Handle.h"
#include "platform/engine/TransformHandle.h"
#include "platform/engine/audio/AudioSource.h"

namespace Framework {

struct AudioFollower {
    Engine::Handle<Engine::AudioSource> audio;
    Engine::TransformHandle toFollow;
};

}  // namespace Framework
