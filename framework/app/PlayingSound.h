#pragma once
// The handle of a playing sound, given out by the sound engine that plays it. This form
// carries the engine that owns the handle and the sound's name.

#include <string>

namespace Framework {

class ISoundManagerInterface;

class PlayingSound {
public:
    virtual ~PlayingSound() = default;

    // The engine that gave out the handle.
    ISoundManagerInterface* owner = nullptr;
    std::string name;
};

}  // namespace Framework
