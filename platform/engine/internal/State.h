#pragma once
// Everything the runtime holds, in one place (reached through State()).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Scene.h"
#include "platform/engine/internal/RoutineRecord.h"
#include "platform/engine/internal/SlotTable.h"

namespace Engine {
class Component;
}

namespace Engine {
enum class FramePhase : int;
}

namespace Engine::Internal {

// The calls of the frame that walk only the behaviours that answer them: whose class gives the
// hook a body of its own (Start, FixedUpdate, Update, LateUpdate, OnGUI), or that are cameras
// (Render).
enum FrameCall : std::uint8_t { CallStart, CallFixedUpdate, CallUpdate, CallLateUpdate, CallRender, CallGui, FrameCallCount };
constexpr std::uint8_t FrameCallBit(FrameCall call) { return static_cast<std::uint8_t>(1u << call); }
constexpr std::uint8_t FrameCallsKnown = 0x80;

struct Facts {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool platformSet = false;
    bool isEditor = false;
    bool isPlaying = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool persistentDataPathSet = false;
    std::string persistentDataPath;
    std::string dataPath;
    std::string streamingAssetsPath;
    std::string identifier = "com.varnok.cellblock";
    std::string deviceName;
    std::string deviceModel;
    std::string operatingSystem;
    std::string graphicsDeviceName;
    std::string deviceUniqueIdentifier;
    std::string advertisingId;
    bool advertisingTrackingEnabled = false;
    std::string advertisingError;
    int screenWidth = 1920;
    int screenHeight = 1080;
    float screenDpi = 96;
    bool safeAreaSet = false;
    Rect safeArea;
    int sleepTimeout = -2;  // SleepTimeout::SystemSetting
    int targetFrameRate = -1;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
    StackTraceLogType stackTraceLogTypes[5] = {StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                               StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                               StackTraceLogType::ScriptOnly};
    bool javaBridgeDebug = false;
    std::string productName = "Cellblock";
    std::string engineVersion = "1.0";
    int deviceType = 3;  // DeviceType::Desktop
    int processorCount = 1;
    int processorFrequency = 0;
    std::string processorType;
    // The device fact that cannot be read (its getter's name) and the error it raises.
    std::string unreadableFact;
    std::string unreadableMessage;

    static Facts Defaults();
};

// One entry of the resource folder: an object registered under a path, or a text the
// resource folder makes a text resource from on load (and again after an unload).
struct ResourceEntry {
    std::string path;
    SlotId object;
    bool isText = false;
    std::string text;
};

struct Clocks {
    std::shared_ptr<IClock> clock;
    double startNow = 0;
    double lastFrameNow = 0;
    int frameCount = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    // `time` when the active scene was loaded.
    double levelLoadTime = 0;
    float timeScale = 1;
    // The fixed step: its length, the scaled time it has reached, and whether a step runs.
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    bool inFixedStep = false;
    // Fixed steps run since the start.
    std::int64_t fixedStepCount = 0;
};

struct RuntimeState {
    // Scene.
    SlotTable<Object> objects;
    // Assets freed since the start (never goes back).
    std::uint64_t assetsFreed = 0;
    // Scene objects, components and assets made since the start (never goes back).
    std::uint64_t objectsCreated = 0;
    std::vector<Component*> components;  // creation order; nullptr once freed, until compacted
    // The first place in components that holds a nullptr (a freed one); NoneFreed when none.
    static constexpr std::size_t NoneFreed = static_cast<std::size_t>(-1);
    std::size_t firstFreedComponent = NoneFreed;
    // Per component class number: its components in creation order (freed ones taken out).
    std::vector<std::vector<Component*>> componentsByClass;
    // The behaviours in calling order (execution order, then creation); those added since the
    // last walk wait in pendingCalls. nullptr once freed, until compacted; callHoles counts
    // those in callOrder.
    std::vector<Component*> callOrder;
    std::size_t callHoles = 0;
    std::vector<Component*> pendingCalls;
    // The list a merge of the pending ones is made in, then copied to the end of callOrder
    // (kept warm).
    std::vector<Component*> mergedCalls;
    // Per call of the frame (FrameCall): the places in callOrder of the behaviours that
    // answer it, ascending; made again from the first place a merge changes, since the places
    // stay put until then. The Start list holds only those that had not started then.
    std::vector<std::uint32_t> frameCalls[FrameCallCount];
    // Per component class number: the frame's calls its behaviours answer (FrameCallBit), with
    // FrameCallsKnown once worked out. Kept across Reset, as the class numbers are.
    std::vector<std::uint8_t> classFrameCalls;
    // The cameras in creation order (Camera::main and allCameras look here).
    std::vector<Component*> cameras;
    int walkDepth = 0;
    // The frame driver's hooks and fixed steps per frame (below 0: from the fixed time step).
    void (*phaseHook)(FramePhase phase) = nullptr;
    void (*animationStep)() = nullptr;
    int fixedStepsPerFrame = -1;
    std::vector<SlotId> destroyQueue;
    std::int64_t nextInstanceId = 1;
    bool inFrame = false;
    bool destroying = false;
    int hookDepth = 0;  // hooks running (Reset is refused inside one)
    // The components copied for each nesting level of Runtime::SendToBehaviours, kept warm.
    std::vector<std::vector<Component*>> reportBuffers;
    std::size_t reportDepth = 0;
    int guiPasses = 1;

    // The loaded scenes in load order (each load gets a new handle), the active one, the
    // scene whose builder is running (0: none), the build list and the operations asked for.
    struct LoadedScene {
        int handle = 0;
        std::string name;
        int buildIndex = -1;
    };
    struct SceneBuild {
        std::string name;
        std::function<void()> build;
    };
    struct SceneOperation {
        std::uint64_t id = 0;
        bool load = false;
        LoadSceneMode mode = LoadSceneMode::Additive;
        int handle = 0;  // of the scene to load or unload
        std::string name;
        int buildIndex = -1;
    };
    std::vector<LoadedScene> scenes{LoadedScene{1, "Main", -1}};
    int activeScene = 1;
    int nextSceneHandle = 2;
    int buildingScene = 0;
    std::vector<SceneBuild> buildScenes;
    std::vector<SceneOperation> sceneOperations;
    std::uint64_t nextSceneOperation = 1;
    std::uint64_t doneSceneOperations = 0;  // every operation up to this id is done
    // The scene-loaded and scene-unloaded handlers by key, in the order they were added.
    std::vector<std::pair<int, std::function<void(const Scene&)>>> sceneLoaded;
    std::vector<std::pair<int, std::function<void(const Scene&)>>> sceneUnloaded;
    int nextSceneLoadedKey = 1;
    // The resources by path.
    std::vector<ResourceEntry> resources;
    std::uint64_t resourceLoads = 0;  // Load calls, found or not
    // The built-in font, once it has been asked for (stale after a reset).
    SlotId builtinFont;
    // The asset bundles loaded and not yet unloaded (stale ids are skipped).
    std::vector<SlotId> bundles;
    // Every temporary render target made (idle or handed out), and the active target.
    std::vector<SlotId> temporaryTargets;
    SlotId activeTarget;

    // Routines.
    SlotTable<RoutineRecord> routines;
    // Records of ended routines, kept for the next starts.
    std::vector<std::unique_ptr<RoutineRecord>> spareRoutineRecords;
    std::vector<SlotId> frameWaiters;  // next frame, seconds, predicate
    std::vector<SlotId> endOfFrameWaiters;
    std::vector<SlotId> fixedStepWaiters;  // the end of the next fixed step
    std::vector<SlotId> routineWaiters;    // another routine's end
    // Buffers the resumption steps swap the lists with, kept warm.
    std::vector<SlotId> resumingWaiters;
    std::vector<SlotId> keptWaiters;
    int runningRoutines = 0;

    Clocks clocks;

    // Advertising-identifier requests waiting for the next frame.
    std::vector<Application::AdvertisingIdentifierCallback> advertisingRequests;

    // Facts are read from any thread; the rest belongs to the main thread.
    std::mutex factsMutex;
    Facts facts = Facts::Defaults();

    std::uint32_t random[4] = {};
};

RuntimeState& State();

// Runs f on the facts under their lock and returns what it returns.
template <class F>
auto WithFacts(F&& f) {
    RuntimeState& state = State();
    std::lock_guard lock(state.factsMutex);
    return f(state.facts);
}

// Reads real time from the given clock (the system clock for nullptr) from now on: real
// time restarts at 0 and the next frame's unscaled time is measured from now.
void StartClock(Clocks& clocks, std::shared_ptr<IClock> clock);
// Clocks back to zero on the given clock (the system clock for nullptr).
void ResetClocks(std::shared_ptr<IClock> clock);
void SeedRandom(std::uint32_t (&state)[4], std::int32_t seed);
void ResetProfiler();
// The 2D gravity and the layer names back to their defaults.
void ResetPhysics2D();
void ResetLayerNames();

}  // namespace Engine::Internal
