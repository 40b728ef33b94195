#pragma once
// A sound engine behind the sound manager. This form holds what playing by id needs: whether
// the engine knows an id, and the two plays (attached to an emitter, or at a world position).
// What multipleInstances means is up to each engine; delays are in seconds.

#include <memory>
#include <string>

#include "framework/app/PlayingSound.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Transform;
}

namespace Framework {

class ISoundManagerInterface {
public:
    virtual ~ISoundManagerInterface() = default;

    virtual bool HasSoundId(const std::string& soundId) = 0;
    // Attached to the emitter (none: no emitter); the handle or none.
    virtual std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances,
                                               Engine::Transform* emitter, float delay) = 0;
    virtual std::shared_ptr<PlayingSound> Play(const std::string& soundId, bool multipleInstances, Engine::Vector3 pos,
                                               float delay) = 0;
};

}  // namespace Framework
