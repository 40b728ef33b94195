#pragma once
// WorldSession: one run of the engine-physics world in this process. Open starts the
// framework through the start-up cellblock-client uses (with a temporary persistent folder
// and streaming folder of the session's own) and the engine's random seed, loads the default
// level (WorldLevel) with its templates (WorldTemplates) and the main player, and steps the
// game states as the game flow would: MENU once the framework is up, then MATCHMAKING, INTRO
// and GAMEPLAY. Frame then runs one unpaced frame of 1/60 s on the session's manual clock
// (the fixed step is 1/50 s), after the program's stand-ins for the bots' brain have moved
// the cops and, when asked, the main player has turned to his auto-aim target. The session's
// end resets the runtime, but the framework's start-up runs once per process (its singletons,
// the main-thread dispatcher and the simulation's database outlive that reset): one session
// per process.

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "apps/world/WorldControl.h"
#include "apps/world/WorldEvents.h"
#include "apps/world/WorldLevel.h"
#include "apps/world/WorldTemplates.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/engine/Clock.h"

namespace WorldApp {

class WorldSession {
public:
    struct Settings {
        std::filesystem::path data;
        std::int32_t seed = 0;
        // The main player turns to his auto-aim target and fires.
        bool fire = false;
        // Where the event lines go (WorldEvents); none: no lines.
        std::ostream* events = nullptr;
    };

    WorldSession();
    ~WorldSession();
    WorldSession(const WorldSession&) = delete;
    WorldSession& operator=(const WorldSession&) = delete;

    // False with the reason in `error` (the start-up, the map asset, the framework).
    bool Open(const Settings& settings, std::string& error);
    void Frame();

    Actor* Player() const;
    const WorldTemplates& Templates() const { return _templates; }
    const LevelCounts& Counts() const { return _counts; }
    // The match record, on the event lines' stream.
    void PrintRecord() const;

private:
    void BuildLevel();

    std::shared_ptr<Engine::ManualClock> _clock;
    std::optional<Base::TemporaryFolder> _profile;
    std::optional<Base::TemporaryFolder> _streaming;
    WorldTemplates _templates;
    const Match::ZudiduMapData* _map = nullptr;
    Engine::Handle<Actor> _player;
    LevelCounts _counts;
    std::optional<WorldEvents> _events;
    std::optional<FireControl> _fire;
};

}  // namespace WorldApp
