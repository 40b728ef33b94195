#pragma once
// The cloud debug functions in memory, shared by everyone for the whole run, and their store:
// all functions live together as one compact JSON array in the development prototype store
// (Online::OnlinePrototypeHelper) under the blob name "cloud_debug_functions", one object per
// function with "profileId", "path" and "codeText" (each left out when absent) and
// "HasProcessFunction":true for a function with a compiled "Process". On reading, a missing
// key leaves the empty text and other keys are ignored.
//
// The store traffic runs as routines on the framework's update loop (SystemCore::Updater):
// - a fetch downloads the blob and, when its text reads, makes its functions the list and
//   loads each; a blob the store does not hold (404) is the empty list. Either way the fetch
//   has succeeded (fetchSuccess). A failed download or an unreadable text keeps the list and
//   leaves fetchSuccess clear. Then the end callback runs and every function is loaded again.
// - a save posts the list, only once a fetch has succeeded; a list that cannot be written is
//   kept and nothing is posted.
// - an update cycle (AddEmptyFunction, AddFunction, UpdateFunction, RemoveFunction) waits
//   frame by frame for the cycle before it, fetches, applies its change to the fetched list
//   and saves; when its fetch did not succeed it changes nothing and saves nothing, so a
//   stored list it failed to read is never overwritten.
// All of it runs only while the developer setting cloudDebugFunctions is on and the store's
// address is https (its certificate checked, its access token sent); otherwise each
// operation logs one warning and does nothing, so no code from outside is compiled or run.
//
// Ids and paths compare ordinally. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::Diagnostics {

class CloudDebugFunction;

class CloudDebugFunctionManager {
public:
    using FunctionList = std::vector<std::shared_ptr<CloudDebugFunction>>;

    static constexpr const char* blobId = "cloud_debug_functions";
    static constexpr const char* LogId = "CloudDebugFunctionManager";

    // Cleared when a fetch starts, set when it has read the stored list (or found none).
    static inline bool fetchSuccess = false;
    // An update cycle is running.
    static inline bool isUpdating = false;
    // Cleared when a save starts, set when its upload was accepted.
    static inline bool saveSuccess = false;

    static FunctionList& functions();
    // Sorts the list itself by path and returns a copy of it.
    static FunctionList GetFunctions();
    static std::shared_ptr<CloudDebugFunction> GetFunction(const std::optional<std::string>& id);

    // Starts the fetch routine on the update loop; onEnd (may be empty) runs when it ends.
    static void Fetch(std::function<void()> onEnd = nullptr);
    // Starts the save routine on the update loop.
    static void Save();
    static void AddEmptyFunction(const std::optional<std::string>& path);
    static void AddFunction(const std::optional<std::string>& path, const std::optional<std::string>& codeText);
    // Changes the function of that id, or adds it; an empty id adds a function with a new id.
    // Starts nothing when the function in memory already has that path and code.
    static void UpdateFunction(const std::optional<std::string>& id, const std::optional<std::string>& path,
                               const std::optional<std::string>& codeText);
    static void RemoveFunction(const std::optional<std::string>& id);

    // The list as its stored JSON text; none (logged) when it cannot be written.
    static std::optional<std::string> GetJsonContent();
    // Replaces the list by the functions read from the text and loads each; an unreadable
    // text is logged and keeps the list.
    static void ApplyJsonContent(const std::string& json);
    static bool IsUpdating() { return isUpdating; }

    // The routines themselves, for a caller that waits for their end.
    static Engine::Routine FetchRoutine(std::function<void()> onEnd);
    static Engine::Routine SaveRoutine();

    // Empty list, flags clear.
    static void Reset();

    static void Reflect(TypeBuilder<CloudDebugFunctionManager>& t);

private:
    static void StartCycle(std::function<void()> change);
    static Engine::Routine UpdateCycle(std::function<void()> change);
};

}  // namespace Framework::Diagnostics
