#pragma once
// A fake of the makers' screen-recorder plug-in, for tests: Register puts a class under
// `className` with the static methods "isRecording", "startRecording", "stopRecording" and
// "getLastVideoPath"; stopping leaves the last path `nextVideoPath` (which may be null).

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/android/AndroidJava.h"

namespace Engine::Android {

struct FakeScreenRecorder {
    struct State {
        bool recording = false;
        int starts = 0;
        int stops = 0;
        std::optional<std::string> nextVideoPath;
    };
    std::string className;
    std::shared_ptr<State> state = std::make_shared<State>();

    void Register() const;
    void Unregister() const { JavaClass::Unregister(className); }
};

}  // namespace Engine::Android
