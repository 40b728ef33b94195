#pragma once
// Scenes: the runtime has one active scene at a time (named "Main" at start and after
// Runtime::Reset). Its roots are the root scene objects that do not survive scene changes;
// those that do (Object::DontDestroyOnLoad) and templates belong to no scene.
//
// A Scene value names one load of a scene: loading another one makes the old values
// invalid.

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    // An invalid scene.
    Scene() = default;

    // Still the active scene of the load it was taken from.
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    // The scene's name; empty for an invalid scene.
    std::string name() const;
    int handle() const { return _handle; }
    // The root objects in creation order; empty for an invalid scene.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    friend class SceneManager;
    explicit Scene(int handle) : _handle(handle) {}
    int _handle = 0;
};

class SceneManager {
public:
    // Loaded scenes: always the one active scene.
    static int sceneCount() { return 1; }
    static Scene GetActiveScene();
    // The loaded scene at the index (0), or an invalid scene.
    static Scene GetSceneAt(int index);
    // Changes scene: the roots of the active scene are destroyed (at the end of the frame,
    // see Object::Destroy) and the active scene becomes a new one with this name.
    // Then the scene-loaded handlers hear the new scene, in the order they were added.
    static void LoadScene(const std::string& name);

    // The scene-loaded event. Add returns the handler's key (never 0) for Remove; a handler
    // added or removed while the event runs takes effect from the next load. Runtime::Reset
    // drops every handler.
    using SceneLoadedHandler = std::function<void(const Scene& scene)>;
    static int AddSceneLoaded(SceneLoadedHandler handler);
    static void RemoveSceneLoaded(int key);
};

}  // namespace Engine
