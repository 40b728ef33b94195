#pragma once
// The makers' own main activity on the Android side: the current activity, whether its class
// is the expected one, and its launch intent and data URI. Errors of the bridge to Android
// classes (a missing class, field or method) reach the caller. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/android/AndroidJava.h"

namespace Framework {

class VarnokAndroidActivity {
public:
    // The full class name of the makers' main activity (a setting).
    static std::string activityClassName();
    static void SetActivityClassName(std::string value);

    // The class's static "currentActivity" (null when it holds none), looked up afresh;
    // records whether the activity's class name is activityClassName.
    static std::shared_ptr<Engine::Android::JavaObject> GetActivity();
    // The activity, looked up on first use (and again while none was found), also when its
    // class is another; then the error is logged on every call.
    static std::shared_ptr<Engine::Android::JavaObject> Instance();
    // Forgets the activity that Instance keeps (a new activity replaced it).
    static void Forget();
    // The activity's launch intent; null without an activity.
    static std::shared_ptr<Engine::Android::JavaObject> GetIntent();
    // The text of the intent's data URI; none without intent, data or text.
    static std::optional<std::string> GetIntentUri();
};

}  // namespace Framework
