#pragma once
// Facts about the application and the device it runs on. They are settings: the program
// and tests set them; Runtime::Reset restores the defaults.

#include <string>

namespace Engine {

enum class RuntimePlatform { Android, IPhonePlayer, WindowsPlayer, WebPlayer, LinuxPlayer, OtherPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Default LinuxPlayer.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);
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
};

}  // namespace Engine
