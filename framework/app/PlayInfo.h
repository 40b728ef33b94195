#pragma once
// What a play of the default sound engine is: the sound's record or the asset path of its
// clip, the object it is attached to, its volume (capped at 1 when applied), its spatial
// blend (PanLevel: 0 heard without position, 1 fully positional), whether it loops and
// whether its handle is given back by itself when it finishes.
//
//   PlayInfo(name)              : the clip's path, volume 1, pan 1, no loop, kept
//   PlayInfo(data)              : the record, clip path "", volume 1, pan 1, no loop, kept
//   CreateMusicInfo(name)       : pan 0, looping, kept
//   CreateSoundInfo(name / data): pan 0.3, no loop, given back when finished

#include <memory>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/engine/TransformHandle.h"

namespace Framework::Data {
class SoundData;
}

namespace Framework {

class PlayInfo {
public:
    using SoundRecord = std::shared_ptr<const ::Framework::Data::SoundData>;

    explicit PlayInfo(std::string name) : ClipName(std::move(name)) {}
    explicit PlayInfo(SoundRecord data) : _data(std::move(data)) {}

    static PlayInfo CreateMusicInfo(std::string name);
    static PlayInfo CreateSoundInfo(std::string name);
    static PlayInfo CreateSoundInfo(SoundRecord data);

    // The sound's record, or none.
    const SoundRecord& Data() const { return _data; }
    // The object the sound is attached to; nullptr for none or once the object is gone.
    Engine::Transform* Emitter() const { return _emitter.Get(); }
    void SetEmitter(Engine::Transform* emitter) { _emitter = Engine::TransformHandle(emitter); }

    std::string ClipName;
    float Volume = 1;
    float PanLevel = 1;
    bool Loop = false;
    bool AutoRelease = false;

private:
    static PlayInfo AsSound(PlayInfo info) {
        info.PanLevel = 0.3f;
        info.AutoRelease = true;
        return info;
    }

    SoundRecord _data;
    Engine::TransformHandle _emitter;
};

inline PlayInfo PlayInfo::CreateMusicInfo(std::string name) {
    PlayInfo info(std::move(name));
    info.PanLevel = 0;
    info.Loop = true;
    return info;
}

inline PlayInfo PlayInfo::CreateSoundInfo(std::string name) { return AsSound(PlayInfo(std::move(name))); }

inline PlayInfo PlayInfo::CreateSoundInfo(SoundRecord data) { return AsSound(PlayInfo(std::move(data))); }

}  // namespace Framework
