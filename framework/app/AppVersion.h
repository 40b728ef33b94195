#pragma once
// Facts about the installed application.

#include <string>

namespace Framework {

class AppVersion {
public:
    static constexpr const char* ProductionEnvironment = "PROD";

    // Whether the application is in play mode: always in a build; inside the editor, while
    // the engine is playing.
    static bool IsPlaying();
    // Whether the application runs inside the engine's editor; false in a device build.
    static bool IsEditor();
    // Whether the platform is Android: the shipped build's platform, so true unless the
    // program or a test has set the engine's platform, then whether that is Android.
    static bool IsAndroid();
    // Whether the platform is iOS: false unless the engine's platform is set to the iPhone
    // player.
    static bool IsIPhone();

    // The application's version name ("1.4.2"); a setting of the program, empty until set.
    static std::string VersionName();
    static void SetVersionName(std::string value);

    // The application's build number as decimal text ("142"); a setting of the program,
    // empty until set.
    static std::string VersionBuild();
    static void SetVersionBuild(std::string value);

    // The application's environment name: "PROD" (the shipped build's) unless the program
    // or a test sets another ("DEV", "QA"); a setting, never a constant.
    static std::string Environment();
    static void SetEnvironment(std::string value);

    // The short name of the platform the program runs on ("Android", "iOS", "Windows",
    // "Unknown").
    static std::string RuntimePlatform();
};

}  // namespace Framework
