#pragma once
// The makers' screen-recorder plug-in on Android. Its class is opened on first use and kept; a
// failed opening leaves it unset, so the next call tries again. Errors of the bridge reach the
// caller. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/android/AndroidJava.h"

namespace Framework {

class VarnokScreenRecorderAndroid {
public:
    // The plug-in class's full name (a setting); setting it forgets the opened class.
    static std::string screenRecordClass();
    static void SetScreenRecordClass(std::string value);

    static std::shared_ptr<Engine::Android::JavaClass> screenRecordClassObject();
    static bool IsRecording();
    static void StartRecording();
    // Stops, then keeps the plug-in's last video path.
    static void StopRecording();
    // The path of the last finished recording as the plug-in gave it; none before a stop and
    // when the plug-in answered null.
    static std::optional<std::string> lastVideoPath();
    // Back to nothing opened and no path.
    static void Reset();
};

}  // namespace Framework
