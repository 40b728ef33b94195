/*
 * Tracks which actors stand in a room through trigger callbacks and shows it as one saturation
 * value on a material shared by the room's renderers. Three paths lead to that value: Start sets
 * it to full, a change to GAMEPLAY snaps it, and the main player's first entry or last exit fades
 * it. The actors' roomsField is the state behind them: the trigger callbacks edit it, while the
 * game-state handler and the pickup check read it. Awake has to run before Start, which fills and
 * combines the batching root made there.
 */
#include "game/physics_world/Room.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Log.h"
#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/MinMaxSliderAttribute.h"
#include "framework/util/EngineHelper.h"
#include "game/common/Options.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/Destructible.h"
#include "game/physics_world/HierarchyLookup.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/Pickup.h"
#include "game/physics_world/WorldRandom.h"
#include "game/views/SaturationFade.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Random.h"
#include "platform/engine/StaticBatchingUtility.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

namespace {

// Visibility counts as on when there is no Options instance, so rooms then still fade and raise
// their events.
bool UseVisibility() {
    const Options* options = Options::Instance();
    return options == nullptr || options->useVisibility;
}

// An actor may list the same room several times, so this tells whether at least one entry is left,
// not how many.
bool Holds(const Actor& actor, const Room* room) {
    return std::any_of(actor.roomsField.begin(), actor.roomsField.end(),
                       [room](const Engine::Handle<Room>& r) { return r.Get() == room; });
}

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

// A function-local static is built on first use, so handlers can be added even during static
// initialisation. All rooms share the one list; a handler tells them apart by its Room argument.
Framework::HandlerList<Room*, Actor*>& Room::EnteredList() {
    static Framework::HandlerList<Room*, Actor*> list;
    return list;
}

Framework::HandlerList<Room*, Actor*>& Room::ExitedList() {
    static Framework::HandlerList<Room*, Actor*> list;
    return list;
}

void Room::Awake() {
    Engine::GameObject* root = Engine::GameObject::Create("_staticBatchingRoot" + gameObject()->name());
    root->transform()->SetParent(transform(), false);
    root->transform()->SetSiblingIndex(0);
    Framework::EngineHelper::Reset(root->transform());
    staticBatchingRoot = Engine::Handle<Engine::GameObject>(root);
    // The handler captures this, so its token is kept for OnDestroy; left in the list, it would be
    // called on a destroyed room.
    _onGameState = GameManager::onGameStateChanged().Add(
        [this](GAMESTATES state, GAMESTATES_INFO info) { OnGameStateChanged(state, info); });
}

void Room::OnDestroy() { GameManager::onGameStateChanged().Remove(_onGameState); }

void Room::Start() {
    // Only the first renderer is asked for a material. When its handle is empty or it has none,
    // matInstance stays empty and SetSat does nothing.
    Engine::Renderer* first = renderers.empty() ? nullptr : renderers.front().Get();
    Engine::Material* shared = first != nullptr ? first->sharedMaterial() : nullptr;
    if (shared == nullptr) {
        Framework::Log::WarningCategory(LogId, "Room {0} has no renderer with a material; its saturation stays as it is",
                                        gameObject()->name());
    } else {
        // With one copy on all renderers a single SetFloat changes the whole room, and the source
        // material keeps its own saturation.
        matInstance = Engine::Handle<Engine::Material>(Engine::AssetObject::Create<Engine::Material>(*shared));
        for (const Engine::Handle<Engine::Renderer>& r : renderers)
            if (Engine::Renderer* renderer = r.Get()) renderer->SetSharedMaterial(matInstance.Get());
    }
    // The flagged objects are set on the component after it is made, so they move under the
    // batching root here, just before it is combined.
    if (Engine::GameObject* root = staticBatchingRoot.Get()) {
        for (const Engine::TransformHandle& flagged : flaggedForStaticBatching)
            if (Engine::Transform* t = flagged.Get()) t->SetParent(root->transform());
        Engine::StaticBatchingUtility::Combine(root);
    }
    renderersSat = 1;
    SetSat(1);
    ChooseRareProps();
}

// Draws the rare props without repeats and gives the rest base money. With 20 live props and a
// drawn ratio of 0.17, floor(3.4) makes 3 rare and 17 get a value from baseObjectMoney. A small
// room can end with none: 4 props at 0.2 give floor(0.8) = 0.
void Room::ChooseRareProps() {
    LevelManager* level = LevelManager::Instance();
    std::vector<Destructible*> props;
    for (const Engine::Handle<Destructible>& d : destructibles)
        if (Destructible* prop = d.Get()) props.push_back(prop);
    const float ratio = Engine::Random::Range(rareObjectsRatio.x, rareObjectsRatio.y);
    const auto rare = static_cast<std::size_t>(std::floor(std::max(0.0f, ratio * static_cast<float>(props.size()))));
    for (std::size_t i = 0; i < rare && !props.empty(); ++i) {
        // The cast selects the integer Range, whose upper bound must be exclusive for the index to
        // be valid. Erasing the chosen prop keeps it out of later draws and out of the base money
        // loop.
        const auto at = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(props.size())));
        props[at]->SetRare();
        props.erase(props.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const Engine::Vector2 base = level != nullptr ? level->baseObjectMoney : LevelManager::DefaultBaseObjectMoney;
    for (Destructible* prop : props) prop->moneyValue = RoundHalfEven(Engine::Random::Range(base.x, base.y));
}

void Room::SetSat(float value) {
    if (Engine::Material* material = matInstance.Get()) material->SetFloat(SaturationProperty, value);
}

// The running fade is stopped first, since two routines would write different saturations to the
// same material.
void Room::FadeTo(float duration, float endValue) {
    StopCoroutine(matInterpRoutine);
    matInterpRoutine = StartCoroutine(MathInterpRoutine(duration, endValue));
}

Engine::Routine Room::MathInterpRoutine(float duration, float endValue) {
    co_await FadeSaturation(renderersSat, duration, endValue, [this](float value) { SetSat(value); });
    matInterpRoutine = {};
}

void Room::OnGameStateChanged(GAMESTATES gameState, GAMESTATES_INFO info) {
    (void)info;
    if (gameState != GAMESTATES::GAMEPLAY || !UseVisibility()) return;
    const ActorsManager* actors = ActorsManager::Instance();
    const Actor* player = actors != nullptr ? actors->MainPlayerActor() : nullptr;
    // With no main player this test fails too, so the room drops to initSat.
    if (player != nullptr && Holds(*player, this)) return;
    // A fade still running would overwrite the value set here. renderersSat changes along with the
    // material because the next fade is handed it.
    StopCoroutine(matInterpRoutine);
    matInterpRoutine = {};
    renderersSat = initSat;
    SetSat(initSat);
}

void Room::OnTriggerEnter(Engine::Collider* other) {
    if (other == nullptr) return;
    const bool visibility = UseVisibility();
    // The pickup may sit on a parent of the collider's object, while an actor is looked up on that
    // object alone. The pickup learns its room even with visibility off.
    if (Pickup* pickup = FirstInParents<Pickup>(other->gameObject())) {
        pickup->room = Engine::Handle<Room>(this);
        if (visibility) {
            const ActorsManager* actors = ActorsManager::Instance();
            const Actor* player = actors != nullptr ? actors->MainPlayerActor() : nullptr;
            pickup->SwitchVisibility(player != nullptr && Holds(*player, this));
        }
    }
    Actor* actor = other->gameObject()->GetComponent<Actor>();
    if (actor == nullptr) return;
    // Read before the append, after which Holds is true in any case. The entry is added even with
    // visibility off, so that a later exit finds one to remove.
    const bool was = Holds(*actor, this);
    actor->roomsField.emplace_back(this);
    if (was || !visibility) return;
    EnteredList().Raise(this, actor);
    if (actor->IsMainPlayer() && GameManager::GameState() == GAMESTATES::GAMEPLAY) FadeTo(FadeInDuration, 1);
}

void Room::OnTriggerExit(Engine::Collider* other) {
    Actor* actor = other != nullptr ? other->gameObject()->GetComponent<Actor>() : nullptr;
    if (actor == nullptr) return;
    auto& rooms = actor->roomsField;
    const auto found = std::find_if(rooms.begin(), rooms.end(), [this](const Engine::Handle<Room>& r) { return r.Get() == this; });
    if (found != rooms.end()) rooms.erase(found);
    // Tested after the erase, so another entry of the same room keeps the actor inside, and
    // handlers of the event see the list already updated.
    if (Holds(*actor, this) || !UseVisibility()) return;
    ExitedList().Raise(this, actor);
    if (actor->IsMainPlayer() && GameManager::GameState() == GAMESTATES::GAMEPLAY) FadeTo(FadeOutDuration, initSat);
}

// The ± joins the two ends of a range and is no tolerance. With 10 props, ratios 0.1 and 0.2, base
// money 10 to 20 and rare money 100 to 200, the low end is 9 * 10 + 1 * 100 = 190 and the high end
// 8 * 20 + 2 * 200 = 560, shown as "190.0 ± 560.0", then "1 ± 2", then "10".
std::string Room::EditorReadout() const {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr) return {};
    const float c = static_cast<float>(destructibles.size());
    const float lo = std::floor(std::max(0.0f, rareObjectsRatio.x * c));
    const float hi = std::floor(std::max(0.0f, rareObjectsRatio.y * c));
    const auto low = static_cast<float>(RoundHalfEven(level->baseObjectMoney.x * (c - lo) + level->rareObjectMoney.x * lo));
    const auto high = static_cast<float>(RoundHalfEven(level->baseObjectMoney.y * (c - hi) + level->rareObjectMoney.y * hi));
    return OneDecimal(low) + " \u00b1 " + OneDecimal(high) + "\n" + std::to_string(static_cast<int>(lo)) + " \u00b1 " +
           std::to_string(static_cast<int>(hi)) + "\n" + std::to_string(destructibles.size());
}

// Carries over the plain settings only. The lists of renderers, props and flagged objects start
// empty, and the copy makes its own batching root and material in Awake and Start.
std::unique_ptr<Engine::Component> Room::Clone() const {
    auto copy = std::make_unique<Room>();
    copy->isOutside = isOutside;
    copy->rareObjectsRatio = rareObjectsRatio;
    copy->initSat = initSat;
    return copy;
}

void Room::Reflect(Framework::TypeBuilder<Room>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::MinMaxSliderAttribute;
    t.Name("Game.PhysicsWorld", "Room")
        .Field("rareObjectsRatio", &Room::rareObjectsRatio)
        .Attribute(Annotation<MinMaxSliderAttribute>(0.0f, 1.0f, true));
}

}  // namespace Game::PhysicsWorld
