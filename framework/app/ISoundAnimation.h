#pragma once
// An animation a playing-sound handle runs on its sound, once per frame while it runs: the
// handle calls Update every frame and drops the animation when it raises Finished (the
// animation as sender, empty arguments).

#include "core/EventArgs.h"
#include "core/HandlerList.h"

namespace Framework {

class ISoundAnimation {
public:
    using FinishedEvent = EventAccess<ISoundAnimation*, const EventArgs&>;

    virtual ~ISoundAnimation() = default;

    virtual FinishedEvent Finished() = 0;
    virtual void Update() = 0;
    virtual bool IsFinished() const = 0;
};

}  // namespace Framework
