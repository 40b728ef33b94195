/*
 * Keeps the loaded scenes, the build list, the queued operations and the event handlers in the
 * shared runtime state, and carries out changes to them. A Scene is just a handle with a copied
 * name and build index, so its handle is looked up again when its validity matters. Immediate
 * loads go straight to Load; asynchronous ones are queued until RunOperations passes them to Load
 * or Unload in the order of their ids. Builders and handlers run in the middle of these steps and
 * may call back in, so entries are copied or found again around such calls.
 */
#include "platform/engine/Scene.h"
#include "platform/engine/UnhandledExceptions.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/internal/State.h"

namespace Engine {

using Internal::RuntimeState;
using Internal::State;
using LoadedScene = RuntimeState::LoadedScene;

namespace {

// The pointer leads into the vector of loaded scenes, so it holds only until a scene is added or
// removed; copy what you need before calling a builder, a handler or a destroy hook.
const LoadedScene* FindLoaded(int handle) {
    const auto& scenes = State().scenes;
    const auto it = std::find_if(scenes.begin(), scenes.end(), [handle](const LoadedScene& s) { return s.handle == handle; });
    return it == scenes.end() ? nullptr : &*it;
}

template <class Handlers>
void Raise(const Handlers& list, const Scene& scene) {
    // A handler removed during the round is therefore still called in it.
    const auto handlers = list;  // a handler may add or remove handlers
    for (const auto& [key, handler] : handlers) handler(scene);
}

bool InBuild(int buildIndex) { return buildIndex >= 0 && buildIndex < SceneManager::sceneCountInBuildSettings(); }

void LogOutsideBuild(int buildIndex) {
    Debug::LogError("Cannot load the scene of build index " + std::to_string(buildIndex) + ": the build list holds " +
                    std::to_string(SceneManager::sceneCountInBuildSettings()) + " scenes.");
}

}  // namespace

// ---- Scene ----------------------------------------------------------------------------------

bool Scene::IsValid() const { return _handle != 0 && FindLoaded(_handle) != nullptr; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (!IsValid()) return roots;
    for (GameObject* o : Runtime::GameObjects())
        if (o->parent() == nullptr && o->_scene == _handle && !o->survivesSceneChanges() && !o->isTemplate())
            roots.push_back(o);
    return roots;
}

// Membership is read from the topmost ancestor, so a child's own scene number is ignored. A root
// whose scene was replaced but which awaits its destroy at the end of the frame answers no scene.
Scene GameObject::scene() const {
    const GameObject* root = this;
    while (root->_parent != nullptr) root = root->_parent;
    if (root->_survivesSceneChanges || root->_template) return {};
    const LoadedScene* loaded = FindLoaded(root->_scene);
    // The distance from the start of the vector is the scene's index: the third entry gives 2.
    return loaded != nullptr ? SceneManager::GetSceneAt(static_cast<int>(loaded - State().scenes.data())) : Scene();
}

// ---- AsyncOperation ---------------------------------------------------------------------------

bool AsyncOperation::isDone() const { return _id <= State().doneSceneOperations; }

// The awaiter keeps the address of this operation, not a copy, so the operation must outlive the
// wait. A temporary in a co_await expression does, as it lives until that full expression ends.
Internal::WaitAwaiter AsyncOperation::operator co_await() const noexcept {
    return {Internal::WaitKind::Predicate, 0,
            [](const void* p) { return static_cast<const AsyncOperation*>(p)->isDone(); }, this};
}

// ---- The build list ---------------------------------------------------------------------------

int SceneManager::AddToBuild(std::string name, SceneBuilder builder) {
    auto& builds = State().buildScenes;
    builds.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(builds.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().buildScenes.size()); }

// When two entries share a name, the lower index is answered.
int SceneManager::GetBuildIndexByName(const std::string& name) {
    const auto& builds = State().buildScenes;
    for (std::size_t i = 0; i < builds.size(); ++i)
        if (builds[i].name == name) return static_cast<int>(i);
    return -1;
}

// ---- Loaded scenes ----------------------------------------------------------------------------

int SceneManager::sceneCount() { return static_cast<int>(State().scenes.size()); }

Scene SceneManager::GetActiveScene() {
    const LoadedScene* active = FindLoaded(State().activeScene);
    return active != nullptr ? Scene(active->handle, active->name, active->buildIndex) : Scene();
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    if (!scene.IsValid()) return false;
    State().activeScene = scene._handle;
    return true;
}

Scene SceneManager::GetSceneAt(int index) {
    const auto& scenes = State().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return {};
    const LoadedScene& s = scenes[static_cast<std::size_t>(index)];
    return Scene(s.handle, s.name, s.buildIndex);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (const LoadedScene& s : State().scenes)
        if (s.name == name) return Scene(s.handle, s.name, s.buildIndex);
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // Scenes from outside the build list all carry -1, so without the lower bound a request for -1
    // would match the first of them.
    for (const LoadedScene& s : State().scenes)
        if (s.buildIndex == buildIndex && buildIndex >= 0) return Scene(s.handle, s.name, s.buildIndex);
    return {};
}

// ---- Loading and unloading --------------------------------------------------------------------

void SceneManager::LoadScene(const std::string& name) {
    Load(name, GetBuildIndexByName(name), LoadSceneMode::Single, State().nextSceneHandle++);
}

void SceneManager::LoadScene(int buildIndex) {
    if (!InBuild(buildIndex)) {
        LogOutsideBuild(buildIndex);
        return;
    }
    Load(State().buildScenes[static_cast<std::size_t>(buildIndex)].name, buildIndex, LoadSceneMode::Single,
         State().nextSceneHandle++);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    RuntimeState& state = State();
    const std::uint64_t id = state.nextSceneOperation++;
    // The handle and the build index are settled at the time of asking: a name added to the build
    // list later in the frame still loads as -1.
    state.sceneOperations.push_back({id, true, mode, state.nextSceneHandle++, name, GetBuildIndexByName(name)});
    return AsyncOperation(id);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!InBuild(buildIndex)) {
        LogOutsideBuild(buildIndex);
        // The default operation has id 0, which is never above the done number, so a wait on it
        // ends at once.
        return {};
    }
    return LoadSceneAsync(State().buildScenes[static_cast<std::size_t>(buildIndex)].name, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(const Scene& scene) {
    RuntimeState& state = State();
    if (!scene.IsValid()) {
        Debug::LogError("Cannot unload a scene that is not loaded.");
        return {};
    }
    if (state.scenes.size() == 1) {
        Debug::LogError("Cannot unload the only loaded scene " + scene.name() + ".");
        return {};
    }
    const std::uint64_t id = state.nextSceneOperation++;
    // The handle ties the request to this one load, so a later scene of the same name is left
    // alone. The mode is not read for an unload.
    state.sceneOperations.push_back({id, false, LoadSceneMode::Additive, scene._handle, scene.name(), scene.buildIndex()});
    return AsyncOperation(id);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) { return UnloadSceneAsync(GetSceneByName(name)); }

AsyncOperation SceneManager::UnloadSceneAsync(int buildIndex) { return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex)); }

void SceneManager::RunOperations() {
    RuntimeState& state = State();
    if (state.sceneOperations.empty()) return;
    std::vector<RuntimeState::SceneOperation> operations;
    // Builders and handlers may queue more operations; taking the queue out first keeps those
    // pushes from disturbing the loop.
    operations.swap(state.sceneOperations);
    for (const auto& op : operations) {
        if (op.load)
            Load(op.name, op.buildIndex, op.mode, op.handle);
        else
            Unload(op.handle);
        // Ids rise in queue order, so one number covers all operations: at 5, operations up to 5
        // are done and 6 is not. It is set after the call, so handlers run by an operation still
        // see it as pending.
        state.doneSceneOperations = op.id;
    }
}

void SceneManager::Load(const std::string& name, int buildIndex, LoadSceneMode mode, int handle) {
    RuntimeState& state = State();
    std::vector<Scene> replaced;
    if (mode == LoadSceneMode::Single) {
        for (int i = 0; i < sceneCount(); ++i) replaced.push_back(GetSceneAt(i));
        // This must come before the list is cleared, because a scene that is no longer listed
        // answers no roots.
        for (const Scene& old : replaced)
            for (GameObject* root : old.GetRootGameObjects()) Object::Destroy(root);
        state.scenes.clear();
        state.activeScene = handle;
        state.clocks.levelLoadTime = state.clocks.time;
    }
    // The name may refer into the build list, which handlers and the builder can grow, so it is
    // copied here and not read afterwards.
    state.scenes.push_back({handle, name, buildIndex});
    // The handlers run once the new scene is listed but before its builder has made any objects.
    for (const Scene& old : replaced) Raise(state.sceneUnloaded, old);
    if (buildIndex >= 0 && state.buildScenes[static_cast<std::size_t>(buildIndex)].build) {
        // A copy: a builder may add to the build list.
        const SceneBuilder build = state.buildScenes[static_cast<std::size_t>(buildIndex)].build;
        // Saving the outer value lets a builder load another scene: with handles 7 and 8 the value
        // goes 0, 7, 8, 7, 0.
        const int outer = std::exchange(state.buildingScene, handle);
        // A builder that throws is reported and the load goes on, so the building scene is put
        // back and the loaded event still follows. Objects made before the throw are not removed
        // here.
        try {
            build();
        } catch (...) {
            UnhandledExceptions::Report(std::current_exception(), nullptr);
        }
        state.buildingScene = outer;
    }
    // A handler or the builder may have replaced this scene by a load of its own; then it is no
    // longer found and its loaded event is left out.
    const LoadedScene* loaded = FindLoaded(handle);
    if (loaded != nullptr) Raise(state.sceneLoaded, Scene(loaded->handle, loaded->name, loaded->buildIndex));
}

void SceneManager::Unload(int handle) {
    RuntimeState& state = State();
    const LoadedScene* loaded = FindLoaded(handle);
    // An earlier operation of the same batch, such as a Single load, may already have removed the
    // scene.
    if (loaded == nullptr) return;
    // Copied up front, since the entry is erased before the handlers hear of it.
    const Scene scene(loaded->handle, loaded->name, loaded->buildIndex);
    // The scene stays listed while its roots are destroyed, so their hooks still find it loaded.
    for (GameObject* root : scene.GetRootGameObjects())
        if (Handle<GameObject>(root).IsAlive()) Runtime::DestroyNow(root);
    std::erase_if(state.scenes, [handle](const LoadedScene& s) { return s.handle == handle; });
    // With scenes 3, 4 and 5 loaded and 3 active, unloading 3 makes 4 active. When none is left, 0
    // stands for no scene.
    if (state.activeScene == handle) state.activeScene = state.scenes.empty() ? 0 : state.scenes.front().handle;
    Raise(state.sceneUnloaded, scene);
}

// ---- Events -------------------------------------------------------------------------------------

int SceneManager::AddSceneLoaded(SceneLoadedHandler handler) {
    RuntimeState& state = State();
    const int key = state.nextSceneLoadedKey++;
    state.sceneLoaded.emplace_back(key, std::move(handler));
    return key;
}

void SceneManager::RemoveSceneLoaded(int key) {
    std::erase_if(State().sceneLoaded, [key](const auto& entry) { return entry.first == key; });
}

int SceneManager::AddSceneUnloaded(SceneUnloadedHandler handler) {
    RuntimeState& state = State();
    // Both events draw keys from one counter, so a key passed to the other event's remove function
    // matches nothing.
    const int key = state.nextSceneLoadedKey++;
    state.sceneUnloaded.emplace_back(key, std::move(handler));
    return key;
}

void SceneManager::RemoveSceneUnloaded(int key) {
    std::erase_if(State().sceneUnloaded, [key](const auto& entry) { return entry.first == key; });
}

void SceneManager::Reset() {
    RuntimeState& state = State();
    // The handle counter is not rewound, so Scene values held from before the reset do not match
    // the new "Main".
    const int handle = state.nextSceneHandle++;
    state.scenes = {{handle, "Main", -1}};
    state.activeScene = handle;
    state.buildingScene = 0;
    state.buildScenes.clear();
    state.sceneOperations.clear();
    // Dropped operations count as done, so nobody waits on them forever: if the next id is 6, the
    // done number becomes 5.
    state.doneSceneOperations = state.nextSceneOperation - 1;
    state.sceneLoaded.clear();
    state.sceneUnloaded.clear();
}

}  // namespace Engine
