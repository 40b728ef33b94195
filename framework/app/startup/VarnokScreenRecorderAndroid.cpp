#include "framework/app/startup/VarnokScreenRecorderAndroid.h"

#include <utility>

namespace Framework {

using Engine::Android::JavaClass;
using Engine::Android::JavaValue;

namespace {
struct RecorderState {
    std::string className = "com.varnok.screenrecorder.ScreenRecorder";
    std::shared_ptr<JavaClass> classObject;
    std::optional<std::string> lastVideoPath;
};
RecorderState& RecorderStateOf() {
    static RecorderState state;
    return state;
}
}  // namespace

std::string VarnokScreenRecorderAndroid::screenRecordClass() { return RecorderStateOf().className; }

void VarnokScreenRecorderAndroid::SetScreenRecordClass(std::string value) {
    RecorderStateOf().className = std::move(value);
    RecorderStateOf().classObject = nullptr;
}

std::shared_ptr<JavaClass> VarnokScreenRecorderAndroid::screenRecordClassObject() {
    RecorderState& state = RecorderStateOf();
    if (!state.classObject) state.classObject = JavaClass::Find(state.className);
    return state.classObject;
}

bool VarnokScreenRecorderAndroid::IsRecording() {
    const JavaValue answer = screenRecordClassObject()->Call("isRecording");
    const bool* recording = std::get_if<bool>(&answer);
    return recording != nullptr && *recording;
}

void VarnokScreenRecorderAndroid::StartRecording() { screenRecordClassObject()->Call("startRecording"); }

void VarnokScreenRecorderAndroid::StopRecording() {
    const auto plugin = screenRecordClassObject();
    plugin->Call("stopRecording");
    const JavaValue path = plugin->Call("getLastVideoPath");
    const auto* text = std::get_if<std::string>(&path);
    RecorderStateOf().lastVideoPath = text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string> VarnokScreenRecorderAndroid::lastVideoPath() { return RecorderStateOf().lastVideoPath; }

void VarnokScreenRecorderAndroid::Reset() {
    RecorderStateOf().classObject = nullptr;
    RecorderStateOf().lastVideoPath = std::nullopt;
}

}  // namespace Framework
