#pragma once
// The handle of a sound played from a list of clips by an engine audio source: made new for
// every play with its owner and the source that plays it, so that the caller may adjust it
// while it plays (its priority, its volume). The source reads nullptr once its object is
// gone, or when the engine gave none. The clip-list engine does not drive the handle and
// takes nothing back: fades progress and Finished is raised only when the holder calls
// Update.

#include "framework/app/PlayingSoundBase.h"
#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioSource.h"

namespace Framework {

class AudioClipList;

class PlayingSoundClipList final : public PlayingSoundBase {
public:
    PlayingSoundClipList() = default;
    // The list played is not kept.
    PlayingSoundClipList(ISoundManagerInterface* engine, const AudioClipList* audioList,
                         const Engine::AudioSource* source)
        : PlayingSoundBase(engine) {
        (void)audioList;
        SetSource(source);
    }

    Engine::AudioSource* source() const { return _source.Get(); }
    void SetSource(const Engine::AudioSource* value) { _source = Engine::Handle<Engine::AudioSource>(value); }
};

}  // namespace Framework
