#pragma once
// A fake of the makers' own main activity, for tests, and the name of their device-information
// plug-in's callback interface.
//
// FakeMainActivity registers a class under `className` whose static field "currentActivity"
// is an activity with the launch intent of `launch` (see FakeActivity), "getClass" giving a
// class object whose "getName" is `reportedClassName` (the class name itself when empty), and
// an instance method "ShareMedia" that records its five arguments (subject, body, file paths
// or null, MIME type, chooser title) in `shares`.
//
// DeviceInfoCallback names the device-information plug-in's callback interface and its two
// methods, which the plug-in calls on a thread of its own.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/android/AndroidJava.h"

namespace Engine::Android {

struct FakeMainActivity {
    std::string className;
    std::string reportedClassName;
    FakeActivity launch;
    // What each ShareMedia call was given.
    std::shared_ptr<std::vector<std::vector<JavaValue>>> shares = std::make_shared<std::vector<std::vector<JavaValue>>>();

    void Register() const;
    void Unregister() const { JavaClass::Unregister(className); }
};

struct DeviceInfoCallback {
    static constexpr const char* kInterface = "com.varnok.deviceinfo.DeviceInfoCallback";
    static constexpr const char* kComplete = "GetAdvertisingIdComplete";
    static constexpr const char* kFail = "GetAdvertisingIdFail";
};

}  // namespace Engine::Android
