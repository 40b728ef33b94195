#pragma once
// FXManager: the one place where the match views show particle effects, a scene singleton.
// An effect is named; its resource (pathRelative + name, "FXs/" unless set) is loaded the
// first time it is needed, and from then on one shared instance of it is moved to where the
// effect is wanted and played, or made to emit a number of particles. Effects outside the
// camera range (spawnRange, ends included, from the main camera; an effect with bypassDist
// shows at any distance) are skipped, and so are the sized and shape-scaled emissions on the
// lowest quality level. Effects that must persist for a time are cloned from the object pool
// "FXObjectsPool" (capacity 20) and given back after their duration or at ManualRecycle,
// whichever comes first (the other is then cancelled), each identified by a recycling id:
// the smallest int means none, and ids count up from the one after it.
//
// A call for an effect that is still loading waits in the effect's list of deferred calls
// and runs once it has loaded. An effect whose resource is missing is marked failed at its
// first load, with one error log; later calls of it do nothing and keep nothing. A name not
// in availableFXs logs "FX <name> does not exists" at each play or emit; CloneFX answers
// none for it without a log. Without a main camera no effect is out of range.
//
// The known effects are the list the manager is made with (the game's list is read from the
// client data, FXList). It reads no simulation state. Main thread only.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "game/views/FXResource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Animator;
}

namespace Game {

enum class LoadingStatus { NOT_LOADED = 0, LOADING = 1, LOADED = 2, FAILED = 3 };

class FXManager : public Framework::MonoSingleton<FXManager> {
public:
    static constexpr const char* PoolId = "FXObjectsPool";
    static constexpr int PoolCapacity = 20;
    static constexpr int NoRecyclingId = std::numeric_limits<int>::min();

    // (recycling id, clone); (NoRecyclingId, null) when nothing was cloned.
    using CloneResult = std::pair<int, Engine::GameObject*>;

    FXManager() = default;
    explicit FXManager(std::vector<FXResource> effects) : availableFXs(std::move(effects)) {}

    // ---- Settings ----
    Engine::Vector2 spawnRange{2, 25};
    float trailsMinDist = 3;
    // Parent of the pooled clones; none leaves them at the root.
    Engine::Handle<Engine::GameObject> pool;
    std::string pathAbsolute;
    std::string pathRelative = "FXs/";
    std::vector<FXResource> availableFXs;
    std::vector<std::string> FXsToPreloadAtLaunch;

    // ---- Play (forward is the world's 0, 0, 1) ----
    void PlayFX(const std::string& name, const Engine::Vector3& position);
    void PlayFX(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& direction);
    void PlayFX(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& direction, float scale);
    void PlayFX(const std::string& name, const Engine::Vector3& position, float scale);
    void PlayFX(const std::string& name, const Engine::Transform* at);
    void PlayFX(const std::string& name, const Engine::Transform* at, const Engine::Vector3& direction);
    void PlayFX(const std::string& name, const Engine::Transform* at, float scale);
    void PlayFX(const std::string& name, const Engine::Transform* at, const Engine::Vector3& direction, float scale);
    // Along a character's mesh: no distance test, plays once per call.
    void PlayFX(const std::string& name, const Engine::Transform* at, const Engine::SkinnedMeshRenderer* mesh);
    // The caller's own effect, moved to the transform and played with its children.
    void PlayFX(Engine::ParticleSystem* system, const Engine::Transform* at);
    void PlayFX(Engine::ParticleSystem* system, const Engine::Transform* at, const Engine::Vector3& direction);

    // ---- Emit ----
    void EmitFX(const std::string& name, int count, const Engine::Vector3& position);
    void EmitFX(const std::string& name, int count, const Engine::Vector3& position, const Engine::Vector3& direction);
    void EmitFX(const std::string& name, int count, const Engine::Vector3& position, float scale);
    void EmitFX(const std::string& name, int count, const Engine::Vector3& position, const Engine::Vector3& direction,
                float scale);
    void EmitFX(const std::string& name, int count, const Engine::Transform* at);
    void EmitFX(const std::string& name, int count, const Engine::Transform* at, const Engine::Vector3& direction);
    void EmitFX(const std::string& name, int count, const Engine::Transform* at, float scale);
    void EmitFX(const std::string& name, int count, const Engine::Transform* at, const Engine::Vector3& direction,
                float scale);
    // Start sizes: an axis at 0 or less keeps its size.
    void EmitFX(const std::string& name, int count, const Engine::Transform* at, float sizeX, float sizeY, float sizeZ);
    void EmitFX(const std::string& name, int count, const Engine::Transform* at, const Engine::Vector3& direction,
                float sizeX, float sizeY, float sizeZ);
    // The emission shape's scale.
    void EmitFX(const std::string& name, int count, const Engine::Vector3& position, const Engine::Vector3& direction,
                const Engine::Vector3& shapeScale);
    // From the caller's own effect.
    void EmitFX(Engine::ParticleSystem* system, int count, const Engine::Transform* at, const Engine::Vector3& direction);

    // ---- Clones ----
    CloneResult CloneFX(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& direction,
                        float duration);
    CloneResult CloneFX(const std::string& name, Engine::Transform* target, float duration);
    CloneResult CloneFX(const std::string& name, Engine::Transform* target, const Engine::Vector3& position,
                        const Engine::Vector3& direction, float duration);
    // Gives the clone back now; an id that is none, unknown or already given back is ignored.
    void ManualRecycle(int recyclingId);

    // Moves the animator's object and sets the named trigger.
    void PlayTriggerAtPos(const Engine::Vector3& position, Engine::Animator* animator, std::string_view trigger);
    void PlayTriggerAtPos(const Engine::Transform* at, Engine::Animator* animator, std::string_view trigger);

    // ---- Loading ----
    // Loads the effect on its first use; a deferred call (may be empty) waits for the load.
    void Load(const std::string& name, std::function<void()> deferred);
    // Registers a loaded effect object under its name.
    void OnAssetIsLoaded(Engine::GameObject* asset);

    // ---- State (read by tests and tools) ----
    LoadingStatus StatusOf(std::string_view name) const;
    // The shared instance of a loaded effect: its particle system, or its plain object.
    Engine::ParticleSystem* SharedSystem(std::string_view name) const;
    Engine::GameObject* SharedObject(std::string_view name) const;
    // Deferred calls waiting for the effect.
    std::size_t DeferredCount(std::string_view name) const;
    std::size_t LiveClones() const { return callDelayedTuples.size(); }
    int currentFxRecyclingID = NoRecyclingId;

protected:
    void Awake() override;

private:
    template <class V>
    using ByName = std::map<std::string, V, std::less<>>;

    // Checks and loading shared by every play and emit: the shared system to act on, or null.
    // An effect still to load is loaded with the call makeRetry() makes, which repeats the
    // caller's operation once it has loaded; the call is only made then (no allocation for a
    // loaded effect).
    template <class MakeRetry>
    Engine::ParticleSystem* Ready(const std::string& name, const Engine::Vector3& position, const MakeRetry& makeRetry);
    void PlayFXImpl(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& direction,
                    float scale);
    void EmitFXImpl(const std::string& name, int count, const Engine::Vector3& position,
                    const Engine::Vector3& direction, float scale);
    void EmitFXSizes(const std::string& name, int count, const Engine::Vector3& position,
                     const Engine::Vector3& direction, float sizeX, float sizeY, float sizeZ);
    void EmitFXShape(const std::string& name, int count, const Engine::Vector3& position,
                     const Engine::Vector3& direction, const Engine::Vector3& shapeScale);
    CloneResult CloneFXImpl(const std::string& name, Engine::Transform* target, const Engine::Vector3& position,
                            const Engine::Vector3& direction, float duration);
    void Register(const std::string& name, Engine::GameObject* loaded, bool removeLoops, bool forceKeep);
    bool InRange(const std::string& name, const Engine::Vector3& position) const;
    static bool LowQuality();
    static void Place(Engine::Transform* t, const Engine::Vector3& position, const Engine::Vector3& direction,
                      float scale);

    ByName<LoadingStatus> particlesStatus;
    ByName<bool> bypassDistCheck;
    ByName<Engine::Handle<Engine::ParticleSystem>> particles;
    ByName<Engine::Handle<Engine::GameObject>> sceneObjects;
    ByName<std::vector<std::function<void()>>> fxBuffer;
    std::map<int, std::pair<std::int64_t, Engine::Handle<Engine::GameObject>>> callDelayedTuples;
};

}  // namespace Game
