#pragma once
// Functions over the engine's scene objects: play mode, instantiation and destruction,
// component copies, hierarchy searches and transform resets. Main thread only; no state.

namespace Framework {

class EngineHelper {
public:
    // True when the engine is playing its frames (always, in a build).
    static bool IsPlayingInEditorOrInBuild();
};

}  // namespace Framework
