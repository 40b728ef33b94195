#pragma once
// Facts about the installed application and the build: its version name and build number, its
// environment and platform, the Android API level, a device report for the debug screens, and
// the comparison of version texts.

#include <optional>
#include <string>
#include <vector>

namespace Framework {

class AppVersion {
public:
    // A version of two numbers ("9.0").
    struct OSVersion {
        int major = 0;
        int minor = 0;
        friend bool operator==(const OSVersion&, const OSVersion&) = default;
    };
    // The two texts of the device report: labels and values, one row a line, the same count.
    struct DeviceInfo {
        std::string labels;
        std::string values;
    };

    static constexpr const char* ProductionEnvironment = "PROD";
    static constexpr const char* Platform = "Android";
    static constexpr bool IsMaster = true;
    static constexpr bool IsDebug = false;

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

    // The application's version name ("1.4.2"): the build's (CELLBLOCK_VERSION_NAME, which
    // CMake sets from the project's version) unless set.
    static std::string VersionName();
    static void SetVersionName(std::string value);

    // The application's build number as decimal text ("142"): the build's
    // (CELLBLOCK_VERSION_BUILD) unless set.
    static std::string VersionBuild();
    static void SetVersionBuild(std::string value);

    // The application's environment name: "PROD" (the shipped build's) unless the program
    // or a test sets another ("DEV", "QA"); a setting, never a constant.
    static std::string Environment();
    static void SetEnvironment(std::string value);

    // The short name of the platform the program runs on ("Android", "iOS", "Windows",
    // "Unknown").
    static std::string RuntimePlatform();

    // The number after the last "API-" that follows "Android" in the engine's operating-system
    // description ("Android OS 9 / API-28 (PPR1)" gives 28); 0 when there is none.
    static int AndroidApiLevel();
    // The operating-system description without any "Android OS API-", read as a whole number
    // n (0 when it is not one), as the version n.0.
    static OSVersion GetOSVersion();

    // 1 when the first version is higher, -1 when lower, 0 when equal. Versions are numbers
    // separated by "."; missing positions count as 0 ("1.2" equals "1.2.0"). A piece that is
    // not a 32-bit number (an empty one included) gives no result and logs the format error.
    static std::optional<int> CompareVersion(const std::string& version0, const std::string& version1);
    // The version compared with VersionName.
    static std::optional<int> CompareVersion(const std::string& version);
    static std::optional<int> CompareVersion(const std::vector<int>& version);
    static int CompareVersion(const std::vector<int>& version0, const std::vector<int>& version1);
    // The numbers of a version text; a piece that is not a number raises FormatException
    // (OverflowException for one outside 32 bits).
    static std::vector<int> CastToVersionArray(const std::string& version);

    // The device report of the debug screens: product, platform, versions, device, processor
    // and build facts. A fact that cannot be read ends it with a row of the error's message and
    // its trace, and the error is logged.
    static DeviceInfo GetDeviceInfo();
};

}  // namespace Framework
