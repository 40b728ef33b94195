/*
 * Brings the application up in two phases. Awake runs PrepareGameLoading straight through: it sets
 * engine options, creates the managers and builds the task queue. StartOthers then starts that
 * queue at the end of the frame, and its end handlers switch on tracking and local saving. The
 * steps pass results through singletons, SystemCore::config() and objects found by name, so their
 * order matters. OnDestroy takes back the registrations whose handles or keys were kept in
 * members.
 */
#include "framework/app/startup/MainBase.h"

#include <cstdint>
#include <limits>
#include <set>
#include <typeinfo>

#include "core/CoroutineTask.h"
#include "core/Log.h"
#include "core/SimpleTask.h"
#include "core/SystemUpdater.h"
#include "core/TaskQueue.h"
#include "framework/app/startup/AssetsListProcessor.h"
#include "framework/app/startup/StartupHooks.h"
#include "framework/app/startup/StartupModule.h"
#include "framework/app/LocalNotificationManager.h"
#include "framework/app/notifications/LocalNotificationAdapter_Android.h"
#include "framework/app/TrustedClock.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/assets/AssetBundleProcessor.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/ImageProcessor.h"
#include "framework/assets/SoundProcessor.h"
#include "framework/assets/TextProcessor.h"
#include "framework/assets/patch/PatchHelper.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/data/DataProcessor.h"
#include "framework/data/GameDataBrokerLoader.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/script/program/ScriptProcessor.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/GUIProcessor.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/base/Clock.h"
#include "platform/base/Demangle.h"
#include "platform/base/Format.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/UnhandledExceptions.h"
#include "platform/tween/TweenSettings.h"
#include "platform/engine/Waits.h"

namespace Framework {

using AssetManagement::AssetManager;

namespace {

// InitUI searches for and assigns this name, and FillRuntimeReferences builds the camera path from
// it, so a root in a scene must carry exactly this text.
constexpr const char* uiRootName = "UI Root";
// The scene names the log keeps as "lastLoadScene".
constexpr int mainBaseLoadedScenesKept = 5;
// Reserved room of the tween library.
constexpr int mainBaseTweensCapacity = 100;
constexpr int mainBaseSequencesCapacity = 30;
// At 60 frames per second a frame has about 16.7 ms.
constexpr int mainBaseFrameRate = 60;

// The entry component's log viewer, or null.
Engine::LogViewer* MainBaseReporter() {
    // The configuration holds the entry component as a plain Behaviour. The cast gives null both
    // for an unset handle and for a component of another class, and the callers then do nothing.
    auto* entry = dynamic_cast<MainBase*>(SystemCore::config().MainComponent.Get());
    return entry != nullptr ? entry->reporter.Get() : nullptr;
}

// The ticks are subtracted as they are and only then divided as doubles, so parts of a millisecond
// survive: half of kTicksPerMillisecond gives 0.5. The result is negative when the clock was set
// back between the two readings.
double MainBaseMillisecondsBetween(const Base::DateTime& from, const Base::DateTime& to) {
    return static_cast<double>(to.Ticks() - from.Ticks()) / static_cast<double>(Base::DateTime::kTicksPerMillisecond);
}

}  // namespace

// Defined here because the header only forward-declares TaskQueue, and the unique_ptr member needs
// the complete type to delete it.
MainBase::~MainBase() = default;

AssetManager::Processors MainBase::Processors() {
    RegisterStartupModule();
    // Every call builds new processor objects, so two callers share none of them.
    AssetManager::Processors processors{
        std::make_shared<AssetManagement::DefaultProcessor>(), std::make_shared<AssetManagement::AssetBundleProcessor>(),
        std::make_shared<AssetManagement::ImageProcessor>(),   std::make_shared<AssetManagement::SoundProcessor>(),
        std::make_shared<AssetManagement::TextProcessor>(),    std::make_shared<Data::DataProcessor>(),
        std::make_shared<QuorWin::GUIProcessor>(),     std::make_shared<QuorScript::ScriptProcessor>(),
        std::make_shared<AssetsListProcessor>()};
    return processors;
}

void MainBase::Awake() {
    // Taken before anything else, so that the "duration" of both loading events includes the whole
    // start-up sequence.
    _startDate = Base::Clock::Now();
    // Local notifications go to the Android plug-in.
    LocalNotificationAdapter_Android::Install();
    // Read before the sequence runs, so a game's InitializeGameConfig that changes the resolution
    // does not alter the recorded value.
    _initialResolution = Engine::Screen::currentResolution();
    PrepareGameLoading();
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void MainBase::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) BackButtonProcess();
}

void MainBase::OnDestroy() {
    // The filler's lambda captures this, so it has to leave the tracking manager before the
    // component goes. It is empty when the object is destroyed before the queue has ended, since
    // InitializeTracking is what sets it.
    if (_trackingFiller) TrackingManager::Instance()->FillCustomProperties().Remove(_trackingFiller);
    // A key of zero or more means registered; -1 means there is nothing to remove.
    if (_sceneLoadedKey >= 0) Engine::SceneManager::RemoveSceneLoaded(_sceneLoadedKey);
    if (_unhandledExceptionKey >= 0) Engine::UnhandledExceptions::Remove(_unhandledExceptionKey);
    // Back to the unregistered state, so a second call removes nothing and InitialSetups could
    // register again.
    _unhandledExceptionKey = -1;
    _sceneLoadedKey = -1;
    // EndSession
    if (StartupHooks::AnalyticsSessionEnd) StartupHooks::AnalyticsSessionEnd();
}

double MainBase::SecondsSinceStart() const {
    // 2500 ms gives 2.5. The value follows the device clock, so it jumps when that clock is
    // changed.
    return MainBaseMillisecondsBetween(_startDate, Base::Clock::Now()) / 1000.0;
}

void MainBase::HandleUnhandledException(const std::string& sender, const std::string& senderType,
                                        const std::exception_ptr& exception) {
    const std::string intro = "Exception not handled for object " + sender + " of type " + senderType;
    if (exception) {
        // An exception_ptr can only be examined by throwing it again. Objects derived from
        // std::exception are logged with their details; anything else falls through the empty
        // handler to the plain error below.
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            Log::Exception(e, intro);
            return;
        } catch (...) {
        }
    }
    // The intro is passed as an argument and not as the format, so braces in an object's name are
    // not taken for placeholders.
    Log::Error("{0}", intro);
}

void MainBase::ToggleReporter() {
    if (Engine::LogViewer* viewer = MainBaseReporter()) viewer->Show();
}

void MainBase::ForceReporterPop() {
    if (Engine::LogViewer* viewer = MainBaseReporter()) viewer->forceErrorDisplay = true;
}

// Not a step of PrepareGameLoading. The adapter is handed over even when it is null; an unset hook
// skips the call, as with the other StartupHooks used here.
void MainBase::InitAds() {
    if (StartupHooks::AdsStart) StartupHooks::AdsStart(adsAdapter);
}

void MainBase::InitUI() {
    if (Engine::GameObject* existing = Engine::GameObject::Find(uiRootName)) {
        Engine::Object::DontDestroyOnLoad(existing);
        return;
    }
    // The template itself stays untouched: only the copy made from it is renamed and kept.
    const Engine::GameObject* original = Engine::Resources::Load(QuorWin::DefaultElementTemplates::UIRootPath);
    if (original == nullptr) {
        Log::Error("Could not find the UI root template {0}", std::string(QuorWin::DefaultElementTemplates::UIRootPath));
        return;
    }
    Engine::GameObject* root = Engine::Object::Instantiate(original);
    Engine::Object::DontDestroyOnLoad(root);
    // Without this name FillRuntimeReferences would find neither the root nor its camera, and
    // another InitUI call would make a second root.
    root->SetName(uiRootName);
    QuorWin::QRWWindowManager::Instantiate();
}

void MainBase::PrepareGameLoading() {
    _profiler.Reset();
    // Marks follow one another without a stop between them, and only the last is closed
    // explicitly. A new step needs its own mark, or its time is counted under the one before it.
    _profiler.StartProfiling("InitialSetups");
    InitialSetups();
    _profiler.StartProfiling("Tweens");
    Tween::TweenSettings::Init(false, true, Tween::LogBehaviour::ErrorsOnly);
    Tween::TweenSettings::SetTweensCapacity(mainBaseTweensCapacity, mainBaseSequencesCapacity);
    _profiler.StartProfiling("AssetManager");
    AssetManager* assets = AssetManager::Instantiate(Processors());
    assets->AddExtension(".csv", Engine::ObjectKind::TextAsset, std::make_shared<AssetManagement::TextProcessor>());
    _profiler.StartProfiling("SystemCore.Instantiate");
    SystemCore::Instantiate();
    SystemCoreStartup* startup = SystemCoreStartup::Instantiate();
    // Comes before InitializeGameConfig, so that the game's override runs after the configuration
    // file has been requested, and before FillRuntimeReferences writes its handles into
    // SystemCore::config().
    SystemCoreStartup::LoadConfig(configFileName);
    _profiler.StartProfiling("InitializeGameConfig");
    InitializeGameConfig();
    _profiler.StartProfiling("InitReporter");
    InitReporter();
    _profiler.StartProfiling("InitFinger");
    InitFinger();
    _profiler.StartProfiling("InitUI");
    InitUI();
    _profiler.StartProfiling("TrustedClock.Instantiate");
    TrustedClock* clock = TrustedClock::Instantiate(gameObject());
    _profiler.StartProfiling("TrustedClock.UpdateNetworkTimeOffset");
    clock->StartNetworkCheck();
    _profiler.StartProfiling("HockeyAppHelper");
    if (StartupHooks::CrashFeedbackReporter) StartupHooks::CrashFeedbackReporter(*gameObject());
    _profiler.StartProfiling("UI Config");
    // Has to follow InitUI, because it looks up the root and its camera by name; run earlier, it
    // would leave those handles unset when the root comes from the template.
    FillRuntimeReferences();
    _profiler.StartProfiling("InitializeFramework");
    startup->InitializeFramework();
    _profiler.StartProfiling("InitPatchManager");
    InitPatchManager();
    _profiler.StartProfiling("InitializationQueue");
    // Only fills the queue. No task runs until StartOthers resumes, so handlers added while it is
    // being built miss nothing.
    BuildInitializationQueue();
    _profiler.StartProfiling("StartOthers");
    StartCoroutine(StartOthers());
    _profiler.StopProfiling();
}

void MainBase::InitialSetups() {
    if (StartupHooks::PushAndCrashStart) StartupHooks::PushAndCrashStart();
    // Plain messages and warnings carry no engine stack trace; errors, asserts and exceptions
    // keep theirs.
    Engine::Application::SetStackTraceLogType(Engine::LogType::Log, Engine::StackTraceLogType::None);
    Engine::Application::SetStackTraceLogType(Engine::LogType::Warning, Engine::StackTraceLogType::None);
    Engine::Application::SetJavaBridgeDebug(false);
    // The key guards against a second registration, which would record each scene twice. The
    // handler captures nothing, so it does not depend on this component's lifetime.
    if (_sceneLoadedKey < 0)
        _sceneLoadedKey = Engine::SceneManager::AddSceneLoaded([](const Engine::Scene& scene) {
            Log::AddContextProp("lastLoadScene", scene.name(), mainBaseLoadedScenesKept);
        });
    if (_unhandledExceptionKey < 0)
        _unhandledExceptionKey =
            Engine::UnhandledExceptions::Add([](const Engine::Object* sender, const std::exception_ptr& exception) {
                // The sender may be null, and both texts are then empty. typeid is applied to the
                // object and not to the pointer, so that the log names the object's class at run
                // time.
                HandleUnhandledException(sender != nullptr ? sender->name() : std::string(),
                                         sender != nullptr ? Base::DemangledName(typeid(*sender)) : std::string(),
                                         exception);
            });
    Engine::Application::SetBackgroundLoadingPriority(Engine::ThreadPriority::High);
    Engine::Application::SetTargetFrameRate(mainBaseFrameRate);
    Engine::TouchScreenKeyboard::SetHideInput(false);
}

void MainBase::InitReporter() {
    Engine::LogViewer* viewer = reporter.Get();
    if (viewer == nullptr) {
        // A viewer assigned in advance wins over one found in the scenes, and a new one is made
        // only when both are absent.
        viewer = Engine::FindObjectOfType<Engine::LogViewer>();
        if (viewer == nullptr) {
            viewer = gameObject()->AddComponent<Engine::LogViewer>();
            viewer->numOfCircleToShow = 1;
        }
        // Stored so that later calls, and MainBaseReporter through the entry component, reach this
        // same viewer.
        reporter = Engine::Handle<Engine::LogViewer>(viewer);
    }
    // A viewer that came from a scene may already have its receiver; a second one is not added.
    if (viewer->gameObject()->GetComponent<Engine::LogViewerMessageReceiver>() == nullptr)
        viewer->gameObject()->AddComponent<Engine::LogViewerMessageReceiver>();
    // Set on a viewer from a scene as well, whatever count it had. The number is out of reach for
    // a gesture, while ToggleReporter can still open the viewer through Show.
    viewer->numOfCircleToShow = std::numeric_limits<int32_t>::max();
    viewer->forceErrorDisplay = false;
}

void MainBase::InitFinger() {
    // Keeps a single touch hub: an existing one is left as it is, including its name.
    if (UI::Finger::Exists()) return;
    Engine::GameObject* finger = nullptr;
    // The template is optional. Without it a bare object is created and nothing is logged, unlike
    // the missing UI root in InitUI.
    if (const Engine::GameObject* original = Engine::Resources::Load(fingerTemplate))
        finger = Engine::Object::Instantiate(original);
    else
        finger = Engine::GameObject::Create("Finger");
    // A template may already carry the component, so it is added only when absent.
    if (finger->GetComponent<UI::Finger>() == nullptr) finger->AddComponent<UI::Finger>();
    finger->SetName("Finger");
    Engine::Object::DontDestroyOnLoad(finger);
}

// Each lookup writes its handle only when it finds something; a missing object leaves the previous
// value in the configuration.
void MainBase::FillRuntimeReferences() {
    SystemConfiguration& config = SystemCore::config();
    config.MainSceneObject = Engine::Handle<Engine::GameObject>(gameObject());
    config.MainComponent = Engine::Handle<Engine::Behaviour>(this);
    if (Engine::GameObject* root = Engine::GameObject::Find(uiRootName)) config.UIRoot = Engine::Handle<Engine::GameObject>(root);
    if (Engine::GameObject* camera3D = Engine::GameObject::Find("Main Camera"))
        if (auto* component = camera3D->GetComponent<Engine::Camera>()) config.UICamera3D = Engine::Handle<Engine::Camera>(component);
    // Becomes "/UI Root/Camera", the camera directly under the root, so that a camera of the same
    // name elsewhere is not meant.
    const std::string cameraPath = std::string("/") + uiRootName + "/Camera";
    if (Engine::GameObject* camera = Engine::GameObject::Find(cameraPath))
        if (auto* component = camera->GetComponent<Engine::Camera>()) {
            config.UICamera = Engine::Handle<Engine::Camera>(component);
            // Sets the state both ways: with disableUIRootCamera false, a camera that was saved as
            // disabled is switched on.
            component->SetEnabled(!disableUIRootCamera);
        }
}

void MainBase::InitPatchManager() {
    SystemCoreStartup::Instance()->InitializePatch({".qrd", ".qrw", ".protoqrd", ".protoqrw"});
    Patch::PatchManager* patch = Patch::PatchManager::Instance();
    // The updater may be null, and the remaining set-up does not depend on it.
    if (Patch::PatchManagerUpdater* updater = patch->UpdaterSystem()) updater->Register();
    patch->PatchInstalled().Add(&Patch::PatchHelper::OnPatchInstalled);
    // The three filters share no extension, so a file matches at most one of these handlers: game
    // data, UI or sound banks. OnPatchInstalled is attached separately, to the patch as a whole.
    patch->InstallFilter().AddFilesInstallFilter({".qrd", ".protoqrd"}, &Patch::PatchHelper::OnGameDataUpdated);
    patch->InstallFilter().AddFilesInstallFilter({".qrw", ".protoqrw"}, &Patch::PatchHelper::OnUIUpdated);
    patch->InstallFilter().AddFilesInstallFilter({".bnk"}, &Patch::PatchHelper::OnSoundbankUpdated);
    patch->SetRefreshDelay(patchRefreshDelay);
}

void MainBase::BuildInitializationQueue() {
    _initializationQueue = std::make_unique<TaskQueue>(TaskQueueType::DelayedCoroutine);
    TaskQueue& queue = *_initializationQueue;
    // Placed first, so that the tasks after it start with the main scene loaded and active.
    if (!mainScene.empty())
        queue.Enqueue(std::make_shared<CoroutineTask>("LoadMainScene", [this] { return LoadMainScene(); }));
    queue.Enqueue(Data::GameDataBrokerLoader::GetInitializeTask());
    queue.Enqueue(Save::SaveManager::GetInitializeTask());
    queue.Enqueue(GameLogicProvider::GetInitializeTask());
    queue.Enqueue(SystemCoreStartup::Instance()->GetInitializeTask());
    // Queued ahead of the game's own tasks, which therefore run after OnFrameworkInitialized but
    // while GameStarted() is still false.
    queue.Enqueue(std::make_shared<SimpleTask>("FrameworkEnd", [this] { OnFrameworkInitialized(); }));
    // Attached before the queue starts. The handlers act when a task starts, so tasks that
    // FillGameQueue appends afterwards are timed too.
    WatchTasks(queue);
    // Called before the two end handlers are added, so that handlers the game adds here come ahead
    // of tracking and OnGameStarted.
    FillGameQueue(queue);
    queue.onQueueEnd().Add([this] { InitializeTracking(); });
    queue.onQueueEnd().Add([this] { OnGameStarted(); });
}

void MainBase::WatchTasks(TaskQueue& queue) {
    _taskTimings.clear();
    queue.onTaskStart().Add([this](ITask& task) {
        // The finish handler keeps the index and not a reference, because a later push_back may
        // move the vector's elements. The first task keeps index 0 however many entries follow.
        const std::size_t index = _taskTimings.size();
        // A task without a name is recorded with an empty one, so the entries still match the
        // order of starting.
        _taskTimings.push_back({task.Name().value_or(std::string()), Engine::Time::frameCount(), 0, false});
        const Base::DateTime started = Base::Clock::Now();
        task.Finished().Add([this, index, started] {
            TaskTiming& timing = _taskTimings[index];
            // If Finished is raised again, the first measured time stays.
            if (timing.finished) return;
            timing.milliseconds = MainBaseMillisecondsBetween(started, Base::Clock::Now());
            timing.finished = true;
        });
    });
}

void MainBase::OnFrameworkInitialized() {
    if (StartupHooks::LaunchEvents) StartupHooks::LaunchEvents();
    LocalNotificationManager::Initialize();
    if (StartupHooks::PushMessaging) StartupHooks::PushMessaging(*gameObject());
    // Logged from a queue task, before InitializeTracking has attached the property filler.
    // std::to_string writes six decimals: 2.5 seconds becomes "2.500000".
    TrackingManager::Instance()->LogEvent("Framework Initialized", {{"duration", std::to_string(SecondsSinceStart())}});
}

void MainBase::InitializeTracking() {
    // Added once and kept for removal in OnDestroy. It goes in before the session hooks run, so
    // the game's properties can already be collected when they start.
    if (!_trackingFiller)
        _trackingFiller = TrackingManager::Instance()->FillCustomProperties().Add(
            [this](TrackingManager::UserPropertyMap& properties) { FillTrackingProperties(properties); });
    if (StartupHooks::AnalyticsSessionStart) StartupHooks::AnalyticsSessionStart();
    if (StartupHooks::AttributionStart) StartupHooks::AttributionStart(*gameObject());
    TrackingManager::Instance()->useTrackingService = useTrackingService;
}

void MainBase::OnGameStarted() {
    // Saving opens only once the whole queue has ended, the save manager's own task included;
    // opened earlier, a save could be written from state that is not loaded yet.
    Save::SaveManager::Instance().SetCanSaveLocally(true);
    _gameStarted = true;
    TrackingManager::Instance()->LogEvent("Loading End", {{"duration", std::to_string(SecondsSinceStart())}});
}

Engine::Routine MainBase::StartOthers() {
    // Lets PrepareGameLoading and the rest of the frame finish before the first task starts.
    co_await Engine::EndOfFrame{};
    if (_initializationQueue) _initializationQueue->Start();
}

Engine::Routine MainBase::LoadMainScene() {
    const Engine::AsyncOperation load = Engine::SceneManager::LoadSceneAsync(mainScene);
    co_await load;
    // Has to wait for the load, since only a loaded scene can become active. The name is read from
    // the member again here, so mainScene must not change while the scene loads.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(mainScene));
}

}  // namespace Framework
