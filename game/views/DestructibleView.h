#pragma once
// DestructibleView: the presentation of one destructible prop (crates, furniture and other
// objects that shots break and that may hold money; some hide an actor). Static props are
// placed with the level (DestructibleSetup::Build) and named in events by their data index,
// carried as a fixed-point number: an event is this view's when that number's raw value is
// data.index x 65536. Dynamic props are simulated entities whose view is made by the entity
// views beside their entity link; their events are this view's when the event's entity
// reference equals the link's as a whole. A dynamic view whose data index is 1 or more takes
// no link and ignores every dynamic event.
//
// At creation (AddComponent, with the prop's data; the prop's parts are below the object
// already) it finds its mesh renderers (the active ones) and its animator, and subscribes to
// the epic, damage (static and dynamic) and hide events, then to the destruction event of its
// kind; destroyed, it removes them. It reacts with a damage flash (only while its object is
// active in the hierarchy), a sparkle cloned from the effects pool when the prop becomes
// rare, and at destruction: the object goes inactive, the destruction effects play (not on
// the lowest quality level) and, when the destroying actor is the local player's, the match
// record counts the rare prop, the weapon scores and the money value. Every frame in GAMEPLAY
// it drives the target-lock panel from the camera's target and the "Move" bool of the
// animator from the hiding actor's motion; in any other state it fades the panel out.
//
// It never writes the simulation; records are fetched from the current frame before each use.
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/views/internal/EventSubscriptions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Renderer.h"
#include "platform/sim_engine/EntityLink.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Events.h"
#include "sim/systems/data/DestructibleData.h"

namespace Match {
struct Actor;
}

namespace Game {

class ActorView;
class MovingReticle;

class DestructibleView final : public Engine::Behaviour {
public:
    static constexpr float ReticleFadeSeconds = 0.5f;
    static constexpr float ShinyDurationSeconds = 777;
    static constexpr const char* FlashPreset = "default";
    static constexpr const char* MoveParameter = "Move";

    DestructibleView() = default;
    explicit DestructibleView(Match::DestructibleData prop) : data(std::move(prop)) {}

    Match::DestructibleData data;
    // The entity link of a dynamic prop; none for a static one.
    Engine::Handle<Lockstep::EntityLink> entityViewRoot;
    // The target-lock panel: a fade group on it, a MovingReticle as its first child.
    Engine::Handle<Engine::GameObject> reticlePanel;
    std::vector<std::string> FXOnDestroy;
    std::string FXShiny = "Shinny";
    bool alive = true;
    Engine::Handle<Engine::Animator> animator;
    std::vector<Engine::Handle<Engine::Renderer>> rends;
    bool rare = false;
    std::int32_t FXRecyclingID = static_cast<std::int32_t>(0x80000000u);
    Match::EntityRef actorHide;

    void DestroyDestructible(const Match::EntityRef& actor);
    void AddWeaponPoints(const Match::Actor& actor);
    // Gives the sparkle back to the pool; the prop is no longer rare (called at game over).
    void ResetDestructible();
    void ShowReticlePanel(ActorView& localActor);
    void HideReticlePanel();
    // Registers the prop as an interactable object of the heads-up display (a dynamic prop
    // that can hide an actor); a registration already there is replaced.
    void AddStaticInteractable();
    void RemoveStaticInteractable();

    void OnDestructibleBecomeEpic(const Match::EventOnDestructibleBecomeEpic& e);
    void OnDestructibleDamaged(const Match::EventOnDestructibleDamaged& e);
    void OnDynamicDestructibleDamaged(const Match::EventOnDynamicDestructibleDamaged& e);
    void OnActorHidden(const Match::EventOnActorHidden& e);
    void OnDestructibleDestroyed(const Match::EventOnDestructibleDestroyed& e);
    void OnDynamicDestructibleDestroyed(const Match::EventOnDynamicDestructibleDestroyed& e);

    // Whether a static event's fixed-point index names this prop.
    bool IsOwnIndex(Lockstep::FP index) const;
    // Whether a dynamic event's entity is this prop's (false without a link).
    bool IsOwnEntity(const Match::EntityRef& destructible) const;
    int Subscriptions() const { return _subscriptions.Count(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The link's entity reference; none without a link.
    std::optional<Match::EntityRef> LinkedEntity() const;
    void Flash();
    void RecycleSparkle();
    void AnimateHiding();
    MovingReticle* PanelReticle() const;

    Internal::EventSubscriptions _subscriptions;
};

}  // namespace Game
