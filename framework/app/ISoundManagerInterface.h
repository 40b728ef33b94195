#pragma once
// A sound engine behind the sound manager: its two volumes, whether it knows an id, the two
// plays (attached to an emitter, or at a world position), the giving back of its handles,
// and the operations of an event-driven audio middleware (banks, sessions, game parameters,
// states, posted events, music pause, enable states). What multipleInstances means is up to
// each engine; delays are in seconds.
//
// Neither engine of this program acts on the middleware operations, nor on Init, Stop,
// InitSound, GetSound, ReleaseSounds or ReleaseSound unless it says so: their forms here do
// nothing and answer false or none, so that an engine overrides only what it acts on.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/PlayInfo.h"
#include "framework/app/PlayingSound.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Framework {

class ISoundManagerInterface {
public:
    using BankList = std::vector<std::string>;
    using PackageMap = std::map<std::string, std::vector<std::string>>;

    virtual ~ISoundManagerInterface() = default;

    virtual float SFXVolume() const = 0;
    virtual void SetSFXVolume(float value) = 0;
    virtual float BGMVolume() const = 0;
    virtual void SetBGMVolume(float value) = 0;
    // The start-up hook.
    virtual void Init(const BankList& availableBanks, const PackageMap& packages) {
        (void)availableBanks;
        (void)packages;
    }
    // Whether the engine took the bank.
    virtual bool LoadBank(const std::string& bank) {
        (void)bank;
        return false;
    }
    // A sound-bank package was updated on disk.
    virtual void OnSoundBankUpdated(const std::string& packageName) { (void)packageName; }
    virtual void SessionStart() {}
    virtual void SessionEnd() {}
    virtual bool HasSoundId(const std::string& soundId) = 0;
    // Attached to the emitter (none: no emitter); the handle or none.
    virtual std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances,
                                               Engine::Transform* emitter, float delay) = 0;
    virtual std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Vector3 pos,
                                               float delay) = 0;
    // Whether the engine stopped the sound.
    virtual bool Stop(const PlayInfo& info) {
        (void)info;
        return false;
    }
    // Prepared without playing.
    virtual std::shared_ptr<PlayingSound> InitSound(const std::string& soundId, Engine::Transform* emitter) {
        (void)soundId;
        (void)emitter;
        return nullptr;
    }
    // A playing sound found by name.
    virtual std::shared_ptr<PlayingSound> GetSound(const std::string& name) {
        (void)name;
        return nullptr;
    }
    // Releases the engine's cached sound data.
    virtual void ReleaseSounds() {}
    // Takes back a handle this engine gave out.
    virtual void ReleaseSound(PlayingSound* sound) { (void)sound; }
    // Whether the engine took the parameter.
    virtual bool SetGameParameter(const std::string& parameterName, float value) {
        (void)parameterName;
        (void)value;
        return false;
    }
    virtual bool SetGameParameter(const std::string& parameterName, std::int32_t value) {
        (void)parameterName;
        (void)value;
        return false;
    }
    virtual bool SetGameParameter(const std::string& parameterName, float value, Engine::GameObject* target) {
        (void)parameterName;
        (void)value;
        (void)target;
        return false;
    }
    virtual bool SetGameParameter(const std::string& parameterName, std::int32_t value, Engine::GameObject* target) {
        (void)parameterName;
        (void)value;
        (void)target;
        return false;
    }
    virtual void SetGlobalState(const std::string& stateGroup, const std::string& state) {
        (void)stateGroup;
        (void)state;
    }
    virtual void PostEvent(const std::string& soundEvent) { (void)soundEvent; }
    virtual void PostSpecialEvent(const std::string& eventName) { (void)eventName; }
    virtual void PauseAllMusic() {}
    virtual void ResumePausedMusic() {}
    virtual void SetMusicEnabledState(bool enabled) { (void)enabled; }
    virtual void SetSfxEnabledState(bool enabled) { (void)enabled; }
    virtual void StopAllSoundsExcept(const std::vector<std::string>& exceptions) { (void)exceptions; }
    virtual void ClearAll() {}
};

}  // namespace Framework
