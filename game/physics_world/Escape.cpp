/*
 * Runs one exit: trigger events pick who may leave, and a countdown or a delayed call then carries
 * the departure out. The main player as an inmate goes through the Extract coroutine, which drives
 * the ring and the text and writes the result to UserData::EOGinfo. Other actors get a delayed
 * call whose id stays in extractIDs until it runs or the actor steps out. OnTriggerExit undoes
 * both kinds, so leaving the volume in time means nothing has happened to the actor.
 */
#include "game/physics_world/Escape.h"

#include <algorithm>
#include <cstdio>

#include "framework/script/ScriptUtils.h"
#include "game/flow/GameManager.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/FixedStepClock.h"
#include "game/physics_world/HierarchyLookup.h"
#include "game/physics_world/LevelManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

namespace {

std::string Format(const char* format, double value) {
    char out[32];
    std::snprintf(out, sizeof out, format, value);
    return out;
}

}  // namespace

void Escape::Awake() {
    if (LevelManager* level = LevelManager::Instance()) level->escapes.emplace_back(this);
}

void Escape::OnDestroy() {
    // The level can be gone before its exits are, and then there is no list to leave.
    if (!LevelManager::Exists()) return;
    auto& list = LevelManager::Instance()->escapes;
    const auto found = std::find_if(list.begin(), list.end(), [this](const Engine::Handle<Escape>& e) { return e.Get() == this; });
    if (found != list.end()) list.erase(found);
}

void Escape::Start() { SetPrice(); }

// A missing main player counts as one who can't pay, so the lamps turn to badMat. The comparison
// is the one OnTriggerEnter makes, so money equal to the price is enough in both places.
void Escape::SetPrice() {
    if (Engine::UI::Text* label = text.Get()) label->SetText(Format("%.0f", price));
    const ActorsManager* actors = ActorsManager::Instance();
    const Actor* player = actors != nullptr ? actors->MainPlayerActor() : nullptr;
    Engine::Material* material = (player != nullptr && player->money >= price ? goodMat : badMat).Get();
    for (const Engine::Handle<Engine::Renderer>& l : lights)
        if (Engine::Renderer* lamp = l.Get()) lamp->SetSharedMaterial(material);
}

// A null colour keeps the current one, which lets the countdown change the fill alone.
void Escape::SetRing(const Engine::Color* color, float amount) {
    Engine::UI::Image* ring = fill.Get();
    if (ring == nullptr) return;
    if (color != nullptr) ring->SetColor(*color);
    ring->SetFillAmount(amount);
}

// The result points into extractIDs, so it holds only until that vector next changes.
const std::int64_t* Escape::PendingDeparture(const Actor* actor) const {
    for (const auto& [who, id] : extractIDs)
        if (who.Get() == actor) return &id;
    return nullptr;
}

void Escape::OnTriggerEnter(Engine::Collider* other) {
    Actor* actor = other != nullptr ? FirstInHierarchy<Actor>(other->gameObject()) : nullptr;
    if (actor == nullptr) return;
    if (actor->IsMainPlayer() && actor->type == Actor::ACTOR_TYPES::INMATE) {
        // Set ahead of the money test, so a visit without enough money is recorded too.
        UserData::EOGinfo.wentToRescueZone = true;
        if (actor->money < price) {
            SetRing(&badColor, 1);
            return;
        }
        SetRing(&goodColor, 0);
        // Entering again restarts the countdown. Without this stop, two routines would write to
        // the same ring and text.
        StopCoroutine(mainPlayerExtractRoutine);
        mainPlayerExtractRoutine = StartCoroutine(Extract());
        return;
    }
    if (actor->money < price || PendingDeparture(actor) != nullptr) return;
    ScheduleDeparture(*actor);
}

void Escape::ScheduleDeparture(Actor& actor) {
    // Both ends are held as handles because the actor or the exit may be destroyed during the
    // delay; each is looked up again when the call runs.
    const Engine::Handle<Actor> who(&actor);
    const Engine::Handle<Escape> self(this);
    const std::int64_t id = QuorScript::ScriptUtils::CallDelayed(extractionDelay, [who, self] {
        // The entry goes before the actor dies, and without a cancel, since its delayed call is
        // the one running now.
        if (Escape* exit = self.Get()) exit->DropDeparture(who.Get(), false);
        if (Actor* leaving = who.Get()) leaving->Die(nullptr, "");
    });
    // A call that could not be scheduled leaves no entry, so the actor can try again by entering
    // once more.
    if (id != QuorScript::ScriptUtils::InvalidCall) extractIDs.emplace_back(who, id);
}

void Escape::DropDeparture(const Actor* actor, bool cancel) {
    const auto found = std::find_if(extractIDs.begin(), extractIDs.end(), [actor](const auto& e) { return e.first.Get() == actor; });
    if (found == extractIDs.end()) return;
    if (cancel) QuorScript::ScriptUtils::CancelDelayedAction(found->second);
    extractIDs.erase(found);
}

void Escape::OnTriggerExit(Engine::Collider* other) {
    Actor* actor = other != nullptr ? FirstInHierarchy<Actor>(other->gameObject()) : nullptr;
    if (actor == nullptr) return;
    if (actor->IsMainPlayer()) {
        StopCoroutine(mainPlayerExtractRoutine);
        mainPlayerExtractRoutine = {};
        SetRing(nullptr, 0);
        SetPrice();
    }
    // Reached by the main player too, who may have a pending departure from entering as a cop.
    DropDeparture(actor, true);
}

Engine::Routine Escape::Extract() {
    FixedStepClock clock;
    const Engine::WaitForFixedUpdate step;
    float elapsed = 0;
    while (elapsed < extractionDelay) {
        co_await step;
        elapsed += clock.Take();
        // The last step can overshoot the delay, hence the clamp to 0. With a delay of 10 and 2.5
        // seconds elapsed, the ring stands at 0.75 and the text reads 7.5s. A delay of 0 skips the
        // loop, so the division never sees it.
        SetRing(nullptr, std::max(0.0f, 1 - elapsed / extractionDelay));
        if (Engine::UI::Text* label = text.Get())
            label->SetText(Format("%.1f", std::max(0.0f, extractionDelay - elapsed)) + "s");
    }
    mainPlayerExtractRoutine = {};
    // Looked up only now, as the main player may have changed or gone during the wait.
    const ActorsManager* actors = ActorsManager::Instance();
    const Actor* player = actors != nullptr ? actors->MainPlayerActor() : nullptr;
    if (player == nullptr) co_return;
    // Only the record is reduced by the price; with 250 money and a price of 100 it gets 150, and
    // the player's own money stays as it was.
    UserData::EOGinfo.moneyAfterEscape = player->money - price;
    UserData::EOGinfo.collectedToken_Big = player->tokens;
    // A game that left GAMEPLAY during the countdown keeps the state it has.
    if (GameManager::GameState() == GAMESTATES::GAMEPLAY)
        GameManager::SetGameState(GAMESTATES::GAME_OVER, player->type == Actor::ACTOR_TYPES::COP
                                                              ? GAMESTATES_INFO::COP_VICTORY
                                                              : GAMESTATES_INFO::VICTORY);
}

}  // namespace Game::PhysicsWorld
