#pragma once
// Facts about the installed application.

namespace Framework {

class AppVersion {
public:
    // Whether the application is in play mode: always in a build; inside the editor, while
    // the engine is playing.
    static bool IsPlaying();
};

}  // namespace Framework
