/*
 * Runs the match clocks and closes the match, for one actor or for all. OnInit stores the assets
 * and starts the clocks, Update counts them down, and the end signals build each actor's report
 * from its properties and the global record. Nothing here ends the match when a clock runs out:
 * that comes from outside through the two signals. The clock start and the reported play time both
 * use GameDuration, so they agree in either mode.
 */
#include "sim/systems/GameSystem.h"

#include "platform/sim/Assert.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/Log.h"
#include "sim/systems/AOESystem.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/DestructibleSystem.h"
#include "sim/systems/LevelSystem.h"
#include "sim/systems/ProjectileSystem.h"
#include "sim/systems/RoomSystem.h"
#include "sim/systems/TimeSystem.h"
#include "sim/systems/WeaponSystem.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {
namespace {

// Reads the asset that OnInit stored in the global record, so it must not be called before that.
const TimersData& Timers(const Frame& f) {
    const TimersData* timers = f.Global()->timersData(f);
    Lockstep::Assert(timers != nullptr, "GameSystem: the match has no timer asset");
    return *timers;
}

}  // namespace

FP GameSystem::GameDuration(const Frame& f) {
    const TimersData& timers = Timers(f);
    return f.RuntimeConfig().cheats.goldEscape ? timers.gameDuration : timers.TimedModeDuration();
}

void GameSystem::OnInit(Frame& f) {
    _globals_* g = f.Global();
    const Cheats& cheats = f.RuntimeConfig().cheats;
    // Seeded before the early return below, so random draws are reproducible even in a frame
    // without assets.
    g->RngSession = Lockstep::RNGSession(f.RuntimeConfig().Seed);

    if (f.Context() == nullptr || f.Context()->Assets == nullptr) {
        // A frame made without data (a bare run of the system list): nothing to read the
        // clocks from, so they stay at 0 and never run.
        Lockstep::Log::Error("GameSystem: the frame has no asset database; the match clock does not run");
        return;
    }
    const Lockstep::AssetDatabase& assets = *f.Context()->Assets;
    g->layerData(assets.Find<LayerData>(LayerDataPath));
    const char* timersPath = cheats.useFastTimers ? FastTimersPath : TimersPath;
    const TimersData* timers = assets.Find<TimersData>(timersPath);
    Lockstep::Assert(timers != nullptr, [&] { return std::string("GameSystem: no timer asset '") + timersPath + "'"; });
    g->timersData(timers);
    g->gameplayData(assets.Find<GameplayData>(GameplayDataPath));

    // GameDuration reads the timer asset back from the global record, so this has to follow the
    // store above.
    g->timerLeft = GameDuration(f);
    g->currentTimerLeft = timers->chopperCalledDurationNoGold;
    g->timerCops = timers->copsWavesInterval;
    g->emergencyMode = false;
    g->actorEscaped = 0;
}

void GameSystem::Update(Frame& f) {
    _globals_* g = f.Global();
    if (g->timerLeft > FP::Zero) {
        // Compares whole seconds around the step: 60 down to 59.95 goes from 60 to 59 and raises
        // 59, while 59.95 down to 59.9 raises nothing.
        const int32_t before = g->timerLeft.FloorToInt();
        g->timerLeft -= f.DeltaTime();
        const int32_t after = g->timerLeft.FloorToInt();
        if (after < before) {
            f.Events().OnTimerChanged(after);
        }
    }
    if (g->currentTimerLeft > FP::Zero) {
        g->currentTimerLeft -= f.DeltaTime();
    }
}

// An actor that no longer exists gets neither event nor report.
void GameSystem::GameOver(Frame& f, EntityRef actorRef, bool isWin) {
    Actor* actor = f.GetActor(EntityRefActor(actorRef));
    if (actor == nullptr) {
        return;
    }
    if (isWin) {
        f.Events().OnActorWin(actorRef);
    }

    const _globals_* g = f.Global();
    const Properties& properties = actor->Properties;
    const auto* map = dynamic_cast<const ZudiduMapData*>(f.Map());
    GameOverInformation information;
    information.isWin = isWin;
    information.winner = actorRef;
    // Time played is the mode's length less what is left: 180 with 30.5 left gives 149.5.
    information.gameTime = GameDuration(f) - g->timerLeft;
    information.copGameTime = properties.copPlayTime;
    // Counts the map's inmate spawn points, not living inmates, and is 0 when the map is of
    // another type.
    information.inmateTotal = map != nullptr ? static_cast<int32_t>(map->inmatesSpawnPointsData.positions.size()) : 0;
    information.escapeNumber = g->actorEscaped;
    information.inmateSurviving = g->inmateNumber;
    information.moneyCollected = properties.moneyCollected;
    information.tokensCollected = properties.tokensCollected;
    information.killNumber = properties.killNumber;
    information.copKillNumber = properties.copKillNumber;
    information.shotsFired = properties.shotsFired;
    information.hits = properties.hits;
    information.distanceWalked = properties.distanceWalked;
    information.chopperLeft = false;
    f.Events().OnGameOver(information);

    // Done after the report is sent. The escaped mark also keeps GlobalGameOver from reporting
    // this actor a second time.
    if (isWin) {
        actor->DynamicBody.Enabled = false;
        actor->Fields.isEscaped = true;
    }
}

void GameSystem::GlobalGameOver(Frame& f, bool isWin) {
    ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        Actor* actor = actors.Current;
        if (actor->Fields.isEscaped) {
            continue;
        }
        // With no escapes a cop wins even when isWin is false. After one escape cops get isWin
        // like the others.
        const bool copWins = actor->Fields.actorType == ACTOR_TYPE::COP && f.Global()->actorEscaped == 0;
        f.Signals().GameOver(actor->EntityRef(), copWins ? true : isWin);
    }

    // Switched off after the loop, because the GameOver signals raised there are handled by this
    // system itself.
    f.SystemDisable<ActorSystem>();
    f.SystemDisable<AOESystem>();
    f.SystemDisable<DestructibleSystem>();
    f.SystemDisable<LevelSystem>();
    f.SystemDisable<ProjectileSystem>();
    f.SystemDisable<RoomSystem>();
    f.SystemDisable<TimeSystem>();
    f.SystemDisable<WeaponSystem>();
    f.SystemDisable<GameSystem>();
}

}  // namespace Match
