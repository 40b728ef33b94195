#pragma once
// The handle of a sound played from a list of clips by an engine audio source: the source
// that plays it, so that the caller may adjust it while it plays (its priority, its volume).
// The source reads nullptr once its object is gone, or when the engine gave none.

#include "framework/app/PlayingSound.h"
#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioSource.h"

namespace Framework {

class PlayingSoundClipList : public PlayingSound {
public:
    Engine::AudioSource* source() const { return _source.Get(); }
    void SetSource(const Engine::AudioSource* value) { _source = Engine::Handle<Engine::AudioSource>(value); }

private:
    Engine::Handle<Engine::AudioSource> _source;
};

}  // namespace Framework
