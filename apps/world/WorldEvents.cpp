/*
 * Turns game events into text lines on the stream given to the constructor. Three subscriptions
 * are made there, and the level's wave event is added by FollowLevel, which has to run once a
 * level manager exists. The handlers capture this, so the destructor takes them off again, and the
 * stream must outlive the object. Event lines begin through Line, which writes the time and
 * returns the stream for the rest of the text.
 */
#include "apps/world/WorldEvents.h"

#include <cstdio>
#include <string>

#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/LevelManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Time.h"

namespace WorldApp {
namespace {

using Game::PhysicsWorld::Actor;
using Game::PhysicsWorld::Pickup;

// Accepts null, so a death without a killer ends in "by nobody". A type other than COP reads as
// "inmate".
std::string Who(const Actor* actor) {
    if (actor == nullptr) return "nobody";
    const char* type = actor->type == Actor::ACTOR_TYPES::COP ? "cop" : "inmate";
    return std::string(actor->IsMainPlayer() ? "player " : "bot ") + type + " " +
           const_cast<Actor*>(actor)->gameObject()->name();
}

const char* Kind(Pickup::PICKUP_TYPES type) {
    switch (type) {
        case Pickup::PICKUP_TYPES::WEAPON: return "weapon";
        case Pickup::PICKUP_TYPES::MONEY: return "money";
        case Pickup::PICKUP_TYPES::AMELIORATOR: return "bonus";
        case Pickup::PICKUP_TYPES::TOKEN: return "token";
        case Pickup::PICKUP_TYPES::LOOTBOX: return "loot box";
    }
    // Reached by a value that no case names, so the caller still gets a printable word.
    return "pickup";
}

}  // namespace

WorldEvents::WorldEvents(std::ostream& out) : _out(out) {
    _onState = Game::GameManager::onGameStateChanged().Add([this](Game::GAMESTATES state, Game::GAMESTATES_INFO info) {
        Line() << "state " << Game::ToString(state);
        // Goes to _out and not through Line(), which would put a second time stamp in the middle
        // of the line.
        if (info != Game::GAMESTATES_INFO::NONE) _out << ' ' << Game::ToString(info);
        _out << '\n';
        if (state != Game::GAMESTATES::GAMEPLAY) return;
        const auto* actors = Game::PhysicsWorld::ActorsManager::Instance();
        const Actor* player = actors != nullptr ? actors->MainPlayerActor() : nullptr;
        if (player == nullptr) return;
        const Engine::Vector3 at = const_cast<Actor*>(player)->transform()->position();
        char where[64];
        // Ground position only, x then z: a player at x 3.14, z -7.96 prints as "3.1 -8.0".
        std::snprintf(where, sizeof where, "%.1f %.1f", static_cast<double>(at.x), static_cast<double>(at.z));
        int bots = 0;
        for (const auto& a : actors->actors)
            if (const Actor* actor = a.Get(); actor != nullptr && actor->IsBot()) ++bots;
        const auto* level = Game::PhysicsWorld::LevelManager::Instance();
        Line() << "placement player at " << where << ", " << bots << " bot inmates, "
               << (level != nullptr ? level->pickups.size() : 0) << " pickups\n";
    });
    _onDied = Actor::onDied().Add([this](Actor* dead, Actor* killer) {
        Line() << "death " << Who(dead) << " by " << Who(killer) << '\n';
    });
    _onPicked = Pickup::onPickedUp().Add([this](Pickup* pickup, Actor* by) {
        Line() << "pickup " << Kind(pickup->type) << ' ' << pickup->gameObject()->name() << " by " << Who(by) << '\n';
    });
}

WorldEvents::~WorldEvents() {
    Game::GameManager::onGameStateChanged().Remove(_onState);
    Actor::onDied().Remove(_onDied);
    Pickup::onPickedUp().Remove(_onPicked);
    // The wave list is a member of the level manager, so when the manager is already gone there is
    // nothing left to unsubscribe from.
    if (auto* level = Game::PhysicsWorld::LevelManager::Instance()) level->onCopsSpawned.Remove(_onWave);
}

// Does nothing without a level manager. Call it once per level: a second call overwrites _onWave,
// and the first subscription could no longer be removed.
void WorldEvents::FollowLevel() {
    auto* level = Game::PhysicsWorld::LevelManager::Instance();
    if (level == nullptr) return;
    _onWave = level->onCopsSpawned.Add([this](std::int32_t n) { Line() << "cops " << n << " arrive\n"; });
}

std::ostream& WorldEvents::Line() const {
    char time[32];
    // Pads the time to seven characters so that the texts line up: 12.5 gives "  12.50 ".
    std::snprintf(time, sizeof time, "%7.2f ", static_cast<double>(Engine::Time::timeSinceLevelLoad()));
    return _out << time;
}

void WorldEvents::PrintRecord() const {
    const Game::EndOfGameInfo& r = Game::UserData::EOGinfo;
    _out << "record totalMoney=" << r.totalMoney << " moneyAfterEscape=" << r.moneyAfterEscape
         << " totalFrags=" << r.totalFrags << " policeFrags=" << r.policeFrags << " inmateFrags=" << r.inmateFrags
         << " shinyDestroyed=" << r.shinyDestroyed << " destruction=" << r.destruction
         << " weaponsPicked=" << r.weaponsPicked << " healthPacksConsumed=" << r.healthPacksConsumed
         << " lootBoxesOpened=" << r.lootBoxesOpened << " shotsFired=" << r.shotsFired << " hits=" << r.hits
         << " wentToRescueZone=" << (r.wentToRescueZone ? "true" : "false")
         << " collectedToken_Big=" << r.collectedToken_Big << " distanceWalked=" << r.distanceWalked << '\n';
}

}  // namespace WorldApp
