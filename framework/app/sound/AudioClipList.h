#pragma once
// One entry of the clip-list engine's bank: the sound id it is played under, the clips to
// choose from and how a source plays them (volume 0 to 1; range x the minimum distance and y
// the maximum distance, also the hearing limit; rolloff; pitch bounds; spatial blend; delay
// added to the caller's; base priority, lower playing first; reverb-zone bypass; default
// emitter; output group, none for the engine's default). lastIndex is the clip chosen last.

#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformHandle.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"

namespace Framework {

class SoundManagerEngine;
template <class T>
class TypeBuilder;

class AudioClipList {
public:
    std::string name;
    float volume = 1;
    Engine::Vector2 range{1, 100};
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Logarithmic;
    Engine::Vector2 pitchRange{0.9f, 1.1f};
    float spatialBlend = 1;
    float delay = 0;
    int priority = 128;
    bool bypassReverbZones = true;
    std::vector<Engine::Handle<Engine::AudioClip>> list;
    Engine::Handle<Engine::AudioMixerGroup> mixerGroup;

    // The default emitter when the caller gives none; nullptr for none or once it is gone.
    Engine::Transform* toFollow() const { return _toFollow.Get(); }
    void SetToFollow(Engine::Transform* value) { _toFollow = Engine::TransformHandle(value); }
    int lastIndex() const { return _lastIndex; }

    // Played at the position, without emitter or delay, by the clip-list engine in the
    // loaded scenes; nothing when there is none.
    void PlaySimple(Engine::Vector3 pos);

    // The editor edits range and pitchRange as ranges with two-handle sliders.
    static void Reflect(TypeBuilder<AudioClipList>& t);

private:
    friend class SoundManagerEngine;
    Engine::TransformHandle _toFollow;
    int _lastIndex = 0;
};

}  // namespace Framework
