#pragma once
// The one entry point through which the program plays sounds: a front over an ordered list of
// sound engines. A request that names a sound goes to the first engine, in list order, that
// knows the id; an engine later in the list that also knows it is never asked. An empty id,
// or one no engine knows, plays nothing and answers none, without a message.
//
// Engines join the list with AddSoundInterface and stay for the rest of the run. The front
// also tells the registered engines' bank handlers of updated sound banks. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "framework/app/ISoundManagerInterface.h"
#include "framework/app/PlayingSound.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Transform;
}

namespace Framework {

class SoundManager {
public:
    static constexpr const char* LogId = "Sound";

    // The front, made on first use.
    static SoundManager* Instance();

    // Inserts the engine at index `priority` when that is below the number of engines,
    // otherwise appends it.
    static void AddSoundInterface(std::shared_ptr<ISoundManagerInterface> engine, int priority);
    static const std::vector<std::shared_ptr<ISoundManagerInterface>>& interfaces() { return Interfaces(); }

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

    // Handlers take the package name whose sound bank changed.
    static EventAccess<const std::string&> SoundBankUpdated() {
        return {Banks(), EventAccess<const std::string&>::Adding::Combine};
    }
    // Tells every registered sound engine that the package's sound bank was updated.
    static void OnSoundBankUpdated(const std::string& packageName) { Banks().Raise(packageName); }

private:
    // The first engine that knows the id; nullptr for an empty id or when none does.
    static ISoundManagerInterface* EngineFor(const std::string& soundId);
    static std::vector<std::shared_ptr<ISoundManagerInterface>>& Interfaces();
    static HandlerList<const std::string&>& Banks() {
        static HandlerList<const std::string&> list;
        return list;
    }
};

}  // namespace Framework
