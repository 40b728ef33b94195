#pragma once
// The one entry point through which the program plays sounds: a front over an ordered list of
// sound engines. A request that names a sound goes to the first engine, in list order, that
// knows the id; an engine later in the list that also knows it is never asked. An empty id,
// or one no engine knows, plays nothing and answers none, without a message. Settings and
// global signals go to every engine, in list order; the volumes read are the first engine's
// (1 with no engine). The front keeps no settings of its own.
//
// Engines join the list with AddSoundInterface and stay for the rest of the run, or, when they
// are scene components, until they are destroyed. The front
// also tells the handlers of SoundBankUpdated, then every engine, of updated sound banks.
// Main thread only.
//
// Instantiate and Data belong to the sound library (framework/app/sound), which makes the
// camera follower and the default engine and reads the game data; only its users call them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/HandlerList.h"
#include "framework/app/ISoundManagerInterface.h"
#include "framework/app/PlayInfo.h"
#include "framework/app/PlayingSound.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Framework::Data {
class SoundDataManager;
}

namespace Framework {

class SoundManager {
public:
    static constexpr const char* LogId = "Sound";
    // Flag bits of Instantiate: the default engine; two kinds with no engine in this program.
    static constexpr std::int32_t SoundInterface_Default = 1;
    static constexpr std::int32_t SoundInterface_Advanced = 2;
    static constexpr std::int32_t SoundInterface_WWise = 4;

    // The front, made on first use.
    static SoundManager* Instance();

    // Inserts the engine at index `priority` when that is below the number of engines,
    // otherwise appends it.
    static void AddSoundInterface(std::shared_ptr<ISoundManagerInterface> engine, int priority);
    static const std::vector<std::shared_ptr<ISoundManagerInterface>>& interfaces() { return Interfaces(); }
    // Takes an engine that is being destroyed out of the list (an engine that is a scene
    // component cannot answer once its object is gone); nothing for one not in the list.
    static void RemoveSoundInterface(const ISoundManagerInterface* engine);

    // The start-up of the sound system: a new persistent "MainCameraFollower" object that
    // keeps to the main camera (its transform becomes mainCameraFollower), the default engine
    // registered with priority 10 when the flag SoundInterface_Default is given, then Init of
    // every engine in list order. Each call makes another follower (and engine). (Sound
    // library.)
    static SoundManager* Instantiate(std::int32_t soundInterfaces, const ISoundManagerInterface::BankList& availableBanks,
                                     const ISoundManagerInterface::PackageMap& packages);
    // The sound data manager registered with the game data, or nullptr. (Sound library.)
    static ::Framework::Data::SoundDataManager* Data();
    // The newest camera follower made by Instantiate; nullptr before, or once it is gone.
    static Engine::Transform* mainCameraFollower();
    static void SetMainCameraFollower(Engine::Transform* follower);
    // False when the device model begins with one of the models known to play no audio.
    static bool DeviceCanPlayAudio();
    static bool DeviceCanPlayAudio(std::string_view deviceModel);

    // Every form: none at once for an empty id; otherwise the play of the first engine that
    // knows the id, none when no engine does.
    // Several instances allowed, no emitter.
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, float delay = 0);
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, float delay);
    // At a world position, several instances allowed, at once.
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, Engine::Vector3 pos);
    // Attached to the emitter, several instances allowed, at once.
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, Engine::Transform* emitter);
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Vector3 pos,
                                       float delay);
    std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Transform* emitter,
                                       float delay);

    // The first engine's volume; 1 with no engine.
    float SFXVolume() const;
    float BGMVolume() const;
    // Set on every engine.
    void SetSFXVolume(float value);
    void SetBGMVolume(float value);
    // Engines in order until one takes it; false when none does.
    bool LoadBank(const std::string& bank);
    bool Stop(const PlayInfo& info);
    // Engines in order; the first handle given, else none.
    std::shared_ptr<PlayingSound> InitSound(const std::string& soundId, Engine::Transform* emitter);
    std::shared_ptr<PlayingSound> GetSound(const std::string& name);
    // Engines in order until one takes it.
    void SetGameParameter(const std::string& parameterName, float value);
    void SetGameParameter(const std::string& parameterName, std::int32_t value);
    void SetGameParameter(const std::string& parameterName, float value, Engine::GameObject* target);
    void SetGameParameter(const std::string& parameterName, std::int32_t value, Engine::GameObject* target);
    // To the engine that owns the handle.
    void ReleaseSound(PlayingSound* sound);
    // To every engine, in list order.
    void SessionStart();
    void SessionEnd();
    void ReleaseSounds();
    void SetGlobalState(const std::string& stateGroup, const std::string& state);
    void PostEvent(const std::string& soundEvent);
    void PostSpecialEvent(const std::string& eventName);
    void PauseAllMusic();
    void ResumePausedMusic();
    void SetMusicEnabledState(bool enabled);
    void SetSfxEnabledState(bool enabled);
    void StopAllSoundsExcept(const std::vector<std::string>& exceptions);
    void ClearAll();

    // Handlers take the id of every sound an engine has started (a play that answered a
    // handle), after the play; a play that no engine knows or that its engine drops is not
    // told.
    static EventAccess<const std::string&> Played() { return {PlayedList(), EventAccess<const std::string&>::Adding::Combine}; }

    // Handlers take the package name whose sound bank changed.
    static EventAccess<const std::string&> SoundBankUpdated() {
        return {Banks(), EventAccess<const std::string&>::Adding::Combine};
    }
    // Tells the handlers, then every registered sound engine, that the package's sound bank
    // was updated.
    static void OnSoundBankUpdated(const std::string& packageName);

private:
    // The first engine that knows the id; nullptr for an empty id or when none does.
    static ISoundManagerInterface* EngineFor(const std::string& soundId);
    static std::vector<std::shared_ptr<ISoundManagerInterface>>& Interfaces();
    static HandlerList<const std::string&>& PlayedList() {
        static HandlerList<const std::string&> list;
        return list;
    }
    // The play's handle, after telling the Played handlers when there is one.
    static std::shared_ptr<PlayingSound> Started(const std::string& soundId, std::shared_ptr<PlayingSound> sound) {
        if (sound) PlayedList().Raise(soundId);
        return sound;
    }
    static HandlerList<const std::string&>& Banks() {
        static HandlerList<const std::string&> list;
        return list;
    }
    // Calls the operation on every engine in list order (by index: an engine that registers
    // meanwhile is not lost track of).
    template <class Operation>
    static void ForEachEngine(Operation&& operation) {
        const std::vector<std::shared_ptr<ISoundManagerInterface>>& engines = Interfaces();
        for (std::size_t i = 0; i < engines.size(); ++i) operation(*engines[i]);
    }
    // Calls the operation on the engines in list order until one answers true.
    template <class Operation>
    static bool FirstTaking(Operation&& operation) {
        const std::vector<std::shared_ptr<ISoundManagerInterface>>& engines = Interfaces();
        for (std::size_t i = 0; i < engines.size(); ++i)
            if (operation(*engines[i])) return true;
        return false;
    }
};

}  // namespace Framework
