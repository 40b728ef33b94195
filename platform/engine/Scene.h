#pragma once
// Scenes: the runtime holds one or more loaded scenes, one of them active (at start and after
// Runtime::Reset one scene named "Main", outside the build list). A new root object belongs
// to the scene being built while a scene's builder runs, else to the active scene. A scene's
// roots are its root objects that do not survive scene changes; those that do
// (Object::DontDestroyOnLoad) and templates belong to no scene.
//
// The build list names the scenes a program can load by name or by build index (the order in
// which they were added), each with the builder that makes its objects. A name outside the
// list loads an empty scene with build index -1.
//
// LoadScene replaces every loaded scene at once. LoadSceneAsync and UnloadSceneAsync answer an
// operation that the next frame carries out (see Runtime::RunFrame), in the order they were
// asked for; a routine waits for one with `co_await operation;`.
//
// A Scene value names one load of a scene: it keeps the name and build index it was loaded
// with, and stops being loaded when that scene is unloaded or replaced.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Waits.h"

namespace Engine {

class GameObject;

class Scene {
public:
    // No scene.
    Scene() = default;

    // The load it names is still loaded.
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    // The name and build index it was loaded with (empty and -1 for no scene).
    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    int handle() const { return _handle; }
    // The root objects in creation order; empty once the scene is no longer loaded.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

    friend bool operator==(const Scene& a, const Scene& b) { return a._handle == b._handle; }

private:
    friend class SceneManager;
    Scene(int handle, std::string name, int buildIndex) : _handle(handle), _name(std::move(name)), _buildIndex(buildIndex) {}
    int _handle = 0;
    std::string _name;
    int _buildIndex = -1;
};

enum class LoadSceneMode { Single, Additive };

// A scene load or unload under way. Trivially destructible, so it may be awaited as a
// temporary: `co_await SceneManager::UnloadSceneAsync(scene);`.
class AsyncOperation {
public:
    // Nothing to wait for.
    AsyncOperation() = default;
    bool isDone() const;
    float progress() const { return isDone() ? 1.0f : 0.0f; }
    // At once when done; otherwise the routine step of the frame that carried it out.
    Internal::WaitAwaiter operator co_await() const noexcept;

private:
    friend class SceneManager;
    explicit AsyncOperation(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

class SceneManager {
public:
    using SceneBuilder = std::function<void()>;

    // ---- The build list -----------------------------------------------------------------------
    // Appends a scene to the build list and answers its build index. The builder makes the
    // scene's objects (they belong to the new scene); it may be empty. Runtime::Reset empties
    // the list.
    static int AddToBuild(std::string name, SceneBuilder builder);
    static int sceneCountInBuildSettings();
    // The build index of that name, or -1.
    static int GetBuildIndexByName(const std::string& name);

    // ---- Loaded scenes --------------------------------------------------------------------------
    static int sceneCount();
    static Scene GetActiveScene();
    // False (nothing changes) for a scene that is not loaded.
    static bool SetActiveScene(const Scene& scene);
    // The loaded scene at the index (in load order), or no scene.
    static Scene GetSceneAt(int index);
    // The first loaded scene of that name or build index, or no scene.
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int buildIndex);

    // ---- Loading and unloading ----------------------------------------------------------------
    // Changes scene: the roots of every loaded scene are destroyed (at the end of the frame,
    // see Object::Destroy), the scene-unloaded handlers hear each of them, and a new scene
    // with this name becomes the only loaded one and the active one; its builder runs; then
    // the scene-loaded handlers hear it.
    static void LoadScene(const std::string& name);
    // The same for the scene at that build index; an index outside the list is logged as an
    // error and changes nothing.
    static void LoadScene(int buildIndex);
    // Asks the next frame to load the scene: Additive adds it to the loaded scenes (the active
    // scene stays active), Single does what LoadScene does. An index outside the list is
    // logged as an error and answers an operation that is already done.
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    // Asks the next frame to unload the scene: its roots are destroyed there and then (their
    // OnDisable and OnDestroy run), it leaves the loaded scenes (when it was the active one,
    // the first scene left becomes active), and the scene-unloaded handlers hear it. A scene
    // that is no longer loaded by then is skipped. Unloading the only loaded scene is logged as
    // an error and answers an operation that is already done.
    static AsyncOperation UnloadSceneAsync(const Scene& scene);
    static AsyncOperation UnloadSceneAsync(const std::string& name);
    static AsyncOperation UnloadSceneAsync(int buildIndex);

    // ---- Events -------------------------------------------------------------------------------------
    // Add returns the handler's key (never 0) for Remove; a handler added or removed while the
    // event runs takes effect from the next load or unload. Runtime::Reset drops every handler.
    using SceneLoadedHandler = std::function<void(const Scene& scene)>;
    static int AddSceneLoaded(SceneLoadedHandler handler);
    static void RemoveSceneLoaded(int key);
    // The handlers hear the unloaded scene (no longer loaded, with its name and build index).
    using SceneUnloadedHandler = std::function<void(const Scene& scene)>;
    static int AddSceneUnloaded(SceneUnloadedHandler handler);
    static void RemoveSceneUnloaded(int key);

    // Runtime side (frame pump step 2): carries out the operations asked for before it, in
    // order; those asked for meanwhile wait for the next frame.
    static void RunOperations();
    // Runtime side: what Runtime::Reset puts back (one scene "Main", nothing pending, no build
    // list, no handlers).
    static void Reset();

private:
    static void Load(const std::string& name, int buildIndex, LoadSceneMode mode, int handle);
    static void Unload(int handle);
};

}  // namespace Engine
