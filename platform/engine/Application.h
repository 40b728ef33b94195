#pragma once
// Facts about the application and the device it runs on. They are settings: the program
// and tests set them; Runtime::Reset restores the defaults.

#include <functional>
#include <string>

#include "platform/engine/ILogHandler.h"

namespace Engine {

enum class RuntimePlatform { Android, IPhonePlayer, WindowsPlayer, WebPlayer, LinuxPlayer, OtherPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// How much of the call stack a log message of a kind carries.
enum class StackTraceLogType { None = 0, ScriptOnly = 1, Full = 2 };

// The priority of loading in the background (scene loads, asset loads).
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class Application {
public:
    // Default LinuxPlayer.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);
    // Whether SetPlatform was called since the last reset (the program or a test chose the
    // platform).
    static bool platformIsSet();
    // Whether the platform is a phone's (Android, iPhone).
    static bool isMobilePlatform();
    // Default false.
    static bool isEditor();
    static void SetIsEditor(bool value);
    // Default true: the program is running its frames.
    static bool isPlaying();
    static void SetIsPlaying(bool value);
    // Default ReachableViaLocalAreaNetwork.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability value);

    // Default "$XDG_DATA_HOME/cellblock" (when that is an absolute path), else
    // "$HOME/.local/share/cellblock", else "<temp folder>/cellblock"; the default folder is
    // created when it is first read. A path that is set is used as it is.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Default: the working directory at start (programs run from the project root).
    static std::string dataPath();
    static void SetDataPath(std::string path);
    // Default: dataPath + "/data", the project's default data folder.
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    // The application's identifier (the Android package name); default
    // "com.varnok.cellblock".
    static std::string identifier();
    static void SetIdentifier(std::string value);
    // The product's name; default "Cellblock".
    static std::string productName();
    static void SetProductName(std::string value);
    // The engine's own version; default "1.0".
    static std::string engineVersion();
    static void SetEngineVersion(std::string value);

    // The advertising identifier: (id, tracking enabled, error text; empty on success).
    using AdvertisingIdentifierCallback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg)>;
    // Asks for the advertising identifier; the callback runs on the main thread at the
    // start of the next frame with the answer set then (SetAdvertisingIdentifierAnswer).
    // False, and nothing asked, without a callback.
    static bool RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback);
    // The answer of the request (a setting). Default: an empty id, tracking off, no error.
    static void SetAdvertisingIdentifierAnswer(std::string advertisingId, bool trackingEnabled, std::string errorMsg);
    // Requests made and not yet answered.
    static int PendingAdvertisingIdentifierRequests();
    // Runtime side: answers the requests made before this call, in order.
    static void AnswerAdvertisingIdentifierRequests();

    // Run settings, recorded (nothing here paces frames or threads by them).
    // The frames per second asked for; default -1 (the platform's own rate).
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
    // Default BelowNormal.
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority value);
    // The stack trace that log messages of a kind carry; default ScriptOnly for every kind.
    static StackTraceLogType GetStackTraceLogType(LogType type);
    static void SetStackTraceLogType(LogType type, StackTraceLogType value);
    // The debug output of the Java bridge (Android); default false.
    static bool javaBridgeDebug();
    static void SetJavaBridgeDebug(bool value);
};

}  // namespace Engine
