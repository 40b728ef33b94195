#pragma once
// The eleven stage watches of the frame measurer, which its first and last components start
// and stop between them (each stage starts in one and stops in the other).

#include "framework/diagnostics/profiling/Framewatch.h"

namespace Framework::Diagnostics {

struct FrameWatches {
    Framewatch overheadWatch;
    Framewatch physicsWatch;
    Framewatch fixedUpdateWatch;
    Framewatch internalPhysicWatch;
    Framewatch waitForFixedUpdateWatch;
    Framewatch gameLogicWatch;
    Framewatch updateWatch;
    Framewatch internalAnimationWatch;
    Framewatch lateUpdateWatch;
    Framewatch sceneRenderingWatch;
    Framewatch endOfFrameWatch;
};

}  // namespace Framework::Diagnostics
