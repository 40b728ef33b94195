#pragma once
// The framework's default sound engine: it plays the sounds of the game data's sound
// records, a sound id being a record's id and the record naming the clip's asset path. Clips
// are loaded once through the asset manager and kept by path until ReleaseSounds. Each sound
// plays on a pooled source object ("AvailableSound" while idle, under the hidden root
// "SoundManager", which survives scene loads) parented to its emitter, or, without one, to
// the camera root (a second "SoundManager" under the main camera at creation) or the root.
// An emitter carries a SoundEmitterBehaviour counting the engine's sounds under it. Handles
// are pooled too (24 sources and 24 handles made at creation, more on demand), so repeated
// plays make nothing once the pools are warm.
//
// A play with several instances is a sound (spatial blend 0.3, given back by itself at the
// end of its clip); one without is music (spatial blend 0, looping, kept until given back).
// The delay is not used: a sound starts as soon as its clip is there. A position play gives
// none. A clip that cannot be loaded is logged with its path and the play's handle goes back
// to the pool unbound; without an asset manager the play is logged and gives none. The
// volumes are only stored. Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/Pool.h"
#include "framework/app/ISoundManagerInterface.h"
#include "framework/app/PlayInfo.h"
#include "framework/app/PlayingSoundDefault.h"
#include "framework/assets/LoadAssetResult.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework {

class SoundManagerDefault final : public ISoundManagerInterface {
public:
    static constexpr const char* AvailableSound = "AvailableSound";
    static constexpr int StartSize = 24;

    SoundManagerDefault();
    SoundManagerDefault(const SoundManagerDefault&) = delete;
    SoundManagerDefault& operator=(const SoundManagerDefault&) = delete;

    float SFXVolume() const override { return _sfxVolume; }
    void SetSFXVolume(float value) override { _sfxVolume = value; }
    float BGMVolume() const override { return _bgmVolume; }
    void SetBGMVolume(float value) override { _bgmVolume = value; }
    // Whether the registered sound data manager holds a record of that id.
    bool HasSoundId(const std::string& soundId) override;
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Transform* emitter,
                                       float delay) override;
    // None: this engine plays nothing at positions.
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Vector3 pos,
                                       float delay) override;
    // One reference of every cached clip released at the asset manager; the cache emptied.
    // Sounds that play go on.
    void ReleaseSounds() override;
    // The handle and its source object back to the pools (nothing for a handle this engine
    // does not play).
    void ReleaseSound(PlayingSound* sound) override;

    void StartSound(Engine::AudioClip* clip, const std::shared_ptr<PlayingSoundDefault>& handle, const PlayInfo& info);
    void PlaySoundCallback(const AssetManagement::LoadAssetResult& result, const PlayInfo& info,
                           const std::shared_ptr<PlayingSoundDefault>& handle);
    // The object a sound of that emitter is parented to (a marker added to an emitter).
    Engine::Transform* GetParent(Engine::Transform* emitter);
    Engine::GameObject* CreateAudioSource();
    std::shared_ptr<PlayingSoundDefault> CreatePlayingSound();

    Engine::GameObject* root() const { return _root.Get(); }
    Engine::GameObject* cameraRoot() const { return _cameraRoot.Get(); }
    // The handles bound to a source, in no particular order.
    const std::vector<std::shared_ptr<PlayingSoundDefault>>& playingSounds() const { return _playingSounds; }
    bool IsCached(const std::string& clipPath) const;
    int FreeSourceCount() const { return _sourcePool.FreeItemsCount(); }
    int FreeHandleCount() const { return _playingPool.FreeItemsCount(); }

private:
    using PoolEntry = Engine::Handle<Engine::GameObject>;
    // A pooled idle source object (made anew for entries whose object is gone).
    Engine::GameObject* TakeSourceObject(std::shared_ptr<PoolEntry>& entry);
    // An unbound handle back to the pool.
    void GiveBack(const std::shared_ptr<PlayingSoundDefault>& handle);

    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::GameObject> _cameraRoot;
    Pool<PoolEntry> _sourcePool;
    Pool<PlayingSoundDefault> _playingPool;
    std::vector<std::shared_ptr<PlayingSoundDefault>> _playingSounds;
    std::unordered_map<std::string, Engine::Handle<Engine::AudioClip>> _soundsMap;
    float _sfxVolume = 0;
    float _bgmVolume = 0;
};

}  // namespace Framework
