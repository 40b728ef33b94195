#pragma once
// BotMatch: a whole match of bots only on the default data, run in-process tick by tick on
// the match's system list (the local driver, every frame verified): `players` inmate bots
// fill the match, the cop waves come as usual, and nobody sends input. Summary() counts
// what happened so far: deaths (actors not alive), kills (dead actors whose killer is
// another actor), escapes (inmates that escaped), whether the match is over (the game
// systems were disabled by GlobalGameOver) and the frame's checksum.
//
// The data folder is loaded once per program and shared by every match.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/LocalFrameDriver.h"
#include "platform/sim/Simulator.h"
#include "sim/state/Frame.h"
#include "sim/systems/GameSystem.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/data/TimersData.h"

namespace Match::Testing {

struct BotMatchSummary {
    int32_t Ticks = 0;
    bool GameOver = false;
    int32_t Deaths = 0;
    int32_t Kills = 0;
    int32_t Escapes = 0;
    uint64_t Checksum = 0;
};

class BotMatch {
public:
    static constexpr int32_t TicksPerSecond = 60;

    static const Lockstep::AssetDatabase& DefaultData() {
        static const std::unique_ptr<Lockstep::AssetDatabase> database = [] {
            auto db = std::make_unique<Lockstep::AssetDatabase>();
            RegisterMatchAssetClasses(*db);
            const Lockstep::AssetLoadResult loaded = db->LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders);
            if (!loaded.Ok()) {
                throw std::runtime_error("the default data does not load: " + loaded.Errors.front());
            }
            return db;
        }();
        return *database;
    }

    BotMatch(int32_t seed, int32_t players) {
        const Lockstep::AssetDatabase& db = DefaultData();
        _context->Assets = &db;
        RuntimeConfig config;
        config.Seed = seed;
        config.gameConfig.maxPlayers = static_cast<uint8_t>(players);
        config.numberOfPlayers = 0;
        config.Map.Guid = db.Find("Map")->Guid();
        _systems = SystemSetup::CreateSystems(config, nullptr);
        _simulator = std::make_unique<Lockstep::Simulator>(_systems);
        _frame = std::make_unique<Frame>(_context, _systems, Lockstep::SessionConfig{}, std::make_shared<const RuntimeConfig>(config),
                                         nullptr, FP::One / TicksPerSecond, TicksPerSecond);
        _driver = std::make_unique<Lockstep::LocalFrameDriver>(*_simulator, *_frame);
        _driver->Start();
        _gameSystem = _frame->FindSystem<GameSystem>().second;
    }

    Frame& MatchFrame() { return *_frame; }

    // The match length of the timed mode, in ticks.
    int32_t MatchTicks() const {
        const TimersData* timers = DefaultData().Find<TimersData>("Timers");
        return (timers->TimedModeDuration() * TicksPerSecond).FloorToInt();
    }

    bool GameOver() const { return !_frame->IsSystemEnabled(_gameSystem); }

    void Step() {
        _driver->Step();
        ++_ticks;
    }

    // Steps until the match is over or `limit` ticks have run in all.
    void Play(int32_t limit) {
        while (!GameOver() && _ticks < limit) {
            Step();
        }
    }

    BotMatchSummary Summary() {
        BotMatchSummary summary;
        summary.Ticks = _ticks;
        summary.GameOver = GameOver();
        ActorIterator actors = _frame->GetAllActors(false);
        while (actors.Next()) {
            const Actor& actor = *actors.Current;
            if (!actor.Fields.alive) {
                ++summary.Deaths;
                if (actor.Fields.killer != EntityRefActor::None && EntityRef(actor.Fields.killer) != actor.EntityRef()) {
                    ++summary.Kills;
                }
            }
            if (actor.Fields.actorType == ACTOR_TYPE::INMATE && actor.Fields.isEscaped) {
                ++summary.Escapes;
            }
        }
        summary.Checksum = _frame->CalculateChecksum();
        return summary;
    }

private:
    std::shared_ptr<Lockstep::FrameContext> _context = std::make_shared<Lockstep::FrameContext>();
    Frame::SystemList _systems;
    std::unique_ptr<Lockstep::Simulator> _simulator;
    std::unique_ptr<Frame> _frame;
    std::unique_ptr<Lockstep::LocalFrameDriver> _driver;
    int32_t _gameSystem = -1;
    int32_t _ticks = 0;
};

}  // namespace Match::Testing
