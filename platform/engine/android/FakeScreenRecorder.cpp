/*
 * Registers a fake recorder whose methods all work on one shared state, so a test can change the
 * state or read it after registration.
 */
#include "platform/engine/android/FakeScreenRecorder.h"

namespace Engine::Android {

void FakeScreenRecorder::Register() const {
    auto cls = std::make_shared<JavaClass>();
    cls->Define("isRecording", [state = state](const std::vector<JavaValue>&) -> JavaValue { return state->recording; });
    cls->Define("startRecording", [state = state](const std::vector<JavaValue>&) -> JavaValue {
        // Set without checking the old value: two starts in a row count 2 and leave recording on.
        state->recording = true;
        ++state->starts;
        return {};
    });
    cls->Define("stopRecording", [state = state](const std::vector<JavaValue>&) -> JavaValue {
        state->recording = false;
        ++state->stops;
        return {};
    });
    cls->Define("getLastVideoPath", [state = state](const std::vector<JavaValue>&) -> JavaValue {
        // An unset path is given as a Java null, not as an empty text.
        if (!state->nextVideoPath) return {};
        return *state->nextVideoPath;
    });
    JavaClass::Register(className, cls);
}

}  // namespace Engine::Android
