#pragma once
// The sounds of one match as cellblock-client reports them ("sounds" in a match's JSON): each
// name with how often it played from the making of the counter on: every sound the sound
// manager started (by its id), and the first scene's music each time its source started (by
// the music clip's name). Main thread only.

#include <map>
#include <string>

#include "core/HandlerList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioSource.h"

namespace ClientApp {

class SoundCounts {
public:
    SoundCounts();
    ~SoundCounts();
    SoundCounts(const SoundCounts&) = delete;
    SoundCounts& operator=(const SoundCounts&) = delete;

    std::map<std::string, int> Counts() const;

private:
    std::map<std::string, int> _counts;
    Framework::Handler<const std::string&> _played;
    Engine::Handle<Engine::AudioSource> _music;
    int _musicPlaysBefore = 0;
};

}  // namespace ClientApp
