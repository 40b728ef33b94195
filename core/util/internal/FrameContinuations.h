#pragma once
// The continuations the named events wait on: a step queued here runs once per frame on the
// main thread, from the next frame on, until it answers true. The steps go through the
// main-thread queue of Loom, each check queuing the next one.

#include <functional>

namespace TrackedEvents::Internal {

void RunEachFrameUntilDone(std::function<bool()> step);

}  // namespace TrackedEvents::Internal
