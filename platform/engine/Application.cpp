/*
 * Stores and answers the application's settings, which live in one shared Facts record rather than
 * in Application itself. Getters and setters reach it by handing a small function to WithFacts,
 * and text is returned by value, so a caller's string does not change when the setting does. The
 * persistent data path is worked out on first read unless it was set before. Advertising
 * identifier requests wait in a separate list in Internal::State until
 * AnswerAdvertisingIdentifierRequests takes them and calls them back.
 */
#include "platform/engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

#include "platform/engine/internal/State.h"

namespace Engine {

using Internal::WithFacts;

namespace {

// "$XDG_DATA_HOME/cellblock" when that is absolute (a relative one is to be ignored), else
// "$HOME/.local/share/cellblock", else "<temp folder>/cellblock".
std::string DefaultPersistentDataPath() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative value falls through to HOME. For example, "/srv/data" gives
    // "/srv/data/cellblock", while "data" is passed over.
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "cellblock").string();
    const char* home = std::getenv("HOME");
    // HOME only has to be non-empty; "/home/u" gives "/home/u/.local/share/cellblock".
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".local" / "share" / "cellblock").string();
    std::error_code error;
    // The overload with an error code reports failure without throwing, and "/tmp" then stands in
    // for the temp folder.
    fs::path temp = fs::temp_directory_path(error);
    return ((error ? fs::path("/tmp") : temp) / "cellblock").string();
}

}  // namespace

RuntimePlatform Application::platform() {
    return WithFacts([](Internal::Facts& f) { return f.platform; });
}
bool Application::isMobilePlatform() {
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// Marks the platform as chosen even when the value equals the one already stored, so platformIsSet
// tells a deliberate default from an untouched one.
void Application::SetPlatform(RuntimePlatform value) {
    WithFacts([&](Internal::Facts& f) {
        f.platform = value;
        f.platformSet = true;
    });
}
bool Application::platformIsSet() {
    return WithFacts([](Internal::Facts& f) { return f.platformSet; });
}
bool Application::isEditor() {
    return WithFacts([](Internal::Facts& f) { return f.isEditor; });
}
void Application::SetIsEditor(bool value) {
    WithFacts([&](Internal::Facts& f) { f.isEditor = value; });
}
bool Application::isPlaying() {
    return WithFacts([](Internal::Facts& f) { return f.isPlaying; });
}
void Application::SetIsPlaying(bool value) {
    WithFacts([&](Internal::Facts& f) { f.isPlaying = value; });
}
NetworkReachability Application::internetReachability() {
    return WithFacts([](Internal::Facts& f) { return f.reachability; });
}
void Application::SetInternetReachability(NetworkReachability value) {
    WithFacts([&](Internal::Facts& f) { f.reachability = value; });
}

std::string Application::persistentDataPath() {
    return WithFacts([](Internal::Facts& f) {
        // The flag, not an empty string, decides whether a default is needed, so a path set to
        // empty text stays empty. The first read raises the flag as well: later changes to
        // XDG_DATA_HOME or HOME have no effect while it is up.
        if (!f.persistentDataPathSet) {
            f.persistentDataPath = DefaultPersistentDataPath();
            f.persistentDataPathSet = true;
            std::error_code error;  // a folder that cannot be made shows when it is written to
            // With an error code, a failed creation does not throw, and the path is still
            // returned.
            std::filesystem::create_directories(f.persistentDataPath, error);
        }
        return f.persistentDataPath;
    });
}
// Creates no folder, and by raising the flag keeps a later read from replacing the path with the
// default.
void Application::SetPersistentDataPath(std::string path) {
    WithFacts([&](Internal::Facts& f) {
        f.persistentDataPath = std::move(path);
        f.persistentDataPathSet = true;
    });
}
std::string Application::dataPath() {
    return WithFacts([](Internal::Facts& f) { return f.dataPath; });
}
// Changes this one field only. streamingAssetsPath is stored separately and does not follow a new
// data path.
void Application::SetDataPath(std::string path) {
    WithFacts([&](Internal::Facts& f) { f.dataPath = std::move(path); });
}
std::string Application::streamingAssetsPath() {
    return WithFacts([](Internal::Facts& f) { return f.streamingAssetsPath; });
}
void Application::SetStreamingAssetsPath(std::string path) {
    WithFacts([&](Internal::Facts& f) { f.streamingAssetsPath = std::move(path); });
}
std::string Application::productName() {
    return WithFacts([](Internal::Facts& f) { return f.productName; });
}
void Application::SetProductName(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.productName = std::move(value); });
}
std::string Application::engineVersion() {
    return WithFacts([](Internal::Facts& f) { return f.engineVersion; });
}
void Application::SetEngineVersion(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.engineVersion = std::move(value); });
}
std::string Application::identifier() {
    return WithFacts([](Internal::Facts& f) { return f.identifier; });
}
void Application::SetIdentifier(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.identifier = std::move(value); });
}

// Only queues the callback. An empty std::function is refused here because calling it later would
// throw.
bool Application::RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback) {
    if (!callback) return false;
    Internal::State().advertisingRequests.push_back(std::move(callback));
    return true;
}
void Application::SetAdvertisingIdentifierAnswer(std::string advertisingId, bool trackingEnabled,
                                                 std::string errorMsg) {
    WithFacts([&](Internal::Facts& f) {
        f.advertisingId = std::move(advertisingId);
        f.advertisingTrackingEnabled = trackingEnabled;
        f.advertisingError = std::move(errorMsg);
    });
}
// While a batch is being answered this counts only requests made by its callbacks, since the batch
// has already left the list.
int Application::PendingAdvertisingIdentifierRequests() {
    return static_cast<int>(Internal::State().advertisingRequests.size());
}
void Application::AnswerAdvertisingIdentifierRequests() {
    std::vector<AdvertisingIdentifierCallback> requests;
    // Emptying the shared list before any callback runs means that a callback which asks again
    // lands in the new list and waits for the next call, instead of changing the vector being
    // walked or looping forever.
    requests.swap(Internal::State().advertisingRequests);
    if (requests.empty()) return;
    // Copies the answer once for the whole batch. A callback that sets a new answer does not alter
    // what the remaining callbacks of this batch receive, and the callbacks run after WithFacts
    // has returned.
    const auto [id, tracking, error] = WithFacts([](Internal::Facts& f) {
        return std::tuple(f.advertisingId, f.advertisingTrackingEnabled, f.advertisingError);
    });
    for (const AdvertisingIdentifierCallback& callback : requests) callback(id, tracking, error);
}

int Application::targetFrameRate() {
    return WithFacts([](Internal::Facts& f) { return f.targetFrameRate; });
}
// Stored as given with no range check, so -1 reads back as -1.
void Application::SetTargetFrameRate(int value) {
    WithFacts([&](Internal::Facts& f) { f.targetFrameRate = value; });
}
ThreadPriority Application::backgroundLoadingPriority() {
    return WithFacts([](Internal::Facts& f) { return f.backgroundLoadingPriority; });
}
void Application::SetBackgroundLoadingPriority(ThreadPriority value) {
    WithFacts([&](Internal::Facts& f) { f.backgroundLoadingPriority = value; });
}
StackTraceLogType Application::GetStackTraceLogType(LogType type) {
    // The numeric value of the LogType is the index, so stackTraceLogTypes needs an entry for each
    // kind that is passed, and renumbering LogType shifts the meaning of the entries.
    return WithFacts([&](Internal::Facts& f) { return f.stackTraceLogTypes[static_cast<int>(type)]; });
}
void Application::SetStackTraceLogType(LogType type, StackTraceLogType value) {
    WithFacts([&](Internal::Facts& f) { f.stackTraceLogTypes[static_cast<int>(type)] = value; });
}
bool Application::javaBridgeDebug() {
    return WithFacts([](Internal::Facts& f) { return f.javaBridgeDebug; });
}
void Application::SetJavaBridgeDebug(bool value) {
    WithFacts([&](Internal::Facts& f) { f.javaBridgeDebug = value; });
}

}  // namespace Engine
