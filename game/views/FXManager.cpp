/*
 * Plays, emits and clones named particle effects, loading each one the first time it is wanted.
 * The play and emit forms narrow down to a few shared methods, which go through Ready: it checks
 * name and range, then gives the shared system or queues a retry with Load. Register files the
 * loaded object, marks it LOADED and runs the queued retries. All plays and emits of a name move
 * and reuse one system, while CloneFX takes separate pooled copies that a timer or ManualRecycle
 * gives back.
 */
#include "game/views/FXManager.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/script/ScriptUtils.h"
#include "framework/util/GameObjectPoolExtensions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ConstraintSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody2D.h"

namespace Game {

namespace {

// The direction used by forms that are given none.
constexpr Engine::Vector3 Forward{0, 0, 1};

// Exact comparison, as CloneFXImpl uses a zero vector to mean "not given".
bool IsZero(const Engine::Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

void LogUnknown(const std::string& name) { Framework::Log::Error("FX " + name + " does not exists"); }

}  // namespace

// Must run before any effect is asked for, since bypassDistCheck also serves as the set of known
// names in Ready. If a name is listed twice, the last entry's bypassDist counts here, while
// Register takes keepResourceLoaded from the first.
void FXManager::Awake() {
    for (const FXResource& fx : availableFXs) {
        particlesStatus[fx.name] = LoadingStatus::NOT_LOADED;
        bypassDistCheck[fx.name] = fx.bypassDist;
    }
}

// ---- Loading ----

void FXManager::Load(const std::string& name, std::function<void()> deferred) {
    auto status = particlesStatus.find(name);
    // A failure is final: later calls return here without trying the resource again or logging
    // again.
    if (status != particlesStatus.end() && status->second == LoadingStatus::FAILED) return;
    Engine::GameObject* loaded = nullptr;
    // While the status is LOADING this is skipped, so a second request only joins the queue.
    // Callers come here only for effects that are not LOADED, because a call queued after that has
    // no Register to run it.
    if (status == particlesStatus.end() || status->second == LoadingStatus::NOT_LOADED) {
        particlesStatus[name] = LoadingStatus::LOADING;
        loaded = Engine::Resources::Load(pathRelative + name);
        if (loaded == nullptr) {
            // Nothing would ever load it: the calls waiting for it would only pile up.
            particlesStatus[name] = LoadingStatus::FAILED;
            fxBuffer.erase(name);
            Framework::Log::Error("FX " + name + ": no resource " + pathRelative + name + "; the effect is not shown");
            return;
        }
    }
    // Queued before Register, which empties the queue: the first request for an effect is thus
    // played inside this very call.
    fxBuffer[name].push_back(std::move(deferred));
    if (loaded != nullptr) Register(name, loaded, true, false);
}

// The asset is filed under its own object name, so that name must equal the effect's name for the
// waiting calls to be found.
void FXManager::OnAssetIsLoaded(Engine::GameObject* asset) {
    if (asset != nullptr) Register(asset->name(), asset, true, false);
}

// Files the object, then runs what waited for it. A kept effect uses the loaded object itself; the
// others use an instance placed under this manager.
void FXManager::Register(const std::string& name, Engine::GameObject* loaded, bool removeLoops, bool forceKeep) {
    const auto resource = std::find_if(availableFXs.begin(), availableFXs.end(),
                                       [&](const FXResource& fx) { return fx.name == name; });
    const bool keep = forceKeep || (resource != availableFXs.end() && resource->keepResourceLoaded);
    Engine::GameObject* object = loaded;
    if (!keep) {
        object = Engine::Object::Instantiate(loaded, transform());
        object->SetName(name);
    }
    // Only a particle system on the root object counts. An object without one goes to
    // sceneObjects, which CloneFX can copy, but the play and emit forms find no system for it and
    // show nothing.
    if (auto* root = object->GetComponent<Engine::ParticleSystem>()) {
        // Inactive children are included, so no part of a shared effect goes on looping after a
        // single play. Clones are copied from this object and take over the setting.
        if (removeLoops)
            for (Engine::ParticleSystem* system : object->GetComponentsInChildren<Engine::ParticleSystem>(true))
                system->main().loop = false;
        particles[name] = Engine::Handle<Engine::ParticleSystem>(root);
    } else {
        sceneObjects[name] = Engine::Handle<Engine::GameObject>(object);
    }
    // Set before the waiting calls run: they pass through the status check again and would
    // otherwise queue themselves once more.
    particlesStatus[name] = LoadingStatus::LOADED;
    auto waiting = fxBuffer.find(name);
    if (waiting == fxBuffer.end()) return;
    // Moved out and erased first, because a waiting call may itself load effects and change the
    // buffer during the loop.
    std::vector<std::function<void()>> calls = std::move(waiting->second);
    fxBuffer.erase(waiting);
    // CloneFXImpl queues an empty function, which is skipped here.
    for (const auto& call : calls)
        if (call) call();
}

// ---- Shared steps ----

bool FXManager::InRange(const std::string& name, const Engine::Vector3& position) const {
    auto bypass = bypassDistCheck.find(name);
    if (bypass != bypassDistCheck.end() && bypass->second) return true;
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return true;
    const float distance = Engine::Vector3::Distance(camera->transform()->position(), position);
    // The two limits may be given in either order, and both are inclusive: with 2 and 25,
    // distances 2 and 25 pass, 1.9 and 25.1 do not.
    const float low = std::min(spawnRange.x, spawnRange.y), high = std::max(spawnRange.x, spawnRange.y);
    return distance >= low && distance <= high;
}

// Only quality index 0 or below counts as low. The settings manager's index takes precedence; the
// engine's own level is used when that manager does not exist.
bool FXManager::LowQuality() {
    if (Framework::Diagnostics::QualitySettingsManager::Exists())
        return Framework::Diagnostics::QualitySettingsManager::Instance()->currentQualityIndex < 1;
    return Engine::QualitySettings::GetQualityLevel() < 1;
}

// Sets all three parts each time, since the shared system still has the place, direction and scale
// of its previous use.
void FXManager::Place(Engine::Transform* t, const Engine::Vector3& position, const Engine::Vector3& direction,
                      float scale) {
    t->SetPosition(position);
    t->SetForward(direction);
    t->SetLocalScale({scale, scale, scale});
}

// Gives the shared system when it can be used now, otherwise null, and the caller then simply
// stops. makeRetry is a factory, so the arguments are copied into a function only when a load is
// really needed.
template <class MakeRetry>
Engine::ParticleSystem* FXManager::Ready(const std::string& name, const Engine::Vector3& position,
                                        const MakeRetry& makeRetry) {
    if (name.empty()) return nullptr;
    if (bypassDistCheck.find(name) == bypassDistCheck.end()) {
        LogUnknown(name);
        return nullptr;
    }
    // Tested before loading, so an effect out of range is neither loaded nor queued. A retry comes
    // through here again and is measured against the camera's position at that time.
    if (!InRange(name, position)) return nullptr;
    const LoadingStatus status = StatusOf(name);
    if (status == LoadingStatus::FAILED) return nullptr;
    if (status != LoadingStatus::LOADED) {
        Load(name, makeRetry());
        // Null even if Load finished at once: the retry has then already shown the effect, and
        // returning the system would show it twice.
        return nullptr;
    }
    return SharedSystem(name);
}

// The retry repeats this method with copies of the same arguments, so a delayed play appears at
// the place first asked for.
void FXManager::PlayFXImpl(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& direction,
                           float scale) {
    Engine::ParticleSystem* system =
        Ready(name, position, [&] { return std::function<void()>([this, name, position, direction, scale] { PlayFXImpl(name, position, direction, scale); }); });
    if (system == nullptr) return;
    Place(system->transform(), position, direction, scale);
    system->Play(true);
}

// Works at every quality level, unlike the forms with sizes or a shape scale.
void FXManager::EmitFXImpl(const std::string& name, int count, const Engine::Vector3& position,
                           const Engine::Vector3& direction, float scale) {
    Engine::ParticleSystem* system = Ready(name, position, [&] { return std::function<void()>([this, name, count, position, direction, scale] { EmitFXImpl(name, count, position, direction, scale); }); });
    if (system == nullptr) return;
    Place(system->transform(), position, direction, scale);
    system->Emit(count);
}

void FXManager::EmitFXSizes(const std::string& name, int count, const Engine::Vector3& position,
                            const Engine::Vector3& direction, float sizeX, float sizeY, float sizeZ) {
    // Comes before Ready, so at low quality the effect is not even loaded.
    if (LowQuality()) return;
    Engine::ParticleSystem* system = Ready(name, position, [&] { return std::function<void()>([this, name, count, position, direction, sizeX, sizeY, sizeZ] {
        EmitFXSizes(name, count, position, direction, sizeX, sizeY, sizeZ);
    }); });
    if (system == nullptr) return;
    Engine::ParticleSystem::MainModule& main = system->main();
    // A size of 0 or less leaves that axis as it is. The system is shared, so a size set here also
    // holds for later uses: after (2, 0, 0), a call with (0, 3, 0) emits with x 2 and y 3.
    if (sizeX > 0) main.startSizeX = Engine::MinMaxCurve(sizeX);
    if (sizeY > 0) main.startSizeY = Engine::MinMaxCurve(sizeY);
    if (sizeZ > 0) main.startSizeZ = Engine::MinMaxCurve(sizeZ);
    Place(system->transform(), position, direction, 1);
    system->Emit(count);
}

void FXManager::EmitFXShape(const std::string& name, int count, const Engine::Vector3& position,
                            const Engine::Vector3& direction, const Engine::Vector3& shapeScale) {
    if (LowQuality()) return;
    Engine::ParticleSystem* system = Ready(name, position, [&] { return std::function<void()>([this, name, count, position, direction, shapeScale] {
        EmitFXShape(name, count, position, direction, shapeScale);
    }); });
    if (system == nullptr) return;
    // Stays on the shared system after this emit, for later plays and emits of the same name too.
    system->shape().scale = shapeScale;
    Place(system->transform(), position, direction, 1);
    system->Emit(count);
}

// ---- Play forms ----

void FXManager::PlayFX(const std::string& name, const Engine::Vector3& position) { PlayFXImpl(name, position, Forward, 1); }
void FXManager::PlayFX(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& direction) {
    PlayFXImpl(name, position, direction, 1);
}
void FXManager::PlayFX(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& direction,
                       float scale) {
    PlayFXImpl(name, position, direction, scale);
}
// With a scale but no direction the effect faces (0, 0, 1).
void FXManager::PlayFX(const std::string& name, const Engine::Vector3& position, float scale) {
    PlayFXImpl(name, position, Forward, scale);
}
void FXManager::PlayFX(const std::string& name, const Engine::Transform* at) {
    PlayFXImpl(name, at->position(), at->forward(), 1);
}
void FXManager::PlayFX(const std::string& name, const Engine::Transform* at, const Engine::Vector3& direction) {
    PlayFXImpl(name, at->position(), direction, 1);
}
// Faces (0, 0, 1) and not the transform's own forward, which the form without a scale uses.
void FXManager::PlayFX(const std::string& name, const Engine::Transform* at, float scale) {
    PlayFXImpl(name, at->position(), Forward, scale);
}
void FXManager::PlayFX(const std::string& name, const Engine::Transform* at, const Engine::Vector3& direction,
                       float scale) {
    PlayFXImpl(name, at->position(), direction, scale);
}

// Does not go through Ready: there is no distance test, and an unknown name is recognised by its
// missing status.
void FXManager::PlayFX(const std::string& name, const Engine::Transform* at, const Engine::SkinnedMeshRenderer* mesh) {
    auto status = particlesStatus.find(name);
    if (status == particlesStatus.end()) {
        LogUnknown(name);
        return;
    }
    if (status->second == LoadingStatus::FAILED) return;
    if (status->second != LoadingStatus::LOADED) {
        // Kept as handles because either object may be destroyed before the effect is loaded.
        // Without the place the play is dropped; without the mesh it goes on with null.
        const Engine::Handle<Engine::GameObject> where(at->gameObject());
        const Engine::Handle<Engine::SkinnedMeshRenderer> skin(mesh);
        Load(name, [this, name, where, skin] {
            if (Engine::GameObject* o = where.Get()) PlayFX(name, o->transform(), skin.Get());
        });
        return;
    }
    Engine::ParticleSystem* system = SharedSystem(name);
    if (system == nullptr) return;
    // Other shape types ignore the mesh and play as they are set up.
    if (system->shape().shapeType == Engine::ParticleSystemShapeType::SkinnedMeshRenderer)
        system->shape().SetSkinnedMeshRenderer(mesh);
    Place(system->transform(), at->position(), Forward, 1);
    system->Play(true);
}

// The transform is read before the system is tested, so it must not be null even when the system
// may be.
void FXManager::PlayFX(Engine::ParticleSystem* system, const Engine::Transform* at) {
    PlayFX(system, at, at->forward());
}

// Uses the caller's own system, so name, range and loading play no part, and its scale is left
// unchanged.
void FXManager::PlayFX(Engine::ParticleSystem* system, const Engine::Transform* at, const Engine::Vector3& direction) {
    if (system == nullptr) return;
    system->transform()->SetPosition(at->position());
    system->transform()->SetForward(direction);
    system->Play(true);
}

// ---- Emit forms ----

void FXManager::EmitFX(const std::string& name, int count, const Engine::Vector3& position) {
    EmitFXImpl(name, count, position, Forward, 1);
}
void FXManager::EmitFX(const std::string& name, int count, const Engine::Vector3& position,
                       const Engine::Vector3& direction) {
    EmitFXImpl(name, count, position, direction, 1);
}
void FXManager::EmitFX(const std::string& name, int count, const Engine::Vector3& position, float scale) {
    EmitFXImpl(name, count, position, Forward, scale);
}
void FXManager::EmitFX(const std::string& name, int count, const Engine::Vector3& position,
                       const Engine::Vector3& direction, float scale) {
    EmitFXImpl(name, count, position, direction, scale);
}
void FXManager::EmitFX(const std::string& name, int count, const Engine::Transform* at) {
    EmitFXImpl(name, count, at->position(), at->forward(), 1);
}
void FXManager::EmitFX(const std::string& name, int count, const Engine::Transform* at,
                       const Engine::Vector3& direction) {
    EmitFXImpl(name, count, at->position(), direction, 1);
}
// Takes the transform's forward, unlike the PlayFX form with the same arguments.
void FXManager::EmitFX(const std::string& name, int count, const Engine::Transform* at, float scale) {
    EmitFXImpl(name, count, at->position(), at->forward(), scale);
}
void FXManager::EmitFX(const std::string& name, int count, const Engine::Transform* at,
                       const Engine::Vector3& direction, float scale) {
    EmitFXImpl(name, count, at->position(), direction, scale);
}
// Three sizes lead to EmitFXSizes, so this form emits nothing at low quality.
void FXManager::EmitFX(const std::string& name, int count, const Engine::Transform* at, float sizeX, float sizeY,
                       float sizeZ) {
    EmitFXSizes(name, count, at->position(), at->forward(), sizeX, sizeY, sizeZ);
}
void FXManager::EmitFX(const std::string& name, int count, const Engine::Transform* at,
                       const Engine::Vector3& direction, float sizeX, float sizeY, float sizeZ) {
    EmitFXSizes(name, count, at->position(), direction, sizeX, sizeY, sizeZ);
}
void FXManager::EmitFX(const std::string& name, int count, const Engine::Vector3& position,
                       const Engine::Vector3& direction, const Engine::Vector3& shapeScale) {
    EmitFXShape(name, count, position, direction, shapeScale);
}
// Like the PlayFX form for a given system: no range or quality test, and the scale stays.
void FXManager::EmitFX(Engine::ParticleSystem* system, int count, const Engine::Transform* at,
                       const Engine::Vector3& direction) {
    if (system == nullptr) return;
    system->transform()->SetPosition(at->position());
    system->transform()->SetForward(direction);
    system->Emit(count);
}

// ---- Clones ----

FXManager::CloneResult FXManager::CloneFX(const std::string& name, const Engine::Vector3& position,
                                          const Engine::Vector3& direction, float duration) {
    return CloneFXImpl(name, nullptr, position, direction, duration);
}

// The zero vectors leave the clone's local position and direction as the pool gives them; the
// target only feeds its constraint.
FXManager::CloneResult FXManager::CloneFX(const std::string& name, Engine::Transform* target, float duration) {
    return CloneFXImpl(name, target, Engine::Vector3::zero(), Engine::Vector3::zero(), duration);
}

FXManager::CloneResult FXManager::CloneFX(const std::string& name, Engine::Transform* target,
                                          const Engine::Vector3& position, const Engine::Vector3& direction,
                                          float duration) {
    return CloneFXImpl(name, target, position, direction, duration);
}

// Neither distance nor quality is tested. Every way out without a clone returns NoRecyclingId and
// null, and an unknown name does so without logging.
FXManager::CloneResult FXManager::CloneFXImpl(const std::string& name, Engine::Transform* target,
                                              const Engine::Vector3& position, const Engine::Vector3& direction,
                                              float duration) {
    CloneResult result{NoRecyclingId, nullptr};
    auto status = particlesStatus.find(name);
    if (status == particlesStatus.end()) return result;
    // Nothing is queued for later: either the load finishes within this call and the clone is made
    // below, or the caller gets none.
    if (status->second != LoadingStatus::LOADED) Load(name, {});
    const Engine::GameObject* source = nullptr;
    if (Engine::ParticleSystem* system = SharedSystem(name))
        source = system->gameObject();
    else
        source = SharedObject(name);
    if (source == nullptr) return result;

    Engine::GameObject* pooledParent = pool.Get();
    Engine::GameObject* clone = Framework::GameObjectPoolExtensions::Clone(
        source, PoolId, pooledParent != nullptr ? pooledParent->transform() : nullptr, false, PoolCapacity);
    if (clone == nullptr) return result;
    // The position is local to the pool's parent. A wish for exactly (0, 0, 0) counts as not given
    // and keeps the clone's present position.
    if (!IsZero(position)) clone->transform()->SetLocalPosition(position);
    if (!IsZero(direction)) clone->transform()->SetForward(direction);
    if (auto* constraint = clone->GetComponentInChildren<Engine::ParentConstraint>(true)) {
        std::vector<Engine::ConstraintSource> sources;
        // Only a target with a Rigidbody2D is followed. Otherwise the empty list is still set, so
        // a reused clone does not keep following its former target.
        if (target != nullptr && target->gameObject()->GetComponent<Engine::Rigidbody2D>() != nullptr)
            sources.push_back({target, 1.0f});
        constraint->SetSources(sources);
    }

    const int id = ++currentFxRecyclingID;
    // Kept before the recycle is scheduled: a duration of 0 or less recycles at once.
    callDelayedTuples[id] = {QuorScript::ScriptUtils::InvalidCall, Engine::Handle<Engine::GameObject>(clone)};
    // The timer may fire after this manager is destroyed, so it holds a handle and not the bare
    // pointer.
    const Engine::Handle<FXManager> self(this);
    const std::int64_t call = QuorScript::ScriptUtils::CallDelayed(duration, [self, id] {
        if (FXManager* fx = self.Get()) fx->ManualRecycle(id);
    });
    // Looked up again because an immediate recycle has already erased the entry; writing with []
    // would bring it back for a clone that is in the pool.
    if (auto kept = callDelayedTuples.find(id); kept != callDelayedTuples.end()) kept->second.first = call;
    return {id, clone};
}

// Reached from the timer or called directly, whichever comes first. Unknown and already recycled
// ids are ignored, so a clone cannot be returned twice under one id.
void FXManager::ManualRecycle(int recyclingId) {
    if (recyclingId == NoRecyclingId) return;
    auto kept = callDelayedTuples.find(recyclingId);
    if (kept == callDelayedTuples.end()) return;
    const auto [call, clone] = kept->second;
    // Erased before the recycle, after the pair is copied out, so a nested call with this id finds
    // nothing.
    callDelayedTuples.erase(kept);
    if (Engine::GameObject* object = clone.Get())
        Framework::GameObjectPoolExtensions::Recycle(object, PoolId, PoolCapacity);
    // Stops the timer when the clone is returned early. In an immediate recycle the id is still
    // InvalidCall here.
    QuorScript::ScriptUtils::CancelDelayedAction(call);
}

// ---- Triggers ----

void FXManager::PlayTriggerAtPos(const Engine::Vector3& position, Engine::Animator* animator, std::string_view trigger) {
    // The animator may be null, and then nothing happens; the form below reads its transform
    // first, so that one must exist.
    if (animator == nullptr) return;
    animator->transform()->SetPosition(position);
    animator->SetTrigger(trigger);
}

void FXManager::PlayTriggerAtPos(const Engine::Transform* at, Engine::Animator* animator, std::string_view trigger) {
    PlayTriggerAtPos(at->position(), animator, trigger);
}

// ---- State ----

LoadingStatus FXManager::StatusOf(std::string_view name) const {
    auto found = particlesStatus.find(name);
    return found != particlesStatus.end() ? found->second : LoadingStatus::NOT_LOADED;
}

// Can be null for a LOADED effect: when it has no particle system on its root, or when the handle
// no longer gives one.
Engine::ParticleSystem* FXManager::SharedSystem(std::string_view name) const {
    auto found = particles.find(name);
    return found != particles.end() ? found->second.Get() : nullptr;
}

Engine::GameObject* FXManager::SharedObject(std::string_view name) const {
    auto found = sceneObjects.find(name);
    return found != sceneObjects.end() ? found->second.Get() : nullptr;
}

// Counts the empty entries from CloneFXImpl too, and falls to 0 once the effect is loaded or has
// failed.
std::size_t FXManager::DeferredCount(std::string_view name) const {
    auto found = fxBuffer.find(name);
    return found != fxBuffer.end() ? found->second.size() : 0;
}

}  // namespace Game
