#pragma once
// The main thread's queue of continuations that the named events wait on: a step queued
// here runs once per frame, from the next frame on, until it answers true. The queue lives
// on a hidden scene component made when it is first needed (and made again after it was
// destroyed, as a runtime reset does). Main thread only.

#include <functional>

namespace TrackedEvents::Internal {

void RunEachFrameUntilDone(std::function<bool()> step);

}  // namespace TrackedEvents::Internal
