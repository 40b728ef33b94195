#pragma once
// The sound engine the game plays through: a scene component with a bank of named clip lists,
// a template of a pooled audio source and the mixer groups. When it is created it registers
// with the sound manager (priority 10), indexes the bank by name and makes poolOnStart pooled
// sources; a sound id is then the name of one of its lists. A name used twice in the bank is
// logged and the later list left out. It leaves the sound manager's list only when its
// object is destroyed.
//
// A play (PlayClipClist) picks a clip of the list (with two or more, never the one chosen
// last), drops the sound when the listener is active and farther away than the list's range,
// takes the last idle source of the pool (growing the pool by one when every source is busy;
// it never shrinks), sets it up from the list with the priority varied by -16 to 15 and a
// random pitch within the list's bounds, starts it after the list's delay plus the caller's,
// and hands out a new clip-list handle of that source. Sources that play for an emitter take
// its position after every frame's updates and again after the late updates; a destroyed
// emitter is no longer followed. Once the pool is warm, following and picking allocate
// nothing; a play allocates only its handle.
//
// Volumes are 0 to 100, stored and written to the exposed parameter "Volume" of the mixer of
// the sfxs (effects) or music group in decibels: 20 log10 of the volume clamped to [0, 100]
// and mapped to [0.0001, 1] (100 gives 0 dB, 0 or less -80 dB). They are not applied at
// creation. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "framework/app/ISoundManagerInterface.h"
#include "framework/app/PlayingSound.h"
#include "framework/app/sound/AudioClipList.h"
#include "framework/app/sound/AudioFollower.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"

namespace Framework {

class SoundManagerEngine final : public MonoSingleton<SoundManagerEngine>,
                                 public ISoundManagerInterface,
                                 private Engine::AudioSourceWatcher {
public:
    static constexpr int DefaultPoolOnStart = 30;

    // The scene's settings: the bank, the template copied for every pooled source (expected
    // to carry an audio source) and the number of sources made at creation.
    explicit SoundManagerEngine(std::vector<AudioClipList> audioBank = {},
                                const Engine::GameObject* audioSourceTemplate = nullptr,
                                int poolOnStart = DefaultPoolOnStart);
    ~SoundManagerEngine() override;

    Engine::Handle<Engine::AudioMixerGroup> main;  // not read
    Engine::Handle<Engine::AudioMixerGroup> music;
    Engine::Handle<Engine::AudioMixerGroup> sfxs;
    Engine::Handle<Engine::AudioMixerGroup> defaultMixerGroup;
    float sfxVolume = 100;
    float bgmVolume = 100;

    float SFXVolume() const override { return sfxVolume; }
    void SetSFXVolume(float value) override;
    float BGMVolume() const override { return bgmVolume; }
    void SetBGMVolume(float value) override;
    bool HasSoundId(const std::string& soundId) override { return audios.find(soundId) != audios.end(); }
    // The list named soundId, without emitter at the position; none for an unknown name.
    // multipleInstances is not used.
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Vector3 pos,
                                       float delay) override;
    // The list named soundId with the emitter, at the zero position; none for an unknown name.
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Transform* emitter,
                                       float delay) override;

    // One clip of the list played (see above); none for an empty list, without a listener in
    // the loaded scenes, or out of the listener's range.
    std::shared_ptr<PlayingSound> PlayClipClist(AudioClipList& audioList, Engine::Transform* emitter, Engine::Vector3 pos,
                                                float delay);
    const std::vector<AudioClipList>& GetAudioClips() const { return audioBank; }

    // The lists by name (into the bank), and the pool in creation order.
    std::unordered_map<std::string, AudioClipList*> audios;
    std::vector<AudioFollower> SFXPool;

protected:
    void Awake() override;
    void Update() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void OnDestroy() override;

private:
    // Every playing pooled source whose emitter still exists takes the emitter's position.
    void Follow();
    // The last follower whose source is idle (neither playing nor waiting out a delay) or has
    // no clip; nullptr when all are busy.
    AudioFollower* IdleFollower();
    // Remembers the pooled source at `slot` as busy until it tells otherwise (only a source
    // this engine watches at that slot can tell).
    void NoteBusy(std::size_t slot, Engine::AudioSource* source);
    void AudioSourceMayBeIdle(std::uint32_t token) override;
    // Every pooled source this engine watches is let go.
    void StopWatching();
    // A new pooled source, a child of the engine object; nullptr without a template source.
    AudioFollower* Grow();
    static void ApplyVolume(const Engine::Handle<Engine::AudioMixerGroup>& group, float volume);

    Engine::Handle<Engine::GameObject> audioSourceTemplate;
    int poolOnStart;
    std::vector<AudioClipList> audioBank;
    Engine::Handle<Engine::AudioListener> audioListener;
    // This engine as the sound manager holds it (owning nothing).
    std::shared_ptr<ISoundManagerInterface> _registered;
    // Per pool slot: the id of its source while it is known to be busy (or gone), so that a
    // search passes it without looking; none when it has to be looked at. A source's stop,
    // pause, clip end or new clip wipes its entry, and so does any freed asset (a source
    // whose clip went away counts as idle).
    std::vector<Engine::SlotId> _knownBusy;
    std::uint64_t _assetsFreedSeen = 0;
};

}  // namespace Framework
